#include "MotorControlFSM/LubeMotorControlFSM.h"

#include "LubeMotorStates.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace {

DataBaseIdent lubeItem(std::int32_t id, std::int32_t element = 0)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, element);
}

} // namespace

LubeMotorControlFSM::LubeMotorControlFSM(IMotorStatusBarMail* statusBar, IDiagnostics* diagnostics,
                                         rb::IEventReport* eventReport, rb::motorcontrol::IAuxValve* auxValve,
                                         zel::events::IEventService* eventService,
                                         ruDedu::tools::IDebugLogger* debugLogger, std::int32_t auxValveMode,
                                         bool electricPump, bool hydraulicMotor, bool lowTemperatureSystem,
                                         std::int32_t startKey, IMotorKeyLed* keyLed, ZelStopWatch::TickSource ticks)
    : m_pMotorStatusBarMail(statusBar), m_pDiagnostics(diagnostics), m_pEventReport(eventReport),
      m_pAuxValve(auxValve), m_pEventService(eventService), m_auxValveMode(auxValveMode),
      m_electricPump(electricPump), m_hydraulicMotor(hydraulicMotor), m_lowTemperatureSystem(lowTemperatureSystem),
      m_startKey(startKey), m_pKeyLed(keyLed), m_flow(false), m_ticks(ticks), m_selfHoldingWatch(makeWatch()),
      m_runTimeWatch(makeWatch()), m_selfHoldingTimeMs(0), m_highVoltage(false), m_errorFlag(false),
      m_startRequested(false), m_pDebugLogger(debugLogger)
{
    zel::assert::assertNotNull(m_pMotorStatusBarMail, "LubeMotorControlFSM::m_pMotorStatusBarMail", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pDiagnostics, "LubeMotorControlFSM::m_pDiagnostics", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "LubeMotorControlFSM::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pAuxValve, "LubeMotorControlFSM::m_pAuxValve", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDebugLogger, "LubeMotorControlFSM::m_pDebugLogger", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventService, "LubeMotorControlFSM::pEventService", __FILE__, __LINE__);
    m_pLubeMotorStatus = std::make_unique<rb::FilteredEvtStateChangeReport>(m_pEventReport, EV_LUBE_PUMP_STATUS_ON);
    zel::assert::assertNotNull(m_pLubeMotorStatus.get(), "LubeMotorControlFSM::m_pLubeMotorStatus", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pKeyLed, "LubeMotorControlFSM::m_pKeyLed", __FILE__, __LINE__);

    m_states[kRoot] = std::make_unique<LubeMotorRootState>(*this);
    m_states[kOff] = std::make_unique<LubeMotorOffState>(*this);
    m_states[kStartup] = std::make_unique<LubeMotorStartupState>(*this);
    m_states[kOn] = std::make_unique<LubeMotorOnState>(*this);
    m_states[kEmergency] = std::make_unique<LubeMotorEmergencyState>(*this);
    m_states[kError] = std::make_unique<LubeMotorErrorState>(*this);
    m_states[kErrorRampDown] = std::make_unique<LubeMotorErrorRampDownState>(*this);
    m_states[kErrorOff] = std::make_unique<LubeMotorErrorOffState>(*this);
    for (auto& state : m_states) {
        state->setup();
    }
    m_fsm.changeState(offState());

    m_pEventService->addEventHandler(this);
    m_pEventService->subscribe(&m_subscription);
}

LubeMotorControlFSM::~LubeMotorControlFSM()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(this);
}

ZelStopWatch LubeMotorControlFSM::makeWatch() const
{
    return m_ticks != nullptr ? ZelStopWatch(m_ticks) : ZelStopWatch();
}

void LubeMotorControlFSM::cycle()
{
    root()->onCycle();
}

void LubeMotorControlFSM::start(std::int32_t startTimeoutMs)
{
    if (startTimeoutMs > 0) {
        m_selfHoldingWatch.startWithTimeout(startTimeoutMs, true);
    }
    root()->onStart();
}

void LubeMotorControlFSM::stop()
{
    root()->onStop();
}

void LubeMotorControlFSM::emergencyStop()
{
    root()->onEmergencyStop();
}

void LubeMotorControlFSM::handle(const rb::motorcontrol::EvTurnOffLubeMotor&)
{
    stop();
}

void LubeMotorControlFSM::subscribeItems(const ProcessIdent& process)
{
    m_db.subscribe(lubeItem(DBI_INP_V_LUBE_OIL_FLOW), process, false, true);
    m_db.subscribe(lubeItem(DBI_LUBE_MOTOR_SELFHOLDING_TIMER), process, false, true);
    m_db.subscribe(lubeItem(DBI_INP_V_HIGH_VOLTAGE_QUOR4), process, false, true);
    sendStatus(0);
}

void LubeMotorControlFSM::onItemChanged(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == DBI_INP_V_LUBE_OIL_FLOW) {
        m_flow = order.getBool();
    } else if (id == DBI_LUBE_MOTOR_SELFHOLDING_TIMER) {
        m_selfHoldingTimeMs = order.getLong() * 1000;
    } else if (id == DBI_INP_V_HIGH_VOLTAGE_QUOR4) {
        m_highVoltage = order.getBool();
    }
}

bool LubeMotorControlFSM::isOilTooColdToStart()
{
    if (!m_lowTemperatureSystem) {
        return false;
    }
    bool ok = false;
    const float temperature = m_db.getFloat(lubeItem(DBI_INP_V_LUBE_OIL_TEMP), ok);
    const float limit = m_db.getFloat(lubeItem(DBI_DRI_LUBE_LOW_TEMP_LIMIT), ok);
    return temperature < limit;
}

// Cold oil only keeps the lubrication from being switched on: switching
// it off is never held back.
void LubeMotorControlFSM::setLubeOutputs(bool on)
{
    if (on && isOilTooColdToStart()) {
        return;
    }
    if (m_hydraulicMotor) {
        m_db.setBool(lubeItem(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4), on);
        sendStatus(on ? 1 : 0);
        if (m_auxValveMode == 0 || m_auxValveMode == 1) {
            if (on) {
                m_pAuxValve->request(kAuxValveUser);
            } else {
                m_pAuxValve->release(kAuxValveUser);
            }
        }
    } else if (m_electricPump) {
        m_db.setBool(lubeItem(DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4), on);
        sendStatus(on ? 1 : 0);
    } else {
        ZEL_REPORT_ASSERT_VALUE(on ? 1 : 0);
    }
    if (m_errorFlag) {
        sendStatus(3);
    }
}

void LubeMotorControlFSM::stopMotor()
{
    m_db.setBool(lubeItem(DBI_LUBE_MOTOR_RUNNING), false);
    m_db.setBool(lubeItem(DBI_ALL_MOTORS_STARTED, kMotorNumber), false);
    m_runTimeWatch.stop();
    setLubeOutputs(false);
    m_pKeyLed->ledOff(m_startKey);
    m_startRequested = false;
}

void LubeMotorControlFSM::setRunning()
{
    m_db.setBool(lubeItem(DBI_LUBE_MOTOR_RUNNING), true);
    m_db.setBool(lubeItem(DBI_ALL_MOTORS_STARTED, kMotorNumber), true);
    m_runTimeWatch.start(false);
}
