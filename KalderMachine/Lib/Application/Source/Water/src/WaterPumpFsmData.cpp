/*
 * Holds what the pump states work with: cached datapoint values, the pump output, the timers and
 * the event reports. Datapoint changes refresh the cache, and a change of the emergency stop
 * becomes an event for the state machine. The cyclic actions ask the pressure, usage and demand
 * questions, while the entry and exit code of the states calls setPumpOn() and the timer methods.
 * Independently of the states, two keys step the pump current up and down, repeated by timers
 * while a key is held.
 */
#include "Water/WaterPumpFsmData.h"

#include <algorithm>

#include "Base/eventreport/EventReporting.h"
#include "Misc/KeyLedFacade.h"
#include "Water/WaterEventIds.h"

namespace kalder::water {

WaterPumpFsmData::WaterPumpFsmData(
    zel::fsm::IFsm* fsm, zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
    rb::IEventReport* eventReport, zel::datapoint::LongDatapoint* stateId,
    IMovingMechanicsCommonDataSupplier* movingMechanics, ILoadValve* loadValve, IWaterComponent* bailing,
    IWaterComponent* muckChute, zel::datapoint::LongDatapoint* pumpOutput, zel::datapoint::BoolDatapoint* waterFlow,
    zel::datapoint::BoolDatapoint* serviceWaterFlow, zel::datapoint::FloatDatapoint* pressureBefore,
    zel::datapoint::FloatDatapoint* pressureAfter, zel::datapoint::LongDatapoint* pumpCurrent,
    zel::datapoint::FloatDatapoint* minPressure, zel::datapoint::FloatDatapoint* maxPressure,
    zel::datapoint::LongDatapoint* timeout, zel::datapoint::BoolDatapoint* secondFunction,
    zel::datapoint::BoolDatapoint* emergencyStop, rb::gearbox::IKeyLed* keyLed)
    : AbstractFsmContext(fsm),
      m_pEventService(eventService),
      m_pTimerService(timerService),
      m_pEventReport(eventReport),
      m_pStateId(stateId),
      m_pMovingMechanics(movingMechanics),
      m_pLoadValve(loadValve),
      m_pBailing(bailing),
      m_pMuckChute(muckChute),
      m_pPumpOutput(pumpOutput),
      m_pWaterFlow(waterFlow),
      m_pServiceWaterFlow(serviceWaterFlow),
      m_pPressureBefore(pressureBefore),
      m_pPressureAfter(pressureAfter),
      m_pPumpCurrent(pumpCurrent),
      m_pMinPressure(minPressure),
      m_pMaxPressure(maxPressure),
      m_pTimeout(timeout),
      m_pSecondFunction(secondFunction),
      m_pEmergencyStop(emergencyStop),
      m_pKeyLed(keyLed != nullptr ? keyLed : kalder::misc::KeyLedFacade::instance()),
      m_handler(this)
{
    m_watch.copy(*m_pWaterFlow, m_waterFlow);
    m_watch.copy(*m_pServiceWaterFlow, m_serviceWaterFlowOn);
    // A new current has to reach a running pump as well, so setPumpOn() is called again with the
    // present state. For a stopped pump this only writes 0 once more.
    m_watch.follow(*m_pPumpCurrent, [this] {
        m_pumpCurrent = m_pPumpCurrent->get();
        setPumpOn(m_pumpOn);
    });
    m_watch.copy(*m_pMinPressure, m_minPressure);
    m_watch.copy(*m_pMaxPressure, m_maxPressure);
    m_watch.copy(*m_pTimeout, m_timeoutSeconds);
    m_watch.copy(*m_pSecondFunction, m_secondFunctionPressed);
    m_watch.follow(*m_pEmergencyStop, [this] {
        const bool stop = m_pEmergencyStop->get();
        // Compared with the last value, so a notification that brings no change dispatches no
        // second event.
        if (stop != m_emergencyStop) {
            m_emergencyStop = stop;
            if (stop) {
                dispatch(EvEmergencyStop::prototype());
            } else {
                dispatch(EvEmergencyStopReleased::prototype());
            }
        }
    });
    m_eventEntry.enter(m_pEventService, &m_handler);
}

WaterPumpFsmData::~WaterPumpFsmData() = default;

void WaterPumpFsmData::setStateId(std::int32_t id)
{
    m_pStateId->set(id);
}

// m_pumpOn is kept so that a later change of the current can be applied to the output. The output
// and the load valve request go together: the request lasts exactly as long as the pump is
// switched on.
void WaterPumpFsmData::setPumpOn(bool on)
{
    m_pumpOn = on;
    if (on) {
        m_pPumpOutput->set(m_pumpCurrent);
        m_pLoadValve->request(kLoadValveUser);
    } else {
        m_pPumpOutput->set(0);
        m_pLoadValve->release(kLoadValveUser);
    }
}

bool WaterPumpFsmData::isUsageOk() const
{
    return m_pMovingMechanics->isAuxiliarySystemRunning() && !m_pMovingMechanics->isForcedOutput();
}

bool WaterPumpFsmData::isPressureBeforePumpOk() const
{
    // Strictly greater, so a pressure equal to the minimum counts as too low. The pressure is read
    // from its datapoint at the time of the call, the limit from the cached copy.
    return m_pPressureBefore->get() > m_minPressure;
}

bool WaterPumpFsmData::isPressureAfterPumpOk() const
{
    return m_pPressureAfter->get() > m_minPressure;
}

bool WaterPumpFsmData::isWaterRequested() const
{
    // Bailing and the muck chute count only while water flow is seen; service water counts by
    // itself. With m_waterFlow false and bailing active the result is false unless service water
    // flows.
    return (m_waterFlow && (m_pBailing->isActive() || m_pMuckChute->isActive())) || m_serviceWaterFlowOn;
}

// Called cyclically while the pump is enabled; returns whether the pressure is above the maximum
// at this moment, not whether the time has run out.
bool WaterPumpFsmData::superviseHighPressure()
{
    const double pressure = m_pPressureAfter->get();
    if (pressure > m_maxPressure) {
        // Armed once per high-pressure period, so the time counts from the first reading above the
        // limit. With m_timeoutSeconds at 5 the timer is scheduled for 5000 ms, and later cycles
        // leave it alone.
        if (!m_highPressureTimerArmed) {
            m_pTimerService->scheduleTimer(EvPumpHighPressureTimeOut::prototype(), m_timeoutSeconds * 1000);
            m_highPressureTimerArmed = true;
        }
        return true;
    }
    // A reading at or below the limit ends the period, so the next peak gets the full time again.
    cancelHighPressureTimer();
    return false;
}

void WaterPumpFsmData::startLowPressureTimer()
{
    m_pTimerService->scheduleTimer(EvPumpLowPressureTimeOut::prototype(), m_timeoutSeconds * 1000);
}

void WaterPumpFsmData::cancelLowPressureTimer()
{
    m_pTimerService->cancelTimer(EvPumpLowPressureTimeOut::prototype());
}

void WaterPumpFsmData::cancelHighPressureTimer()
{
    if (m_highPressureTimerArmed) {
        m_pTimerService->cancelTimer(EvPumpHighPressureTimeOut::prototype());
        m_highPressureTimerArmed = false;
    }
}

void WaterPumpFsmData::publish(const boost::intrusive_ptr<zel::events::Event>& event)
{
    m_pEventService->publish(event);
}

void WaterPumpFsmData::reportState(std::int32_t eventId, bool state, const ProcessIdent& source)
{
    m_pEventReport->reportState(eventId, state, source);
}

void WaterPumpFsmData::report(std::int32_t eventId, const ProcessIdent& source)
{
    m_pEventReport->report(eventId, source);
}

void WaterPumpFsmData::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void WaterPumpFsmData::forward(const zel::events::Event& event)
{
    // The handler has only a reference to the event, while dispatch() is given a pointer, so the
    // machine gets a clone.
    dispatch(event.clone());
}

void WaterPumpFsmData::currentStep(std::int32_t delta)
{
    // Limits the result to 0..kMaxPumpCurrent: a step down at 0 stays at 0. Writing the datapoint
    // then leads, through its follower in the constructor, to the pump output.
    m_pumpCurrent = std::min(kMaxPumpCurrent, std::max(0, m_pumpCurrent + delta));
    m_pPumpCurrent->set(m_pumpCurrent);
}

void WaterPumpFsmData::scheduleAfterCancel(const boost::intrusive_ptr<zel::events::Event>& timer, std::int32_t ms)
{
    // The old timer is cancelled first, so a repeat chain does not end up with two timers pending
    // for the same event.
    m_pTimerService->cancelTimer(timer);
    m_pTimerService->scheduleTimer(timer, ms);
}

void WaterPumpFsmData::buttonPressed(std::int32_t state, const boost::intrusive_ptr<zel::events::Event>& timer,
                                     std::int32_t led)
{
    // Set before the second function is looked at, so the latest key takes over in either case. If
    // decrease (2) is pressed while increase (1) is held, the pending increase repeat finds 2 and
    // ends.
    m_buttonState = state;
    // With the second function pressed the same keys set the bailing flow, so the pump current
    // stays as it is.
    if (m_secondFunctionPressed) {
        return;
    }
    m_pKeyLed->ledOn(led);
    currentStep(state == 1 ? kCurrentStep : -kCurrentStep);
    // The first repeat waits kFirstRepeatMs, the following ones kRepeatMs.
    scheduleAfterCancel(timer, kFirstRepeatMs);
}

void WaterPumpFsmData::buttonRepeat(std::int32_t state, const boost::intrusive_ptr<zel::events::Event>& timer)
{
    if (m_buttonState != state) {
        return;
    }
    currentStep(state == 1 ? kCurrentStep : -kCurrentStep);
    scheduleAfterCancel(timer, kRepeatMs);
}

void WaterPumpFsmData::buttonReleased(const boost::intrusive_ptr<zel::events::Event>& timer, std::int32_t led)
{
    // Runs in full whether or not the press was acted on, so no timer or LED is left over when the
    // second function changes between press and release.
    m_buttonState = 0;
    m_pTimerService->cancelTimer(timer);
    m_pKeyLed->ledOff(led);
}

void WaterPumpFsmData::InternalEventHandler::handle(const EvPumpHighPressureTimeOut& event)
{
    // The report is raised here and taken back in SWaterPumpAborted::onExit(); the forwarded event
    // is what moves the machine to the aborted state.
    m_pOwner->reportState(kEvWaterPressureHigh, true, zel::eventreport::EventReporting::reportingIdent());
    m_pOwner->forward(event);
}

void WaterPumpFsmData::InternalEventHandler::handle(const EvBtnIncreasePumpCurrentTimer&)
{
    m_pOwner->buttonRepeat(1, EvBtnIncreasePumpCurrentTimer::prototype());
}

void WaterPumpFsmData::InternalEventHandler::handle(const EvBtnDecreasePumpCurrentTimer&)
{
    m_pOwner->buttonRepeat(2, EvBtnDecreasePumpCurrentTimer::prototype());
}

void WaterPumpFsmData::InternalEventHandler::handle(const EvWaterFlowIncreasePressed&)
{
    m_pOwner->buttonPressed(1, EvBtnIncreasePumpCurrentTimer::prototype(), kIncreaseKeyLed);
}

void WaterPumpFsmData::InternalEventHandler::handle(const EvWaterFlowIncreaseReleased&)
{
    m_pOwner->buttonReleased(EvBtnIncreasePumpCurrentTimer::prototype(), kIncreaseKeyLed);
}

void WaterPumpFsmData::InternalEventHandler::handle(const EvWaterFlowDecreasePressed&)
{
    m_pOwner->buttonPressed(2, EvBtnDecreasePumpCurrentTimer::prototype(), kDecreaseKeyLed);
}

void WaterPumpFsmData::InternalEventHandler::handle(const EvWaterFlowDecreaseReleased&)
{
    m_pOwner->buttonReleased(EvBtnDecreasePumpCurrentTimer::prototype(), kDecreaseKeyLed);
}

} // namespace kalder::water
