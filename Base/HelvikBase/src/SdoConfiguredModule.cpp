#include "HelvikBase/SdoConfiguredModule.h"

#include <mutex>

#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/ModuleIdentity.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/ICan.h"

namespace {

constexpr std::uint32_t kSdoModuleRequestPauseMs = 20;
constexpr std::uint16_t kSdoModuleOutputs1 = 4;
constexpr std::uint16_t kSdoModuleOutputs2 = 6;

} // namespace

SdoConfiguredModule::SdoConfiguredModule(const char* source, std::int32_t postLine,
                                         std::initializer_list<std::uint8_t> moduleStatus, std::uint16_t initObject,
                                         std::int32_t initSize)
    : HeartbeatCanModule(source, postLine, m_heartbeat),
      m_heartbeat(),
      m_moduleStatus(),
      m_moduleInformation(),
      m_initServer(initObject, initSize,
                   [this](const std::uint8_t* record, std::int32_t length) {
                       std::lock_guard<ZelMutex> guard(lock());
                       applyInitData(record, length);
                   }),
      m_blocks(),
      m_watches{ZelStopWatch(&ModuleClock::ticks), ZelStopWatch(&ModuleClock::ticks)}
{
    m_moduleStatus.functionCode = 9;
    m_moduleStatus.length = static_cast<std::uint16_t>(moduleStatus.size());
    int at = 0;
    for (std::uint8_t byte : moduleStatus) {
        m_moduleStatus.data[at++] = byte;
    }
}

void SdoConfiguredModule::setOutputBlocks(SdoOutputBlock& first, SdoOutputBlock* second)
{
    m_blocks[0] = &first;
    m_blocks[1] = second;
}

void SdoConfiguredModule::startModule(const char* pattern, std::uint16_t net, std::int32_t typeCode,
                                      std::int32_t unitIndex, TaskPriority priority)
{
    createTask(pattern, net, typeCode, unitIndex, priority);
    const std::int32_t module = getModuleNumber();
    m_heartbeat.start(net, module);
    m_moduleStatus.net = net;
    m_moduleStatus.module = module;
    m_moduleInformation = ModuleIdentity::informationReply(net, module, ModuleIdentity::moduleVersion(typeCode));
    m_initServer.start(net, module);
}

void SdoConfiguredModule::setModuleStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (position >= 0 && position < m_moduleStatus.length) {
        m_moduleStatus.data[position] = value;
    }
}

void SdoConfiguredModule::publishToNet(int block)
{
    if (Outputs* outputs = netOutputs()) {
        publishOutputs(*outputs, block);
    }
}

void SdoConfiguredModule::afterPass()
{
    std::lock_guard<ZelMutex> guard(lock());
    for (int block = 0; block < 2; ++block) {
        if (m_blocks[block] != nullptr && takeRunOut(m_watches[block])) {
            m_blocks[block]->clear();
            publishToNet(block);
        }
    }
}

void SdoConfiguredModule::handle(const CanMail& mail)
{
    switch (mail.functionCode) {
    case 0:
        if (takeFirstNmt()) {
            registerFunction(kSdoModuleOutputs1);
            if (m_blocks[1] != nullptr) {
                registerFunction(kSdoModuleOutputs2);
            }
        }
        break;
    case 1:
        if (nmtSeen()) {
            sendOnSync();
            m_heartbeat.tick();
        }
        break;
    case kSdoModuleOutputs1:
    case kSdoModuleOutputs2: {
        const int block = mail.functionCode == kSdoModuleOutputs1 ? 0 : 1;
        if (m_blocks[block] == nullptr) {
            break;
        }
        m_watches[block].startWithTimeout(kOutputWatchdogMs, true);
        m_blocks[block]->receive(mail);
        publishToNet(block);
        break;
    }
    case 10:
        if (mail.data[0] == 0) {
            OSH_sleep(kSdoModuleRequestPauseMs);
            sendStatus(InputTransmission::kRequestTrigger);
        } else if (mail.data[0] == 1) {
            canSend(m_moduleStatus, false);
        } else if (mail.data[0] == 2) {
            OSH_sleep(kSdoModuleRequestPauseMs);
            canSend(m_moduleInformation, false);
        }
        break;
    default:
        break;
    }
}
