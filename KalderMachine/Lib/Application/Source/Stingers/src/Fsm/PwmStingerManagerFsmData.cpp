/*
 * Gives the machine's guards and actions one shared data object that forwards their requests to
 * the event service, reporting, inputs, surveillance and drill commands. Most calls pass straight
 * through. State is kept where a later call depends on an earlier one: the last reported rock
 * contact loss and the last movement alarm reading. Drilling mode blocks both the usage conditions
 * and lever input.
 */
#include "Stingers/Fsm/PwmStingerManagerData.h"

#include "Base/eventreport/EventReporting.h"

namespace kalder::stinger {

namespace {

// The quick stop of drilling.
constexpr int kStingerQuickStopDrilling = 0;

} // namespace

// The four group handlers share one type, as do the two inputs and the two inclinometers, so the
// compiler does not catch swapped arguments. The methods below use their pointers without a null
// check.
PwmStingerManagerFsmData::PwmStingerManagerFsmData(
    zel::fsm::IFsm* fsm, zel::events::IEventService* eventService, IStingerGroupHandler* baseActive,
    IStingerGroupHandler* basePassive, IStingerGroupHandler* topActive, IStingerGroupHandler* topPassive,
    IStingerInput* baseInput, IStingerInput* topInput, IStingerInputActive* inputActive,
    IStingerMoveSurveillance* moveSurveillance, IKMInclinometerAlarms* rigInclinometer,
    IKMInclinometerAlarms* derrickInclinometer, IDrillCommandBroker* drillCommandBroker, rb::IEventReport* eventReport,
    zel::datapoint::LongDatapoint* stateId, IMovingMechanicsCommonDataSupplier* usageConditions)
    : IPwmStingerManagerFsmData(fsm),
      m_pEventService(eventService),
      m_pBaseActive(baseActive),
      m_pBasePassive(basePassive),
      m_pTopActive(topActive),
      m_pTopPassive(topPassive),
      m_pBaseInput(baseInput),
      m_pTopInput(topInput),
      m_pInputActive(inputActive),
      m_pMoveSurveillance(moveSurveillance),
      m_pRigInclinometer(rigInclinometer),
      m_pDerrickInclinometer(derrickInclinometer),
      m_pDrillCommandBroker(drillCommandBroker),
      m_pEventReport(eventReport),
      m_pStateId(stateId),
      m_pUsageConditions(usageConditions)
{
}

void PwmStingerManagerFsmData::setStateId(std::int32_t stateId)
{
    m_pStateId->set(stateId);
}

void PwmStingerManagerFsmData::publishEvent(const boost::intrusive_ptr<zel::events::Event>& event)
{
    m_pEventService->publish(event);
}

void PwmStingerManagerFsmData::reportEvent(std::int32_t eventId, bool active, const ProcessIdent& source)
{
    // Remembers the latest state sent, set or cleared, so a clear through this method also resets
    // the flag.
    if (eventId == kRockContactLostEvent) {
        m_rockContactLostReported = active;
    }
    m_pEventReport->reportState(eventId, active, source);
}

void PwmStingerManagerFsmData::reportEventMessage(std::int32_t eventId, const ProcessIdent& source)
{
    // Drops the message while reporting is off; state reports in reportEvent are not held back by
    // this flag.
    if (m_reporting) {
        m_pEventReport->report(eventId, source);
    }
}

bool PwmStingerManagerFsmData::areUsageConditionsMet()
{
    const bool forced = m_pUsageConditions->isForcedOutput();
    const bool drilling = m_pUsageConditions->isDrillingMode();
    const bool auxiliaryRunning = m_pUsageConditions->isAuxiliarySystemRunning();
    return !forced && !drilling && auxiliaryRunning;
}

bool PwmStingerManagerFsmData::isInputActive(StingerInputState input, std::int32_t selection, std::int32_t direction,
                                             std::int32_t inactive)
{
    // An input that is active still yields false in drilling mode.
    const bool active = m_pInputActive->isActive(input, selection, direction, inactive);
    const bool drilling = m_pUsageConditions->isDrillingMode();
    return active && !drilling;
}

// Acts on the rising edge only: with the stored reading false, readings true, true, false, true
// report and dispatch on the first and the last.
void PwmStingerManagerFsmData::superviseStingerMovement()
{
    const bool exceeded = m_pMoveSurveillance->isVolumeExceeded();
    if (exceeded && !m_movementAlarm) {
        reportEvent(kMoveDetectedEvent, true, zel::eventreport::EventReporting::reportingIdent());
        dispatch(EvStingersMovementVolumeAlarm::prototype());
    }
    // Stored after the comparison; storing it earlier would hide every new alarm.
    m_movementAlarm = exceeded;
}

void PwmStingerManagerFsmData::superviseInclinometers(bool enabled)
{
    m_pRigInclinometer->supervise(enabled);
    m_pDerrickInclinometer->supervise(enabled);
}

void PwmStingerManagerFsmData::updateInclinometers()
{
    m_pRigInclinometer->update();
    m_pDerrickInclinometer->update();
}

void PwmStingerManagerFsmData::putStopDrillCommand()
{
    m_pDrillCommandBroker->postCommand(kStingerQuickStopDrilling);
}

} // namespace kalder::stinger
