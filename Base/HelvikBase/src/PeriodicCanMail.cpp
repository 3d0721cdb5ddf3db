#include "HelvikBase/PeriodicCanMail.h"

#include "HelvikBase/ModuleClock.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"

PeriodicCanMail::PeriodicCanMail() : m_watch(&ModuleClock::ticks), m_frame()
{
    m_frame.functionCode = canopen::kHeartbeatFunction;
    m_frame.length = 1;
    m_frame.data[0] = canopen::kOperationalState;
}

void PeriodicCanMail::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame.net = net;
    m_frame.module = moduleNumber;
    m_watch.start(true);
    canSend(m_frame, false);
}

void PeriodicCanMail::tick()
{
    if (m_watch.getTime() > kPeriodMs) {
        canSend(m_frame, false);
        m_watch.start(true);
    }
}
