#include "HelvikBase/PwmIo.h"

#include <mutex>

#include "Base/iomodules/PwmIoLayout.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/ToolInputs.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kPwmIoSource[] = "HelvikBase/Source/PwmIo";
constexpr std::int32_t kPwmIoPostCheck = 176;

} // namespace

PwmIo::PwmIo()
    : SdoIoModule(kPwmIoSource, kPwmIoPostCheck, {1, 240, 120, 120, 210, 4, 0}, kInitObject, kInitSize),
      m_analog(),
      m_out()
{
    setOutputBlocks(m_out);
}

void PwmIo::start(std::uint16_t net, std::int32_t unitIndex)
{
    startIo("Net%1ld_PwmIo_process_%1ld", net, kTypeCode, unitIndex, kPriority);
    m_analog.start(net, getModuleNumber());
}

void PwmIo::applyInitData(const std::uint8_t* record, std::int32_t)
{
    m_out.configure(record);
    m_digital.configure(record);
    m_analog.configure(record);
    m_status.configure(record);
    heartbeat().applyPeriod(record[pwmio::kHeartbeatPeriodByte] * pwmio::kPeriodUnitMs);
}

void PwmIo::sendOnSync()
{
    m_digital.sendOnTrigger(InputTransmission::kSyncTrigger);
    m_analog.sendOnTrigger(InputTransmission::kSyncTrigger);
    sendStatusOnSync();
}

void PwmIo::publishOutputs(Outputs& outputs, int)
{
    m_out.publish(outputs, getModuleNumber(), pwmio::kOutChannels);
}

void PwmIo::setAnalogInput(std::int32_t channel, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    for (PwmIoAnalogIn& group : m_analog) {
        group.setValue(channel, value);
    }
}

bool PwmIo::takeAnalogInput(Net& net, const SimulatedAinItem& item)
{
    if (item.getIoType() != VoPwmIoCurrentAnalogIn && item.getIoType() != VoPwmIoVoltageAnalogIn) {
        return false;
    }
    const std::int32_t position = toolinputs::positionIn(pwmio::kAinChannels, item.getConnectorCode());
    if (position >= 0) {
        moduleOnNet<PwmIo>(net, item.getUnitNo()).setAnalogInput(position, item.getValue());
    }
    return true;
}

bool PwmIo::takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value)
{
    const std::int32_t ioType = item.getIoType();
    if (ioType != VoPwmIoPWMAsDigitalIn && ioType != VoPwmIoAnalogInAsDigitalIn) {
        return false;
    }
    const bool first = ioType == VoPwmIoPWMAsDigitalIn;
    const std::int32_t code = item.getConnectorCode();
    const std::int32_t position =
        first ? toolinputs::positionIn(pwmio::kOutChannels, code) : toolinputs::positionIn(pwmio::kAinChannels, code);
    if (position >= 0) {
        moduleOnNet<PwmIo>(net, item.getUnitNo())
            .setDigitalInput(first ? position : position + pwmio::kOutputs, value ? 1 : 0);
    }
    return true;
}

void PwmIo::findDiagnosticBit(std::int32_t, std::int32_t&, std::uint8_t&) {}

// get's failed check for a unit the net lacks, a line of this type's own.
void PwmIo::reportMissing(HwUnitNo unit)
{
    DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
}
