#include "MotorControlFSM/ThrustMotorControlFSM.h"

#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ThrustMotorStates.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

DataBaseIdent thrustItem(std::int32_t id, std::int32_t element = 0)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, element);
}

} // namespace

ThrustMotorControlFSM::ThrustMotorControlFSM(IWarningBeaconRequests* warningBeacon, IDiagnostics* diagnostics,
                                             rb::IEventReport* eventReport, rb::motorcontrol::IAuxValve* auxValve,
                                             ruDedu::tools::IDebugLogger* debugLogger, IMotorStatusBarMail* statusBar,
                                             zel::events::IEventService* eventService, IMotorKeyLed* keyLed,
                                             std::int32_t keepAuxValve, std::int32_t startKey,
                                             std::int32_t unloadTimeMs, std::int32_t delayedStartTimeMs,
                                             ZelStopWatch::TickSource ticks)
    : m_pMotorStatusBarMail(statusBar), m_pDiagnostics(diagnostics), m_pEventReport(eventReport),
      m_pAuxValve(auxValve), m_pKeyLed(keyLed), m_pEventService(eventService), m_errorFlag(false),
      m_keepAuxValve(keepAuxValve), m_unloadTimeMs(unloadTimeMs), m_startKey(startKey), m_ticks(ticks),
      m_startSupervisionWatch(makeWatch()), m_delayedStartWatch(makeWatch()), m_runTimeWatch(makeWatch()),
      m_startStage(0), m_selfHoldingTimeMs(5000), m_delayedStartTimeMs(delayedStartTimeMs),
      m_pDebugLogger(debugLogger), m_pWarningBeacon(warningBeacon)
{
    zel::assert::assertNotNull(m_pWarningBeacon, "ThrustMotorControlFSM::m_pWarningBeacon", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pMotorStatusBarMail, "ThrustMotorControlFSM::m_pMotorStatusBarMail", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pEventService, "ThrustMotorControlFSM::pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDiagnostics, "ThrustMotorControlFSM::m_pDiagnostics", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "ThrustMotorControlFSM::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pAuxValve, "ThrustMotorControlFSM::m_pAuxValve", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDebugLogger, "ThrustMotorControlFSM::m_pDebugLogger", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pKeyLed, "ThrustMotorControlFSM::m_pKeyLed", __FILE__, __LINE__);
    m_pThurstMotorStatus = std::make_unique<rb::FilteredEvtStateChangeReport>(m_pEventReport, EV_THRUST_PUMP_STATUS_ON);
    zel::assert::assertNotNull(m_pThurstMotorStatus.get(), "ThrustMotorControlFSM::m_pThurstMotorStatus", __FILE__,
                               __LINE__);

    m_states[kRoot] = std::make_unique<ThrustMotorRootState>(*this);
    m_states[kOff] = std::make_unique<ThrustMotorOffState>(*this);
    m_states[kWait] = std::make_unique<ThrustMotorWaitForDelayedStartState>(*this);
    m_states[kStartup] = std::make_unique<ThrustMotorStartupState>(*this);
    m_states[kOn] = std::make_unique<ThrustMotorOnState>(*this);
    m_states[kError] = std::make_unique<ThrustMotorErrorState>(*this);
    m_states[kEmergency] = std::make_unique<ThrustMotorEmergencyState>(*this);
    m_states[kUnload] = std::make_unique<ThrustMotorUnloadPumpState>(*this);
    for (auto& state : m_states) {
        state->setup();
    }
    m_fsm.changeState(offState());

    m_pEventService->addEventHandler(this);
    m_pEventService->subscribe(&m_subscription);
}

ThrustMotorControlFSM::~ThrustMotorControlFSM()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(this);
}

ZelStopWatch ThrustMotorControlFSM::makeWatch() const
{
    return m_ticks != nullptr ? ZelStopWatch(m_ticks) : ZelStopWatch();
}

void ThrustMotorControlFSM::cycle()
{
    root()->onCycle();
}

void ThrustMotorControlFSM::start(std::int32_t startTimeoutMs)
{
    if (startTimeoutMs > 0) {
        m_startSupervisionWatch.startWithTimeout(startTimeoutMs, true);
    }
    root()->onStart();
}

void ThrustMotorControlFSM::stop()
{
    root()->onStop();
}

void ThrustMotorControlFSM::emergencyStop()
{
    root()->onEmergencyStop();
}

void ThrustMotorControlFSM::handle(const rb::motorcontrol::EvTurnOffThrustMotor&)
{
    stop();
}

void ThrustMotorControlFSM::subscribeItems(const ProcessIdent& process)
{
    m_db.subscribe(thrustItem(DBI_THRUST_MOTOR_SELFHOLDING_TIMER), process, false, true);
    m_pMotorStatusBarMail->send(kMotorNumber, 0);
}

void ThrustMotorControlFSM::onItemChanged(const DbParamOrder& order)
{
    if (order.getDataBaseIdent().id == DBI_THRUST_MOTOR_SELFHOLDING_TIMER) {
        m_selfHoldingTimeMs = order.getLong() * 1000;
    }
}

void ThrustMotorControlFSM::setThrustPump(bool on)
{
    m_db.setBool(thrustItem(DBI_OUT_R_THRUST_PUMP), on);
    sendStatus(m_errorFlag ? 3 : 0);
}

void ThrustMotorControlFSM::stopMotor()
{
    m_db.setBool(thrustItem(DBI_THRUST_MOTOR_RUNNING), false);
    m_db.setBool(thrustItem(DBI_ALL_MOTORS_STARTED, kMotorNumber), false);
    m_runTimeWatch.stop();
    m_pWarningBeacon->release(kMotorNumber);
    setThrustPump(false);
    m_pKeyLed->ledOff(m_startKey);
    m_startStage = 0;
    if (m_keepAuxValve == 0) {
        m_pAuxValve->release(kAuxValveUser);
    }
}

void ThrustMotorControlFSM::setRunning()
{
    m_db.setBool(thrustItem(DBI_THRUST_MOTOR_RUNNING), true);
    m_db.setBool(thrustItem(DBI_ALL_MOTORS_STARTED, kMotorNumber), true);
    m_runTimeWatch.start(false);
}

bool ThrustMotorControlFSM::contactorReplies()
{
    bool ok = false;
    return m_db.getBool(thrustItem(DBI_INP_V_THRUST_PUMP_CONTACTOR), ok) && ok;
}
