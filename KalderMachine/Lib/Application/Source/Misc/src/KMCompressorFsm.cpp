/*
 * Runs an air compressor as a hierarchical state machine: off, start delay, unloaded, loaded and
 * high temperature. Datapoint changes and events from the event service are turned into machine
 * events through dispatch(), and the states and transitions call back into switchOn(),
 * switchOff(), setLoadOutput() and the other actions. A cyclic event drives cyclicUpdate(), which
 * compares pressure and temperature and dispatches further events from the result.
 */
#include "Misc/KMCompressorFsm.h"

#include "Base/eventreport/EventReporting.h"
#include "KMCompressorStates.h"
#include "Misc/FsmBuilding.h"
#include "Tools/StateNamed.h"
#include "Misc/MiscEventIds.h"
#include "QuorSystem/EventReportAdapter.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/fsm/InitialTransition.h"

namespace kalder::misc {

// The datapoints must not be null: they are used here or later without a check, unlike the two
// services and the load valve, which are asserted.
KMCompressorFsm::KMCompressorFsm(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                                 ILoadValve* loadValve, zel::datapoint::BoolDatapoint* activated,
                                 zel::datapoint::FloatDatapoint* airPressure, zel::datapoint::FloatDatapoint* lowStart,
                                 zel::datapoint::FloatDatapoint* highStop,
                                 zel::datapoint::BoolDatapoint* compressorOutput,
                                 zel::datapoint::BoolDatapoint* loadOutput,
                                 zel::datapoint::BoolDatapoint* temperatureInput,
                                 zel::datapoint::BoolDatapoint* thrustMotorRunning,
                                 zel::datapoint::BoolDatapoint* emergencyStop, std::int32_t startDelayMs,
                                 rb::IEventReport* eventReport)
    : Fsm(ZelString("KMCompressorFsm"), 200),
      m_pEventService(eventService),
      m_pTimerService(timerService),
      m_pLoadValve(loadValve),
      m_pActivated(activated),
      m_pAirPressure(airPressure),
      m_pCompressorOutput(compressorOutput),
      m_pLoadOutput(loadOutput),
      m_pThrustMotorRunning(thrustMotorRunning),
      m_pEmergencyStop(emergencyStop),
      m_pEventReport(rb::eventReportOrProgram(eventReport)),
      m_startDelayMs(startDelayMs),
      m_handler(this)
{
    zel::assert::assertNotNull(m_pEventService, "KMCompressorFsm::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "KMCompressorFsm::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pLoadValve, "KMCompressorFsm::m_pLoadValve", __FILE__, __LINE__);
    m_activated = m_pActivated->get();
    m_eventEntry.enter(m_pEventService, &m_handler);
    m_watch.follow(*m_pActivated, [this] {
        m_activated = m_pActivated->get();
        startOrDeactivate(m_activated);
    });
    m_watch.copy(*lowStart, m_lowStartPressure);
    m_watch.copy(*highStop, m_highStopPressure);
    m_watch.copy(*temperatureInput, m_temperatureNormal);
    // The thrust motor acts like the activation: its stop switches the compressor off, its start
    // only asks for a start.
    m_watch.follow(*m_pThrustMotorRunning, [this] {
        m_thrustMotorRunning = m_pThrustMotorRunning->get();
        startOrDeactivate(m_thrustMotorRunning);
    });
    m_watch.follow(*m_pEmergencyStop, [this] {
        // Only the beginning of an emergency stop acts. m_activated then stays false until the
        // activation datapoint reports again, so the end of the stop does not restart the
        // compressor.
        if (m_pEmergencyStop->get()) {
            m_activated = false;
            dispatch(EvCompressorDeactivateOff::prototype());
        }
    });
    createStructure();
}

KMCompressorFsm::~KMCompressorFsm() = default;

// Builds the nesting first and the transitions after it. KMCActive holds KMCRunning and
// KMCHighTemp, and KMCRunning holds the start delay, unloaded and loaded states. Where a
// transition is attached matters: one on an outer state applies in all of its inner states.
void KMCompressorFsm::createStructure()
{
    auto* pTop = addElement(new KMCompressorState("STop", this));
    auto* pOff = addElement(new KMCompressorState("KMCInit", this));
    auto* pActive = addElement(new KMCompressorState("KMCActive", this));
    auto* pRunning = addElement(new KMCRunning(this));
    auto* pStartDelay = addElement(new KMCStartDelay(this));
    auto* pUnloaded = addElement(new KMCUnloaded(this));
    auto* pLoaded = addElement(new KMCLoaded(this));
    auto* pHighTemp = addElement(new KMCHighTemp(this));
    // stateNamed() searches this list, so a new state has to be added here to be found.
    m_states = {pTop, pOff, pActive, pRunning, pStartDelay, pUnloaded, pLoaded, pHighTemp};

    pTop->addSubState(pOff);
    pTop->addSubState(pActive);
    pTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pOff, this)));
    pOff->addTransition(addElement(new StartCommandCompressorTransition(pActive, this)));

    pActive->addSubState(pRunning);
    pActive->addSubState(pHighTemp);
    // KMCActive is entered through its shallow history, with KMCRunning set to begin with. In the
    // usual statechart sense this brings back the last direct substate, so a machine deactivated
    // in KMCHighTemp returns there on the next start.
    pActive->setShallowHistory(pRunning);
    pActive->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pActive->getShallowHistory(), this)));
    pRunning->addSubState(pStartDelay);
    pRunning->addSubState(pUnloaded);
    pRunning->addSubState(pLoaded);
    // There is no history at this level, so each entry by way of KMCRunning goes through the start
    // delay again.
    pRunning->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pStartDelay, this)));

    // Attached to KMCActive so that it also runs in KMCHighTemp; otherwise the return to normal
    // temperature would go unnoticed there.
    pActive->addTransition(addElement(new KMCompressorLoadOnDoCyclicUpdate(this)));
    // Leaves KMCRunning from whichever inner state is active, and the exit of KMCRunning switches
    // the compressor off.
    pActive->addTransition(addElement(externalTransition<EvHighTempCompressor>(
        "KMCActive -> KMCHighTemp (EvHighTempCompressor)", pHighTemp, this)));
    pActive->addTransition(addElement(externalTransition<EvCompressorDeactivateOff>(
        "KMCActive -> KMCOff (EvCompressorDeactivated)", pOff, this)));
    // Targets KMCRunning, whose initial transition then leads to the start delay.
    pHighTemp->addTransition(addElement(externalTransition<EvNormalTempCompressor>(
        "KMCHighTemp -> KMCStartDelay (EvNormalTempCompressor)", pRunning, this)));
    pStartDelay->addTransition(addElement(new StartDelayExpiredTransition(pUnloaded, this)));
    pUnloaded->addTransition(addElement(externalTransition<EvLoadCompressor>(
        "KMCUnloaded -> KMCLoaded (EvLoadCompressor)", pLoaded, this)));
    pLoaded->addTransition(addElement(externalTransition<EvUnloadCompressor>(
        "KMCLoaded -> KMCUnloaded (EvUnloadCompressor)", pUnloaded, this)));

    setTopState(pTop);
    initialize();
}

zel::fsm::IState* KMCompressorFsm::stateNamed(const char* name) const
{
    return ruDedu::tools::stateNamed(m_states, name);
}

void KMCompressorFsm::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

// Either input going off deactivates, while either going on is only a request that the guard of
// the start transition can refuse.
void KMCompressorFsm::startOrDeactivate(bool start)
{
    if (start) {
        dispatch(EvStartCommandCompressor::prototype());
    } else {
        dispatch(EvCompressorDeactivateOff::prototype());
    }
}

void KMCompressorFsm::setLoadOutput(bool on)
{
    m_pLoadOutput->set(on);
}

// The expiry returns as an event to InternalEventHandler, which dispatches it into the machine.
void KMCompressorFsm::scheduleStartDelay()
{
    m_pTimerService->scheduleTimer(EvStartCompressorDelayTimerExpired::prototype(), m_startDelayMs);
}

// Called at the end of the start delay; the load valve is requested before the compressor output
// goes on.
void KMCompressorFsm::switchOn()
{
    m_pLoadValve->request(kLoadValveUser);
    m_pCompressorOutput->set(true);
}

// Runs at each exit from KMCRunning, even during the start delay, so the release can come without
// an earlier request.
void KMCompressorFsm::switchOff()
{
    m_pLoadOutput->set(false);
    m_pLoadValve->release(kLoadValveUser);
    m_pCompressorOutput->set(false);
}

void KMCompressorFsm::reportHighTemperature(bool active)
{
    m_pEventReport->reportState(kEvTempAirCompressorGuard, active, zel::eventreport::EventReporting::reportingIdent());
}

// Between the two limits no event is sent and the load state stays. With limits 6 and 8, a
// pressure of 5.5 loads, 7 changes nothing and 8.5 unloads. Below the lower limit the event
// repeats each cycle, but only KMCUnloaded has a transition for it.
void KMCompressorFsm::cyclicUpdate()
{
    const double pressure = m_pAirPressure->get();
    if (pressure < m_lowStartPressure) {
        dispatch(EvLoadCompressor::prototype());
    } else if (pressure > m_highStopPressure) {
        dispatch(EvUnloadCompressor::prototype());
    }
    // m_highTemperatureReported lets each change of temperature state send one event instead of
    // one per cycle.
    if (!m_temperatureNormal && !m_highTemperatureReported) {
        m_highTemperatureReported = true;
        dispatch(EvHighTempCompressor::prototype());
    } else if (m_temperatureNormal && m_highTemperatureReported) {
        m_highTemperatureReported = false;
        dispatch(EvNormalTempCompressor::prototype());
    }
}

void KMCompressorFsm::InternalEventHandler::handle(const EvStartCompressorDelayTimerExpired& event)
{
    m_pMachine->dispatch(event.clone());
}

// Only KMCActive has a transition for this event, so pressure and temperature are not evaluated
// while the machine is off.
void KMCompressorFsm::InternalEventHandler::handle(const zel::activecxt::RunExecuteEvent&)
{
    m_pMachine->dispatch(EvDoCyclicUpdate::prototype());
}

// Takes the same way as a start from the datapoints, so the same guard applies.
void KMCompressorFsm::InternalEventHandler::handle(const EvStartCommandCompressor& event)
{
    m_pMachine->dispatch(event.clone());
}

} // namespace kalder::misc
