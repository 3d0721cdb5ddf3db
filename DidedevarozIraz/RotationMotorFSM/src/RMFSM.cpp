/*
 * Holds the machine that passes operator calls to its active state, and the database, event and
 * logging helpers the states work with. Calls enter at the root state and move down by RMState's
 * forwarding defaults until a state overrides the operation. buildRotationMotorFsm constructs the
 * machine, fills the state table and hands it to setStates, which links the states and enters
 * kPowerOff. Operations that go through the root need setStates first, because root() dereferences
 * the table; the parameter calls need just the constructor.
 */
#include "RotationMotorFSM/RMFSM.h"

#include "Base/eventreport/EventReporting.h"
#include "RBInterface/RigDataPointIds.h"
#include "RMStates.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::application::rotmotor {

// Suits a state directly below the root without sub-states. A state nested elsewhere or with an
// initial sub-state overrides it, as the automatic make-up states do.
void RMState::link()
{
    linkTo(m_fsm.state(Fsm::kRoot), nullptr);
}

// This default and the ones below hand the same member function on, and the call through the
// pointer stays virtual, so the sub-state's override is reached. An override ends the descent
// unless it forwards itself. An emergency stop during the automatic ramp, for example, passes
// through kAutoMakeUpStart and is handled in RMAutoMakeUpRampState.
void RMState::emergencyStopActivated()
{
    forward(&RMState::emergencyStopActivated);
}

void RMState::changeTorque(bool decrease)
{
    forward(&RMState::changeTorque, decrease);
}

void RMState::supervise()
{
    forward(&RMState::supervise);
}

void RMState::restoreRPM()
{
    forward(&RMState::restoreRPM);
}

void RMState::changeRPM(double newRpm, double rampTime)
{
    forward(&RMState::changeRPM, newRpm, rampTime);
}

void RMState::stepRPM(int direction)
{
    forward(&RMState::stepRPM, direction);
}

void RMState::execute()
{
    forward(&RMState::execute);
}

void RMState::stopRotationMotor(int kind)
{
    forward(&RMState::stopRotationMotor, kind);
}

void RMState::startRotationMotor(int mode)
{
    forward(&RMState::startRotationMotor, mode);
}

void RMState::superviseDriveMotor()
{
    IDiagnostics& diagnostics = m_fsm.diagnostics();
    // Either permission alone keeps the rotation going: a motor that is not running but still held
    // on causes no stop. The second check is asked just when the first one fails.
    if (!diagnostics.checkRotation1() && !diagnostics.checkRotationOnce1()) {
        m_fsm.changeState(Fsm::kEmergencyStop);
    }
}

RMFSM::RMFSM(const Inputs& inputs)
    : m_pDrive(inputs.drive),
      m_pThrust(inputs.thrust),
      m_pTorqueParameters(inputs.torqueParameters),
      m_pGearControl(inputs.gearControl),
      m_pDiagnostics(inputs.diagnostics),
      m_pPowerManagement(inputs.powerManagement),
      m_pJogInput(inputs.jogInput),
      m_pEventService(inputs.eventService),
      m_pEventReport(inputs.eventReport),
      m_pDebugLogger(inputs.debugLogger),
      m_pRotationDirection(inputs.rotationDirection),
      m_cycleTimeMs(inputs.cycleTimeMs),
      m_ticks(inputs.ticks)
{
    zel::assert::assertNotNull(m_pDiagnostics, "RMFSM::m_pDiagnostics", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pRotationDirection, "RMFSM::m_pRotationDirection", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pGearControl, "RMFSM::m_pGearControl", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pPowerManagement, "RMFSM::m_pPowerManagement", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pThrust, "RMFSM::m_pThrust", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTorqueParameters, "RMFSM::pTorqueParameters", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pJogInput, "RMFSM::m_pJogInputManager", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventService, "RMFSM::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "RMFSM::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDebugLogger, "RMFSM::m_pDebugLogger", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDrive, "RMFSM::m_pDrive", __FILE__, __LINE__);
    // Built after the assertions because it receives four of the pointers they check. The
    // quick-stop ramp time is not kept in the machine itself; the states get it from the
    // parameters.
    m_pParameters = std::make_unique<RotationParameters>(m_pTorqueParameters, m_pRotationDirection, m_pGearControl,
                                                         m_pEventService, inputs.quickStopRampTime);
    // Entered last, since from here on events can reach the handlers. The entry is also the last
    // declared member, so it is destroyed before the other members.
    m_eventEntry.enter(m_pEventService, this);
}

void RMFSM::setStates(std::unique_ptr<RMState> states[kStateCount], std::unique_ptr<IRMSpecificOperations> operations)
{
    // The whole table is filled before the first setup, because a state's link looks up other
    // states by index. kAutoMakeUpStart, for one, needs kAutoMakeUpRamp, which comes later in the
    // link order. The caller's array is left with null pointers.
    for (int i = 0; i < kStateCount; ++i) {
        m_states[i] = std::move(states[i]);
    }
    m_pOperations = std::move(operations);
    // Names each index of StateIndex once. A new state needs an entry here as well as in the enum
    // and in buildRotationMotorFsm, otherwise it is never set up.
    const StateIndex linkOrder[] = {
        kRoot,          kPowerOff,         kPowerOn,       kIdle,           kNormalStart,         kNormalStop,
        kQuickStop,     kThreadingStart,   kUnThreadingStart, kThreadingStop, kMakeUpStop,        kMakeUpTorqueOvershootStop,
        kMakeUpStart,   kBreakOutStart,    kBreakOutStop,  kEmergencyStop,  kTorqueEmergencyStop, kAutoMakeUpStart,
        kAutoMakeUpRamp, kAutoMakeUpHold,  kTorqueRampDown, kPipePickingStart,
    };
    for (StateIndex index : linkOrder) {
        m_states[index]->setup();
    }
    // Comes last, when the operations are in place and the states are linked, so that an entered
    // state can use both.
    changeState(kPowerOff);
}

void RMFSM::execute()
{
    root().execute();
    root().supervise();
}

void RMFSM::togglePower()
{
    // Power up needs both a stopped system and the permission. Otherwise the call counts as power
    // down, so a refused power up also clears the flag and ends in kPowerOff or kEmergencyStop.
    if (!m_rotationSystemStarted && m_pDiagnostics->checkLeversAndDriveStart()) {
        m_rotationSystemStarted = true;
        changeState(kPowerOn);
        return;
    }
    m_rotationSystemStarted = false;
    // A drive that is already stopped can go straight to power off; one that is not goes through
    // the emergency stop first.
    changeState(m_pDiagnostics->driveIsSecondInputClear() ? kPowerOff : kEmergencyStop);
}

void RMFSM::reportEvent(std::int32_t number)
{
    m_pEventReport->report(number, zel::eventreport::EventReporting::reportingIdent());
}

std::int32_t RMFSM::getSelfHoldingTime()
{
    // The item counts seconds: 5 gives 5 * 1000 + 1000 = 6000 ms.
    return readLong(DBI_DRIVE_MOTOR_SELFHOLDING_TIMER) * 1000 + 1000;
}

void RMFSM::handle(const rb::motorcontrol::EvRotationSystemStarted&)
{
    // The handlers change just the flag and leave the state alone. togglePower reads the same
    // flag, so after a stopped event the next toggle is treated as a power up.
    m_rotationSystemStarted = true;
}

void RMFSM::handle(const rb::motorcontrol::EvRotationSystemStopped&)
{
    m_rotationSystemStarted = false;
}

void RMFSM::publish(zel::events::Event* event)
{
    // The intrusive pointer takes over the raw event. Callers pass a freshly created one and must
    // not delete it.
    m_pEventService->publish(boost::intrusive_ptr<zel::events::Event>(event));
}

void RMFSM::setTimeCounter(bool on)
{
    writeBool(DBI_OUT_R_TIME_COUNTER_QUOR4, on);
}

float RMFSM::readFloat(std::int32_t itemId)
{
    bool ok = false;
    return m_db.getFloat(DataBaseIdent::own(itemId), ok);
}

void RMFSM::writeFloat(std::int32_t itemId, double value)
{
    m_db.setFloat(DataBaseIdent::own(itemId), value);
}

void RMFSM::writeBool(std::int32_t itemId, bool value)
{
    m_db.setBool(DataBaseIdent::own(itemId), value);
}

std::int32_t RMFSM::readLong(std::int32_t itemId)
{
    bool ok = false;
    return m_db.getLong(DataBaseIdent::own(itemId), ok);
}

void RMFSM::writeLong(std::int32_t itemId, std::int32_t value)
{
    m_db.setLong(DataBaseIdent::own(itemId), value);
}

void RMFSM::trackMakeUpPeak()
{
    const float actual = readFloat(DBI_DRI_ACTUAL_TORQUE);
    // The stored peak only rises here; the start of a make-up sets it back to 0. With 800 stored,
    // an actual torque of 790 writes nothing and 820 replaces it.
    if (readFloat(DBI_MAX_MAKEUP_TORQUE_ACHIEVED) < actual) {
        writeFloat(DBI_MAX_MAKEUP_TORQUE_ACHIEVED, actual);
    }
}

void RMFSM::clearAutoMakeUp()
{
    // Clears the two items and not m_autoMakeUpActive, which falls when a make-up stop state is
    // left or on an emergency stop in a sub-state.
    writeBool(DBI_REMOTE_OUT_FK11, false);
    writeBool(DBI_GUI_AUTOMAKEUP_ON, false);
}

ZelStopWatch RMFSM::makeWatch() const
{
    return ZelStopWatch(m_ticks);
}

std::unique_ptr<RMFSM> buildRotationMotorFsm(IMotorStatusBarMail*, const RMFSM::Inputs& inputs)
{
    // Must come before the operations are built: the constructor asserts that gearControl is not
    // null, and the operations dereference it.
    auto fsm = std::make_unique<RMFSM>(inputs);
    // The states and operations keep working on this object after the return, since moving the
    // unique_ptr does not move the machine.
    RMFSM& m = *fsm;
    auto operations = std::make_unique<RMSpecificOperationsHydraulic>(m, *inputs.gearControl);
    std::unique_ptr<RMState> states[RMFSM::kStateCount];
    states[RMFSM::kRoot] = std::make_unique<RMRootState>(m);
    states[RMFSM::kPowerOff] = std::make_unique<RMPowerOffMainState>(m);
    states[RMFSM::kPowerOn] = std::make_unique<RMPowerOnMainState>(m);
    states[RMFSM::kIdle] = std::make_unique<RMIdleMainState>(m);
    states[RMFSM::kNormalStart] = std::make_unique<RMNormalStartMainState>(m);
    states[RMFSM::kNormalStop] = std::make_unique<RMNormalStopMainState>(m);
    states[RMFSM::kQuickStop] = std::make_unique<RMQuickStopMainState>(m);
    states[RMFSM::kPipePickingStart] = std::make_unique<RMPipePickingStartMainState>(m);
    states[RMFSM::kThreadingStart] = std::make_unique<RMThreadingStartMainState>(m);
    states[RMFSM::kUnThreadingStart] = std::make_unique<RMUnThreadingStartMainState>(m);
    states[RMFSM::kThreadingStop] = std::make_unique<RMThreadingStopMainState>(m);
    states[RMFSM::kMakeUpStop] = std::make_unique<RMMakeUpStopMainState>(m);
    states[RMFSM::kMakeUpTorqueOvershootStop] = std::make_unique<RMMakeUpTorqueOvershootStopState>(m);
    states[RMFSM::kMakeUpStart] = std::make_unique<RMMakeUpStartMainState>(m);
    states[RMFSM::kAutoMakeUpStart] = std::make_unique<RMAutoMakeUpStartMainState>(m);
    states[RMFSM::kBreakOutStart] = std::make_unique<RMBreakOutStartMainState>(m);
    states[RMFSM::kBreakOutStop] = std::make_unique<RMBreakOutStopMainState>(m);
    states[RMFSM::kAutoMakeUpRamp] = std::make_unique<RMAutoMakeUpRampState>(m);
    states[RMFSM::kAutoMakeUpHold] = std::make_unique<RMAutoMakeUpHoldState>(m);
    states[RMFSM::kTorqueRampDown] = std::make_unique<RMTorqueRampDownMainState>(m);
    states[RMFSM::kEmergencyStop] = std::make_unique<RMEmergencyStopMainState>(m);
    states[RMFSM::kTorqueEmergencyStop] = std::make_unique<RMTorqueEmergencyStopMainState>(m);
    // The slots are filled by index, so the creation order above is free, but an empty slot would
    // be dereferenced in setStates.
    m.setStates(states, std::move(operations));
    return fsm;
}

} // namespace rb::application::rotmotor
