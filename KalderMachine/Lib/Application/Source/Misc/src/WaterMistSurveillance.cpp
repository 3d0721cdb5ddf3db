/*
 * Watches the air flow while the air valve is open and m_towardsRock is set, and starts an error
 * timer when the flow is too low. supervise() must be called repeatedly, because it polls the flow
 * and arms or cancels the timer. errorAction() holds the reaction: a drill command followed by an
 * event report.
 */
#include "Misc/WaterMistSurveillance.h"

#include "Base/eventreport/EventReporting.h"

namespace kalder::misc {

WaterMistSurveillance::WaterMistSurveillance(zel::events::IEventService* eventService,
                                             zel::time::ITimerService* timerService,
                                             IDrillCommandBroker* drillCommandBroker, rb::IEventReport* eventReport,
                                             zel::datapoint::BoolDatapoint* airValve,
                                             zel::datapoint::FloatDatapoint* airFlow)
    : m_pTimerService(timerService),
      m_pDrillCommandBroker(drillCommandBroker),
      m_pEventReport(eventReport),
      m_pAirValve(airValve),
      m_pAirFlow(airFlow),
      m_handler(this),
      m_pEventService(eventService)
{
    m_eventEntry.enter(m_pEventService, &m_handler);
    m_watch.copy(*m_pAirValve, m_airValveOn);
}

WaterMistSurveillance::~WaterMistSurveillance() = default;

void WaterMistSurveillance::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void WaterMistSurveillance::supervise()
{
    if (m_airValveOn && m_towardsRock) {
        // A flow of exactly kMinimumFlow counts as sufficient.
        if (m_pAirFlow->get() < kMinimumFlow) {
            // m_armed keeps repeated calls from scheduling the timer again, so the delay counts
            // from the first low reading. A sufficient reading cancels it, and the next low one
            // starts a full delay.
            if (!m_armed) {
                m_pTimerService->scheduleTimer(EvWaterMistSurveillanceErrorTimer::prototype(), kErrorDelayMs);
                m_armed = true;
            }
        } else if (m_armed) {
            m_pTimerService->cancelTimer(EvWaterMistSurveillanceErrorTimer::prototype());
            m_armed = false;
        }
        return;
    }
    // The pending timer still expires.
    m_armed = false;
}

void WaterMistSurveillance::errorAction()
{
    m_pDrillCommandBroker->postCommand(kStopFeedLeaveRotationOn);
    m_pEventReport->report(EV_AIRFLOW_WATERMIST_LOW, zel::eventreport::EventReporting::reportingIdent());
}

} // namespace kalder::misc
