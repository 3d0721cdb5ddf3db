#include "HelvikBase/IoDccm.h"

#include <mutex>

#include "Base/iomodules/DccmLayout.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/ToolInputs.h"
#include "Hw/DDSCom.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/ZelByteStuffer.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

constexpr StackSize kIoDccmStack{16384};
constexpr std::int32_t kIoDccmBaud = 19200;
constexpr std::int32_t kIoDccmMaxPayload = 9;
constexpr std::int32_t kIoDccmSyncTrigger = 2;

// The program's one serial port of the DCCM unit.
IDDSCom* dccmPort()
{
    static IDDSCom* const port = new DDSCom(IoDccm::kPortCheck, kIoDccmBaud, 0, 1, 8);
    return port;
}

} // namespace

IoDccm::IoDccm()
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_lock("IoDccm"),
      m_net(0),
      m_moduleNumber(-1),
      m_digitalIn(),
      m_analogIn(),
      m_status(),
      m_digitalOut(m_lock),
      m_port(nullptr),
      m_buffer(),
      m_length(0)
{
}

void IoDccm::start(std::uint16_t net, std::int32_t unitIndex)
{
    m_net = net;
    m_moduleNumber = getModuleInfo()->getModuleNumberOf(kTypeCode, unitIndex);
    m_port = dccmPort();
    m_digitalOut.start(net);
    registerTask(OSH_createTask("Serial_IoDccm_process", &Task::taskEntry, kPriority, kIoDccmStack, this));
}

void IoDccm::run()
{
    for (;;) {
        std::uint8_t byte = 0;
        if (m_port->readAvailable(&byte, 1) != 1) {
            OSH_sleep(kIdleMs);
            continue;
        }
        take(byte);
    }
}

void IoDccm::take(std::uint8_t byte)
{
    if (m_length == kBufferSize) {
        m_length = 0;
    }
    m_buffer[m_length++] = byte;
    if (m_length <= 2 || byte != ZelByteStuffer::endByte) {
        return;
    }
    std::uint8_t payload[kBufferSize];
    const unsigned char* end = m_buffer;
    const std::int32_t result = ZelByteStuffer::decode(m_buffer, m_length, payload, sizeof payload, end);
    if (result == 0) {
        return;
    }
    if (result > 0 && result <= kIoDccmMaxPayload) {
        handle(payload, result);
    }
    m_length = 0;
}

void IoDccm::handle(const std::uint8_t* message, std::int32_t length)
{
    std::lock_guard<ZelMutex> guard(m_lock);
    std::uint8_t data[8] = {};
    for (std::int32_t at = 1; at < length; ++at) {
        data[at - 1] = message[at];
    }
    switch (message[0]) {
    case dccm::kInitPacket:
        m_digitalIn.enableAll();
        m_analogIn.enableAll();
        m_digitalOut.configure(data);
        IoDccmLink::setState(IoDccmLink::kRunning);
        break;
    case dccm::kOutputPacket:
        m_digitalOut.setOutputs(data);
        break;
    case dccm::kPollPacket:
        if (IoDccmLink::state() == IoDccmLink::kRunning) {
            m_digitalIn.sendOnTrigger(m_port, kIoDccmSyncTrigger);
            m_analogIn.sendOnTrigger(m_port, kIoDccmSyncTrigger);
            m_status.sendOnTrigger(m_port, kIoDccmSyncTrigger);
        } else if (IoDccmLink::state() == IoDccmLink::kExpired) {
            m_status.sendOnTrigger(m_port, kIoDccmSyncTrigger);
        }
        break;
    default:
        break;
    }
}

void IoDccm::setDigitalInput(std::int32_t bit, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(m_lock);
    m_digitalIn.setValue(bit, value);
}

void IoDccm::setAnalogInput(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(m_lock);
    m_analogIn.setValue(index, value);
}

bool IoDccm::takeAnalogInput(Net& net, const SimulatedAinItem& item)
{
    if (item.getIoType() != VoIoDccmAnalogIn) {
        return false;
    }
    const std::int32_t position = toolinputs::positionIn(dccm::kAnalogChannels, item.getConnectorCode());
    if (position >= 0) {
        moduleOnNet<IoDccm>(net, item.getUnitNo()).setAnalogInput(position, item.getValue());
    }
    return true;
}

bool IoDccm::takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value)
{
    if (item.getIoType() != VoIoDccmDigitalInPNP && item.getIoType() != VoIoDccmDigitalInNPN) {
        return false;
    }
    const std::int32_t position = toolinputs::positionIn(dccm::kDigitalChannels, item.getConnectorCode());
    if (position >= 0) {
        moduleOnNet<IoDccm>(net, item.getUnitNo()).setDigitalInput(position, value ? 1 : 0);
    }
    return true;
}

// get's failed check for a unit the net lacks, a line of this type's own.
void IoDccm::reportMissing(HwUnitNo unit)
{
    DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
}
