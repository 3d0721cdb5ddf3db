#include "MotorControlFSM/LubeMotorControlFSM.h"

#include "LubeMotorStates.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/DebugInfo.h"

LubeMotorControlFSM::LubeMotorControlFSM(const Inputs& inputs)
    : MotorControlMachine("LubeMotorControlFSM", inputs, EV_LUBE_PUMP_STATUS_ON, inputs.ticks),
      m_pAuxValve(inputs.auxValve),
      m_auxValveMode(inputs.auxValveMode),
      m_electricPump(inputs.electricPump),
      m_hydraulicMotor(inputs.hydraulicMotor),
      m_lowTemperatureSystem(inputs.lowTemperatureSystem),
      m_selfHoldingWatch(makeWatch())
{
    check(m_pAuxValve, "::m_pAuxValve");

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
    run(offState());
}

void LubeMotorControlFSM::subscribeItems(const ProcessIdent& process)
{
    m_db.subscribe(ownItem(DBI_INP_V_LUBE_OIL_FLOW), process, false, true);
    m_db.subscribe(ownItem(DBI_LUBE_MOTOR_SELFHOLDING_TIMER), process, false, true);
    m_db.subscribe(ownItem(DBI_INP_V_HIGH_VOLTAGE_QUOR4), process, false, true);
    sendStatus(kMotorOff);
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
    const float temperature = m_db.getFloat(ownItem(DBI_INP_V_LUBE_OIL_TEMP), ok);
    const float limit = m_db.getFloat(ownItem(DBI_DRI_LUBE_LOW_TEMP_LIMIT), ok);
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
        m_db.setBool(ownItem(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4), on);
        sendStatus(on ? kMotorRunning : kMotorOff);
        if (m_auxValveMode == 0 || m_auxValveMode == 1) {
            if (on) {
                m_pAuxValve->request(kAuxValveUser);
            } else {
                m_pAuxValve->release(kAuxValveUser);
            }
        }
    } else if (m_electricPump) {
        m_db.setBool(ownItem(DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4), on);
        sendStatus(on ? kMotorRunning : kMotorOff);
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, on ? 1 : 0);
    }
    if (m_errorFlag) {
        sendStatus(kMotorError);
    }
}

void LubeMotorControlFSM::stopMotor()
{
    setRunningItems(DBI_LUBE_MOTOR_RUNNING, false);
    setLubeOutputs(false);
    m_pKeyLed->ledOff(m_startKey);
    m_startRequested = false;
}

void LubeMotorControlFSM::setRunning()
{
    setRunningItems(DBI_LUBE_MOTOR_RUNNING, true);
}
