/*
 * Holds the outputs, timers and state objects of the thrust motor machine. The states decide when
 * to switch and call back into this class to write the pump output, the running items, the key
 * light and the status. The error flag is shared between them and decides which status goes out
 * with each pump write.
 */
#include "MotorControlFSM/ThrustMotorControlFSM.h"

#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ThrustMotorStates.h"

ThrustMotorControlFSM::ThrustMotorControlFSM(const Inputs& inputs)
    : MotorControlMachine("ThrustMotorControlFSM", inputs, EV_THRUST_PUMP_STATUS_ON, inputs.ticks),
      StagedMotorStart(inputs.delayedStartTimeMs),
      m_pAuxValve(inputs.auxValve),
      m_pWarningBeacon(inputs.warningBeacon),
      m_keepAuxValve(inputs.keepAuxValve),
      m_unloadTimeMs(inputs.unloadTimeMs),
      m_startSupervisionWatch(makeWatch()),
      m_delayedStartWatch(makeWatch())
{
    m_selfHoldingTimeMs = 5000; // until the item tells otherwise
    check(m_pWarningBeacon, "::m_pWarningBeacon");
    check(m_pAuxValve, "::m_pAuxValve");

    // Created in full before the first setup(), because states refer to one another, as the root
    // does to Off. The Off entry uses the beacon and the valve, hence the checks above.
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
    run(offState());
}

void ThrustMotorControlFSM::subscribeItems(const ProcessIdent& process)
{
    m_db.subscribe(ownItem(DBI_THRUST_MOTOR_SELFHOLDING_TIMER), process, false, true);
    sendStatus(kMotorOff);
}

void ThrustMotorControlFSM::onItemChanged(const DbParamOrder& order)
{
    if (order.getDataBaseIdent().id == DBI_THRUST_MOTOR_SELFHOLDING_TIMER) {
        // The item is in seconds: a value of 5 gives 5000 ms. Startup reads the time on entry.
        m_selfHoldingTimeMs = order.getLong() * 1000;
    }
}

void ThrustMotorControlFSM::setThrustPump(bool on)
{
    m_db.setBool(ownItem(DBI_OUT_R_THRUST_PUMP), on);
    // Even switching on sends Off or Error, never Running; that status comes from the cycle of the
    // On state. A caller that wants Error shown must set the flag before this call.
    sendStatus(m_errorFlag ? kMotorError : kMotorOff);
}

void ThrustMotorControlFSM::stopMotor()
{
    setRunningItems(DBI_THRUST_MOTOR_RUNNING, false);
    m_pWarningBeacon->release(kMotorNumber);
    setThrustPump(false);
    m_pKeyLed->ledOff(m_startKey);
    m_startStage = 0;
    // With a nonzero setting the valve request outlives the stop; the unload state drops it
    // through releaseAll().
    if (m_keepAuxValve == 0) {
        m_pAuxValve->release(kAuxValveUser);
    }
}

void ThrustMotorControlFSM::setRunning()
{
    setRunningItems(DBI_THRUST_MOTOR_RUNNING, true);
}

bool ThrustMotorControlFSM::contactorReplies()
{
    bool ok = false;
    // The read runs before ok is tested, so a failed read counts as no reply.
    return m_db.getBool(ownItem(DBI_INP_V_THRUST_PUMP_CONTACTOR), ok) && ok;
}
