#include "HelvikBase/PwmIo.h"

#include <mutex>

#include "Base/iomodules/PwmIoLayout.h"
#include "HelvikBase/Outputs.h"

namespace {

const char kPwmIoSource[] = "HelvikBase/Source/PwmIo";
constexpr std::int32_t kPwmIoPostLine = 176;

} // namespace

PwmIo::PwmIo()
    : SdoIoModule(kPwmIoSource, kPwmIoPostLine, {1, 240, 120, 120, 210, 4, 0}, kInitObject, kInitSize),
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
