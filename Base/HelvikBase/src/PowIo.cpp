#include "HelvikBase/PowIo.h"

#include <mutex>

#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/Net.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ICan.h"

namespace {

const char kPowIoSource[] = "HelvikBase/Source/PowIo";
constexpr std::int32_t kPowIoPostLine = 176;
constexpr std::uint32_t kPowIoPauseMs = 10;
constexpr std::uint32_t kPowIoRequestPauseMs = 20;
const std::uint8_t kPowIoModuleStatus[7] = {1, 240, 120, 120, 210, 4, 0};
const std::int32_t kPowIoOut1Items[PowIoOut1::kOutputs] = {290, 301, 295, 296, 307, 313, 308, 302};
const std::int32_t kPowIoOut2Items[PowIoOut2::kOutputs] = {287, 289, 284, 292};
constexpr std::int32_t kPowIoHBridgeItem = 286;

void publishPowIoOutputs(Outputs& outputs, std::int32_t module, const PowIoOutputs& block, const std::int32_t* codes,
                         int count)
{
    for (int output = 0; output < count; ++output) {
        if (block.isDigital(output)) {
            SimulatedDigOutItem* item = nullptr;
            if (outputs.findDigitalOutputAt(module, codes[output], item)) {
                item->setValue(block.digital(output));
            }
        } else if (block.isAnalog(output)) {
            SimulatedAoutItem* item = nullptr;
            if (outputs.findAnalogOutputAt(module, codes[output], item)) {
                item->setValue(block.analog(output));
            }
        }
    }
}

} // namespace

PowIo::PowIo()
    : SimulatedCanModule(kPowIoSource, kPowIoPostLine),
      m_heartbeat(),
      m_digital(),
      m_out1(),
      m_out2(),
      m_status(),
      m_moduleStatus(),
      m_moduleInformation(),
      m_initServer(kInitObject, kInitSize,
                   [this](const std::uint8_t* record, std::int32_t length) { applyInitData(record, length); }),
      m_nmtSeen(false),
      m_watch1(&ModuleClock::ticks),
      m_watch2(&ModuleClock::ticks)
{
}

void PowIo::start(std::uint16_t net, std::int32_t unitIndex)
{
    createTask("Net%1ld_PowIo_process_%1ld", net, kTypeCode, unitIndex, kPriority);
    const std::int32_t module = getModuleNumber();
    m_heartbeat.start(net, module);
    m_digital.start(net, module);
    m_status.start(net, module);
    m_moduleStatus = CanMail(CanMailHeader(net, 9, false, module));
    m_moduleStatus.length = 7;
    for (int at = 0; at < 7; ++at) {
        m_moduleStatus.data[at] = kPowIoModuleStatus[at];
    }
    m_moduleInformation = ModuleIdentity::informationReply(net, module, ModuleIdentity::moduleVersion(kTypeCode));
    m_initServer.start(net, module);
}

bool PowIo::setState(std::uint8_t state)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (!BasePeripherialModule::setState(state)) {
        return false;
    }
    m_heartbeat.setStateByte(state);
    return true;
}

void PowIo::applyInitData(const std::uint8_t* record, std::int32_t)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_out1.configure(record);
    m_out2.configure(record);
    m_digital.configure(record);
    m_status.configure(record);
}

void PowIo::run()
{
    registerFunction(10);
    CanMail mail;
    for (;;) {
        if (CanMailbox::receiveTimeout(getMailbox(), mail, kReceiveWaitMs)) {
            std::lock_guard<ZelMutex> guard(lock());
            if (isConnected()) {
                handle(mail);
            }
        } else if (isConnected()) {
            std::lock_guard<ZelMutex> guard(lock());
            m_heartbeat.tick();
        }
        std::lock_guard<ZelMutex> guard(lock());
        if (m_watch1.isRunning() && m_watch1.isExpired()) {
            m_watch1.stop();
            m_watch1.reset();
            m_out1.clear();
            publish1();
        }
        if (m_watch2.isRunning() && m_watch2.isExpired()) {
            m_watch2.stop();
            m_watch2.reset();
            m_out2.clearAll();
            publish2();
        }
    }
}

void PowIo::handle(const CanMail& mail)
{
    switch (mail.functionCode) {
    case 0:
        if (!m_nmtSeen) {
            m_nmtSeen = true;
            registerFunction(4);
            registerFunction(6);
        }
        break;
    case 1:
        if (m_nmtSeen) {
            m_digital.sendOnTrigger(InputTransmission::kSyncTrigger);
            OSH_sleep(kPowIoPauseMs);
            m_status.sendOnTrigger(InputTransmission::kSyncTrigger);
            OSH_sleep(kPowIoPauseMs);
            m_heartbeat.tick();
        }
        break;
    case 4:
        m_watch1.startWithTimeout(kOutputWatchdogMs, true);
        m_out1.receive(mail);
        publish1();
        break;
    case 6:
        m_watch2.startWithTimeout(kOutputWatchdogMs, true);
        m_out2.receive(mail);
        publish2();
        break;
    case 10:
        if (mail.data[0] == 0) {
            OSH_sleep(kPowIoRequestPauseMs);
            m_status.sendOnTrigger(InputTransmission::kRequestTrigger);
        } else if (mail.data[0] == 1) {
            canSend(m_moduleStatus, false);
        } else if (mail.data[0] == 2) {
            OSH_sleep(kPowIoRequestPauseMs);
            canSend(m_moduleInformation, false);
        }
        break;
    default:
        break;
    }
}

void PowIo::publish1()
{
    if (Net* own = net()) {
        publishPowIoOutputs(own->getOutputs(), getModuleNumber(), m_out1, kPowIoOut1Items, PowIoOut1::kOutputs);
    }
}

void PowIo::publish2()
{
    Net* own = net();
    if (own == nullptr) {
        return;
    }
    publishPowIoOutputs(own->getOutputs(), getModuleNumber(), m_out2, kPowIoOut2Items, PowIoOut2::kOutputs);
    SimulatedAoutItem* item = nullptr;
    if (m_out2.hasHBridge() && own->getOutputs().findAnalogOutputAt(getModuleNumber(), kPowIoHBridgeItem, item)) {
        item->setValue(m_out2.hBridgeValue());
    }
}

void PowIo::setDigitalInput(std::int32_t bit, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_digital.setValue(bit, value);
}

void PowIo::setStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_status.setByte(position, value);
}

void PowIo::setModuleStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (position >= 0 && position < 7) {
        m_moduleStatus.data[position] = value;
    }
}
