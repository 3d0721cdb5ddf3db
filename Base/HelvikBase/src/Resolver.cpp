#include "HelvikBase/Resolver.h"

#include <mutex>

#include "Base/iomodules/ResolverLayout.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/ToolInputs.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanOpenCodes.h"

namespace {

const char kResolverSource[] = "HelvikBase/Source/Resolver";
constexpr std::int32_t kResolverPostCheck = 58;

} // namespace

Resolver::Resolver()
    : SyncSupervisedModule(kResolverSource, kResolverPostCheck, m_heartbeat),
      m_values(),
      m_pair(),
      m_analog(),
      m_status()
{
    setSupervisionTime(kSupervisionTime);
}

void Resolver::start(std::uint16_t net, std::int32_t unitIndex)
{
    createTask("Net%1ld_RES_process_%1ld", net, kTypeCode, unitIndex, kPriority);
    const std::int32_t module = getModuleNumber();
    m_heartbeat.start(net, module);
    m_values.start(net, module);
    m_pair.start(net, module);
    m_analog.start(net, module);
    m_status.start(net, module);
}

void Resolver::handle(const CanMail& mail)
{
    switch (mail.functionCode) {
    case canopen::kNmtFunction:
        if (takeFirstNmt()) {
            registerFunction(resolver::kSyncSettingsFunction);
        }
        break;
    case canopen::kSyncFunction:
        if (!nmtSeen()) {
            break;
        }
        if (!silent()) {
            m_analog.send();
            m_values.send();
            m_pair.send();
            sendBetweenSyncPauses([this] { m_status.send(); });
        }
        syncHandled();
        break;
    case resolver::kMessageFunction:
        takeSilentFlag(mail.data[0]);
        break;
    default:
        break;
    }
}

void Resolver::setResolverValue(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_values.setValue(index, value);
}

void Resolver::setResolverInput(std::int32_t index, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_analog.setValue(index, value);
}

void Resolver::setResolverPair(std::int32_t value, bool second)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_pair.setValue(value, second);
}

void Resolver::setStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_status.setByte(position, value);
}

bool Resolver::takeAnalogInput(Net& net, const SimulatedAinItem& item)
{
    const std::int32_t code = item.getConnectorCode();
    const std::int32_t channel = item.getChannelIndex();
    const std::int32_t value = item.getValue();
    if (toolinputs::inRange(code, resolver::kFirstResolverChannel,
                            resolver::kFirstResolverChannel + resolver::kFrameResolvers - 1)) {
        moduleOnNet<Resolver>(net, item.getUnitNo()).setResolverValue(channel, value);
    } else if (code == resolver::kEncoderChannel) {
        moduleOnNet<Resolver>(net, item.getUnitNo()).setResolverPair(value, item.getIoType() == VoReResolver);
    } else if (toolinputs::inRange(code, resolver::kFirstAnalogChannel,
                                   resolver::kFirstAnalogChannel + resolver::kAnalogInputs - 1)) {
        moduleOnNet<Resolver>(net, item.getUnitNo()).setResolverInput(channel, value);
    } else {
        return false;
    }
    return true;
}

// get's failed check for a unit the net lacks, a line of this type's own.
void Resolver::reportMissing(HwUnitNo unit)
{
    DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
}
