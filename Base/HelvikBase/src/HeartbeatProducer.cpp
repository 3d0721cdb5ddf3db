#include "HelvikBase/HeartbeatProducer.h"

#include "HelvikBase/ModuleClock.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"

namespace {

constexpr std::uint8_t kHeartbeatSettingsCommand = 3;
constexpr int kHeartbeatPeriodByte = 5;

} // namespace

HeartbeatProducer::HeartbeatProducer(std::int32_t startPeriodMs)
    : m_watch(&ModuleClock::ticks), m_frame(), m_startPeriodMs(startPeriodMs), m_periodMs(startPeriodMs)
{
    m_frame.functionCode = canopen::kHeartbeatFunction;
    m_frame.length = 1;
    m_frame.data[0] = canopen::kOperationalState;
}

void HeartbeatProducer::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame.net = net;
    m_frame.module = moduleNumber;
    m_periodMs = m_startPeriodMs;
    m_watch.start(true);
    canSend(m_frame, false);
}

void HeartbeatProducer::tick()
{
    if (m_watch.getTime() > m_periodMs) {
        canSend(m_frame, false);
        m_watch.start(true);
    }
}

void HeartbeatProducer::configure(const CanMail& command)
{
    if (command.data[0] == kHeartbeatSettingsCommand) {
        m_periodMs = command.data[kHeartbeatPeriodByte];
    }
}
