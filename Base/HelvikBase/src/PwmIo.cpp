#include "HelvikBase/PwmIo.h"

#include <mutex>

#include "Base/iomodules/PwmIoLayout.h"
#include "HelvikBase/Net.h"
#include "Hw/os_shell_time.h"

namespace {

const char kPwmIoSource[] = "HelvikBase/Source/PwmIo";
constexpr std::int32_t kPwmIoPostLine = 176;
constexpr std::uint32_t kPwmIoPauseMs = 10;

} // namespace

PwmIo::PwmIo()
    : SdoConfiguredModule(kPwmIoSource, kPwmIoPostLine, {1, 240, 120, 120, 210, 4, 0}, kInitObject, kInitSize, 1),
      m_digital(),
      m_analog(),
      m_out(),
      m_status()
{
}

void PwmIo::start(std::uint16_t net, std::int32_t unitIndex)
{
    startModule("Net%1ld_PwmIo_process_%1ld", net, kTypeCode, unitIndex, kPriority);
    m_digital.start(net, getModuleNumber());
    m_analog[0].start(net, getModuleNumber(), 0);
    m_analog[1].start(net, getModuleNumber(), 1);
    m_status.start(net, getModuleNumber());
}

void PwmIo::applyInitData(const std::uint8_t* record, std::int32_t)
{
    m_out.configure(record);
    m_digital.configure(record);
    m_analog[0].configure(record);
    m_analog[1].configure(record);
    m_status.configure(record);
    heartbeat().applyPeriod(record[pwmio::kHeartbeatPeriodByte] * pwmio::kPeriodUnitMs);
}

void PwmIo::sendOnSync()
{
    m_digital.sendOnTrigger(InputTransmission::kSyncTrigger);
    m_analog[0].sendOnTrigger(InputTransmission::kSyncTrigger);
    m_analog[1].sendOnTrigger(InputTransmission::kSyncTrigger);
    OSH_sleep(kPwmIoPauseMs);
    m_status.sendOnTrigger(InputTransmission::kSyncTrigger);
    OSH_sleep(kPwmIoPauseMs);
}

void PwmIo::sendStatus(std::int32_t trigger)
{
    m_status.sendOnTrigger(trigger);
}

void PwmIo::takeOutputs(int, const CanMail& frame)
{
    m_out.receive(frame);
}

void PwmIo::clearOutputs(int)
{
    m_out.clear();
}

void PwmIo::publishOutputs(int)
{
    if (Net* own = net()) {
        m_out.publish(own->getOutputs(), getModuleNumber(), pwmio::kOutChannels);
    }
}

void PwmIo::setDigitalInput(std::int32_t bit, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_digital.setValue(bit, value);
}

void PwmIo::setAnalogInput(std::int32_t channel, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_analog[0].setValue(channel, value);
    m_analog[1].setValue(channel, value);
}

void PwmIo::setStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_status.setByte(position, value);
}
