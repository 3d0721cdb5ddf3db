// LubeMotorControlFSM: starts, supervises and stops the lubrication of the
// drive (hydraulic lube motor, else electric lube pump), started and
// stopped by the lube pump control.
//
//     Off --start, allowed--> Startup (output on, LED mode 2)
//         --oil flow--> On;  --no flow within the self-holding time-->
//         Error (EV_EMOTOR_LUBEMOTOR_ERROR)
//     On --supply lost--> ErrorOff;  --lube error--> Error;  --stop--> Off
//     Error --supply present, lube error, rotation active--> ErrorRampDown
//           (lubricating on) --rotation stopped or stop--> ErrorOff
//     Error --otherwise--> ErrorOff (output off, status 3) --start,
//           allowed--> Startup
//     any --emergency stop--> Emergency: the motor is stopped once the
//           rotation is no longer active; there is no way out.
//
// With the low-temperature system, oil below the low-temperature limit
// only keeps the output from being switched on; a stop, an error or an
// emergency stop always switches it off. The turn-off event of the
// automatic shutdown acts as stop. Drill context thread only; the stop
// watches run on the given tick source (the OS tick when none).
#ifndef MOTORCONTROLFSM_LUBEMOTORCONTROLFSM_H
#define MOTORCONTROLFSM_LUBEMOTORCONTROLFSM_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IAuxValve.h"
#include "MotorControlFSM/IMotorKeyLed.h"
#include "MotorControlFSM/MotorControlMachine.h"
#include "MotorControlFSM/MotorState.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
#include "QuorSystem/IEventReport.h"
#include "QuorSystem/MotorControlEvents.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DbParamOrder.h"

class LubeMotorControlFSM;

using LubeMotorState = RootChildMotorState<LubeMotorControlFSM>;

class LubeMotorControlFSM
    : public MotorControlMachine<LubeMotorControlFSM, LubeMotorState, rb::motorcontrol::EvTurnOffLubeMotor, 8> {
public:
    static constexpr std::int32_t kMotorNumber = 0;
    static constexpr std::int32_t kAuxValveUser = 10;

    // The motor's collaborators with the lube motor's own; the auxiliary
    // valve must not be null.
    struct Inputs : MotorControlParts {
        rb::motorcontrol::IAuxValve* auxValve = nullptr;
        std::int32_t auxValveMode = 0;
        bool electricPump = false;
        bool hydraulicMotor = false;
        bool lowTemperatureSystem = false;
        // The stop watches' ticks; null for the system's.
        ZelStopWatch::TickSource ticks = nullptr;
    };

    explicit LubeMotorControlFSM(const Inputs& inputs);

    void start(std::int32_t startTimeoutMs) { startTimed(m_selfHoldingWatch, startTimeoutMs); }
    void subscribeItems(const ProcessIdent& process);
    void onItemChanged(const DbParamOrder& order);
    void setStartRequested(bool requested) { m_startRequested = requested; }

    bool isHighVoltageOn() const { return m_highVoltage; }
    bool hasFlow() const { return m_flow; }
    bool isStartRequested() const { return m_startRequested; }

    // For the states.
    LubeMotorState* offState() const { return m_states[kOff].get(); }
    LubeMotorState* startupState() const { return m_states[kStartup].get(); }
    LubeMotorState* onState() const { return m_states[kOn].get(); }
    LubeMotorState* emergencyState() const { return m_states[kEmergency].get(); }
    LubeMotorState* errorState() const { return m_states[kError].get(); }
    LubeMotorState* errorRampDownState() const { return m_states[kErrorRampDown].get(); }
    LubeMotorState* errorOffState() const { return m_states[kErrorOff].get(); }

    void setLubeOutputs(bool on);
    void stopMotor();
    void setRunning();
    ZelStopWatch& selfHoldingWatch() { return m_selfHoldingWatch; }

private:
    enum StateIndex { kRoot, kOff, kStartup, kOn, kEmergency, kError, kErrorRampDown, kErrorOff, kStateCount };
    static_assert(kStateCount == 8, "the machine base holds one slot a state");

    bool isOilTooColdToStart();

    rb::motorcontrol::IAuxValve* m_pAuxValve;
    std::int32_t m_auxValveMode;
    bool m_electricPump;
    bool m_hydraulicMotor;
    bool m_lowTemperatureSystem;
    bool m_flow = false;
    ZelStopWatch m_selfHoldingWatch;
    bool m_highVoltage = false;
    bool m_startRequested = false;
};

#endif
