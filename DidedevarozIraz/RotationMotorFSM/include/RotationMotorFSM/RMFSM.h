// rb::application::rotmotor::RMFSM: the rotation motor of the drill string.
// It powers the hydraulic rotation drive up and down, starts and stops the
// rotation for drilling, threading and unthreading, pipe picking, make-up
// and break-out, ramps speed and torque, steps the speed and the torque
// limit for the operator, and stops the rotation on an emergency stop or a
// lost drive motor.
//
//     PowerOff --togglePower, start allowed--> PowerOn
//         --rotation system started and drive operation enabled--> Idle
//         (back to PowerOff when the power-on time runs out)
//     Idle --startRotationMotor (mode 0..6), rotation allowed-->
//         0 NormalStart, 1 MakeUpStart, 2 AutoMakeUpStart (Ramp, Hold),
//         3 BreakOutStart, 4 ThreadingStart, 5 UnThreadingStart,
//         6 PipePickingStart
//     NormalStart --stop 2--> QuickStop, --stop 1--> TorqueRampDown,
//         --other stop, lost permission or EvStopDrilling--> NormalStop
//     the stop states --rotation stopped--> Idle
//     running states --emergency stop--> EmergencyStop (TorqueEmergencyStop
//         from the torque ramp-down, make-up and break-out states)
//         --quick-stop ramp time--> PowerOff
//     supervised states --drive motor neither running nor held on-->
//         EmergencyStop
//
// Every operation travels down the active states; execute runs the cycle,
// then the supervision. Drill context thread only; the stop watches run on
// the given tick source (the OS tick when none). The states log through the
// debug logger; the progress of make-up and break-out is published as
// rb::EvMakeupProgress and rb::EvBreakInProgress.
//
// The permissions asked of the diagnostics (IDiagnostics names them):
// power up checkLeversAndDriveStart (the power is on once the drive is
// operation-enabled and driveIsRunning), start isSecondaryConditionMet,
// drilling checkDrillContinue, pipe picking checkWrenchesAndGear,
// threading and unthreading checkGearAndRunningOnce1 and 2, make-up and
// break-out checkMakeBreak1 and 2, the drive motor running and held on
// checkRotation1 and checkRotationOnce1 (while idle driveIsRunning, without
// the lube veto), the rotation and the drive stopped
// driveIsFirstInputClear and driveIsSecondInputClear, the rotation-active
// flag setFlag.
#ifndef ROTATIONMOTORFSM_RMFSM_H
#define ROTATIONMOTORFSM_RMFSM_H

#include <cstdint>
#include <memory>

#include <boost/mpl/vector.hpp>

#include "Diagnostics/IDiagnostics.h"
#include "DrillControl/IRotationDirection.h"
#include "DrillControl/IThrust.h"
#include "Gearbox/IGearControl.h"
#include "HydDrive/IGeneralDrive.h"
#include "Hw/ZelStopWatch.h"
#include "QuorSystem/IEventReport.h"
#include "QuorSystem/MotorControlEvents.h"
#include "RotationMotorFSM/IPowerManagement.h"
#include "RotationMotorFSM/IRotationJogInput.h"
#include "DrillControl/ITorqueParameters.h"
#include "RotationMotorFSM/RotationParameters.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelMachineState.h"
#include "ZelBasic/ZelState.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/EventHandler.h"

class IMotorStatusBarMail;

namespace rb::application::rotmotor {

class RMFSM;

// What depends on the kind of rotation drive.
class IRMSpecificOperations {
public:
    virtual ~IRMSpecificOperations() = default;
    virtual void updateMaxMakeUpTorque() = 0;
    virtual void jogThreading(double& leverValue, double& spare) = 0;
    virtual void jogUnThreading(double& leverValue, double& spare, bool& spareFlag) = 0;
    virtual void stopOilFlow() = 0;
    virtual void monitorTorqueRampDown(bool& pressureRampStarted) = 0;
};

// A state of the rotation motor. Every operation from
// emergencyStopActivated on goes to the active sub-state unless the state
// handles it.
class RMState : public ZelMachineState<RMFSM> {
public:
    using ZelMachineState::ZelMachineState;

    // Parent and initial sub-state: the root state as parent, none by
    // default.
    void link() override;
    virtual void emergencyStopActivated();
    virtual void changeTorque(bool decrease);
    virtual void supervise();
    virtual void restoreRPM();
    virtual void changeRPM(double newRpm, double rampTime);
    virtual void stepRPM(int direction);
    virtual void execute();
    virtual void stopRotationMotor(int kind);
    virtual void startRotationMotor(int mode);

protected:
    // The run supervision: the drive motor neither running ok nor held on
    // gives the emergency stop.
    void superviseDriveMotor();
};

using RMFSMEvents =
    boost::mpl::vector<rb::motorcontrol::EvRotationSystemStarted, rb::motorcontrol::EvRotationSystemStopped>;

class RMFSM : public zel::events::EventHandler<RMFSMEvents> {
public:
    enum StateIndex {
        kRoot,
        kPowerOff,
        kPowerOn,
        kIdle,
        kNormalStart,
        kNormalStop,
        kQuickStop,
        kPipePickingStart,
        kThreadingStart,
        kUnThreadingStart,
        kThreadingStop,
        kMakeUpStop,
        kMakeUpTorqueOvershootStop,
        kMakeUpStart,
        kAutoMakeUpStart,
        kBreakOutStart,
        kBreakOutStop,
        kAutoMakeUpRamp,
        kAutoMakeUpHold,
        kTorqueRampDown,
        kEmergencyStop,
        kTorqueEmergencyStop,
        kStateCount
    };

    // The collaborators, in the order of the drill context's build. None is
    // owned.
    struct Inputs {
        IGeneralDrive* drive = nullptr;
        rb::drillControl::IThrust* thrust = nullptr;
        rb::drillControl::ITorqueParameters* torqueParameters = nullptr;
        rb::gearbox::IGearControl* gearControl = nullptr;
        IDiagnostics* diagnostics = nullptr;
        IPowerManagement* powerManagement = nullptr;
        IRotationJogInput* jogInput = nullptr;
        zel::events::IEventService* eventService = nullptr;
        rb::IEventReport* eventReport = nullptr;
        ruDedu::tools::IDebugLogger* debugLogger = nullptr;
        rb::drillControl::IRotationDirection* rotationDirection = nullptr;
        double quickStopRampTime = 0.0;
        // The sync cycle of group 0.
        std::int32_t cycleTimeMs = 0;
        // The stop watches' ticks; null for the system's.
        ZelStopWatch::TickSource ticks = nullptr;
    };

    // The collaborators must not be null (zel::assert::AssertNotNullFailure
    // naming the member).
    explicit RMFSM(const Inputs& inputs);
    ~RMFSM() override = default;
    RMFSM(const RMFSM&) = delete;
    RMFSM& operator=(const RMFSM&) = delete;

    // Takes the states (indexed by StateIndex) and the drive-specific
    // operations, links the states and enters RMPowerOffMainState.
    void setStates(std::unique_ptr<RMState> states[kStateCount], std::unique_ptr<IRMSpecificOperations> operations);

    void startRotationMotor(int mode) { root().startRotationMotor(mode); }
    void stopRotationMotor(int kind) { root().stopRotationMotor(kind); }
    // Direction 0 up, 1 down.
    void stepRPM(int direction) { root().stepRPM(direction); }
    void changeRPM(double newRpm, double rampTime) { root().changeRPM(newRpm, rampTime); }
    void restoreRPM() { root().restoreRPM(); }
    void changeTorque(bool decrease) { root().changeTorque(decrease); }
    void emergencyStopActivated() { root().emergencyStopActivated(); }
    void execute();
    void togglePower();
    void reportEvent(std::int32_t number);
    void onItemChanged(const DbParamOrder& order) { m_pParameters->onItemChanged(order); }
    void subscribeItems(const ProcessIdent& process) { m_pParameters->subscribeItems(process); }

    bool isRotationSystemStarted() const { return m_rotationSystemStarted; }
    bool isAutoMakeUpActive() const { return m_autoMakeUpActive; }
    bool isRotationMotorRunning() const { return m_pParameters->isRotationMotorRunning(); }
    bool isTorqueRampDownActive() const { return m_torqueRampDownActive; }
    // The power-on time in ms: the self-holding time of the drive motor
    // plus one second.
    std::int32_t getSelfHoldingTime();

    void handle(const rb::motorcontrol::EvRotationSystemStarted& event) override;
    void handle(const rb::motorcontrol::EvRotationSystemStopped& event) override;

    ZelState* getCurrentState() const { return m_fsm.getCurrentState(); }
    RMState* state(StateIndex index) const { return m_states[index].get(); }

    // For the states.
    void changeState(StateIndex target) { m_fsm.changeState(m_states[target].get()); }
    RotationParameters& parameters() { return *m_pParameters; }
    IGeneralDrive& drive() { return *m_pDrive; }
    IDiagnostics& diagnostics() { return *m_pDiagnostics; }
    rb::gearbox::IGearControl& gearControl() { return *m_pGearControl; }
    IPowerManagement& powerManagement() { return *m_pPowerManagement; }
    IRotationJogInput& jogInput() { return *m_pJogInput; }
    zel::events::IEventService& eventService() { return *m_pEventService; }
    ruDedu::tools::IDebugLogger& debugLogger() { return *m_pDebugLogger; }
    IRMSpecificOperations& operations() { return *m_pOperations; }
    void publish(zel::events::Event* event);
    void setTimeCounter(bool on);
    float readFloat(std::int32_t itemId);
    void writeFloat(std::int32_t itemId, double value);
    void writeBool(std::int32_t itemId, bool value);
    std::int32_t readLong(std::int32_t itemId);
    void writeLong(std::int32_t itemId, std::int32_t value);
    // The peak of the running make-up follows the actual torque.
    void trackMakeUpPeak();
    // DBI_REMOTE_OUT_FK11 and DBI_GUI_AUTOMAKEUP_ON off.
    void clearAutoMakeUp();
    void setAutoMakeUpActive(bool active) { m_autoMakeUpActive = active; }
    void setMakeUpCompleted(bool completed) { m_makeUpCompleted = completed; }
    bool isMakeUpCompleted() const { return m_makeUpCompleted; }
    void setTorqueRampDownActive(bool active) { m_torqueRampDownActive = active; }
    double getSpeedSetPoint() const { return m_speedSetPoint; }
    void setSpeedSetPoint(double rpm) { m_speedSetPoint = rpm; }
    double getRememberedSpeed() const { return m_rememberedSpeed; }
    void setRememberedSpeed(double rpm) { m_rememberedSpeed = rpm; }
    double getCycleTimeSeconds() const { return m_cycleTimeMs / 1000.0; }
    ZelStopWatch makeWatch() const;

private:
    RMState& root() { return *m_states[kRoot]; }

    ZelFsm m_fsm;
    std::unique_ptr<RMState> m_states[kStateCount];
    std::unique_ptr<IRMSpecificOperations> m_pOperations;
    IGeneralDrive* m_pDrive;
    rb::drillControl::IThrust* m_pThrust;
    rb::drillControl::ITorqueParameters* m_pTorqueParameters;
    rb::gearbox::IGearControl* m_pGearControl;
    IDiagnostics* m_pDiagnostics;
    IPowerManagement* m_pPowerManagement;
    IRotationJogInput* m_pJogInput;
    zel::events::IEventService* m_pEventService;
    rb::IEventReport* m_pEventReport;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    rb::drillControl::IRotationDirection* m_pRotationDirection;
    std::int32_t m_cycleTimeMs;
    ZelStopWatch::TickSource m_ticks;
    std::unique_ptr<RotationParameters> m_pParameters;
    DataBaseAccess m_db;
    bool m_autoMakeUpActive = false;
    bool m_makeUpCompleted = false;
    double m_speedSetPoint = 0.0;
    double m_rememberedSpeed = 0.0;
    bool m_torqueRampDownActive = false;
    bool m_rotationSystemStarted = false;
    zel::events::EventServiceEntry<RMFSMEvents> m_eventEntry;
};

// Builds the machine with the hydraulic drive's operations and its states,
// in RMPowerOffMainState. The status bar mail is not used by the machine.
std::unique_ptr<RMFSM> buildRotationMotorFsm(IMotorStatusBarMail* statusBarMail, const RMFSM::Inputs& inputs);

} // namespace rb::application::rotmotor

#endif
