// ThrustMotorControlFSM: starts, supervises and stops the thrust (feed
// pump) motor through its contactor output.
//
//     Off --start, allowed--> WaitForDelayedStart (beacon, LED mode 2)
//         --delay passed (at once for 0 ms)--> Startup (contactor on)
//         --contactor reply--> On (running items, LED on)
//     Startup --no reply within the self-holding time--> Error
//         (EV_EMOTOR_THRUSTMOTOR_ERROR once)
//     WaitForDelayedStart, Startup --start no longer allowed--> Error
//     On --thrust motor error--> Error;  On --stop--> UnloadPump
//     Error --error cleared--> UnloadPump
//     UnloadPump (aux valve released, contactor kept on for the unload
//         time) --> Off (contactor off, beacon released, LED off)
//     any --emergency stop--> Emergency: the motor is stopped in the first
//         cycle more than 1 ms later; there is no way out.
//
// The turn-off event of the automatic shutdown acts as stop. The state
// machine runs on the drill context's thread; the stop watches run on the
// given tick source (the OS tick when none). The beacon is requested and
// released as requester 1 (the thrust motor's status bar number).
#ifndef MOTORCONTROLFSM_THRUSTMOTORCONTROLFSM_H
#define MOTORCONTROLFSM_THRUSTMOTORCONTROLFSM_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IAuxValve.h"
#include "MotorControlFSM/IMotorKeyLed.h"
#include "MotorControlFSM/MotorControlMachine.h"
#include "MotorControlFSM/MotorState.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
#include "PeripheralDevices/IWarningBeaconRequests.h"
#include "QuorSystem/IEventReport.h"
#include "QuorSystem/MotorControlEvents.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DbParamOrder.h"

class ThrustMotorControlFSM;

using ThrustMotorState = RootChildMotorState<ThrustMotorControlFSM>;

class ThrustMotorControlFSM
    : public MotorControlMachine<ThrustMotorControlFSM, ThrustMotorState, rb::motorcontrol::EvTurnOffThrustMotor,
                                 8>,
      public StagedMotorStart {
public:
    static constexpr std::int32_t kMotorNumber = 1;
    static constexpr std::int32_t kAuxValveUser = 11;

    // The motor's collaborators with the thrust motor's own; the warning
    // beacon and the auxiliary valve must not be null.
    struct Inputs : MotorControlParts {
        IWarningBeaconRequests* warningBeacon = nullptr;
        rb::motorcontrol::IAuxValve* auxValve = nullptr;
        std::int32_t keepAuxValve = 0;
        std::int32_t unloadTimeMs = 0;
        std::int32_t delayedStartTimeMs = 0;
        // The stop watches' ticks; null for the system's.
        ZelStopWatch::TickSource ticks = nullptr;
    };

    explicit ThrustMotorControlFSM(const Inputs& inputs);

    void start(std::int32_t startTimeoutMs) { startTimed(m_startSupervisionWatch, startTimeoutMs); }
    void subscribeItems(const ProcessIdent& process);
    void onItemChanged(const DbParamOrder& order);

    // For the states.
    ThrustMotorState* offState() const { return m_states[kOff].get(); }
    ThrustMotorState* waitState() const { return m_states[kWait].get(); }
    ThrustMotorState* startupState() const { return m_states[kStartup].get(); }
    ThrustMotorState* onState() const { return m_states[kOn].get(); }
    ThrustMotorState* errorState() const { return m_states[kError].get(); }
    ThrustMotorState* emergencyState() const { return m_states[kEmergency].get(); }
    ThrustMotorState* unloadState() const { return m_states[kUnload].get(); }

    void setThrustPump(bool on);
    void stopMotor();
    void setRunning();
    bool contactorReplies();

    rb::motorcontrol::IAuxValve& auxValve() { return *m_pAuxValve; }
    IWarningBeaconRequests& warningBeacon() { return *m_pWarningBeacon; }
    std::int32_t unloadTimeMs() const { return m_unloadTimeMs; }
    ZelStopWatch& startSupervisionWatch() { return m_startSupervisionWatch; }
    ZelStopWatch& delayedStartWatch() { return m_delayedStartWatch; }

private:
    enum StateIndex { kRoot, kOff, kWait, kStartup, kOn, kError, kEmergency, kUnload, kStateCount };
    static_assert(kStateCount == 8, "the machine base holds one slot a state");

    rb::motorcontrol::IAuxValve* m_pAuxValve;
    IWarningBeaconRequests* m_pWarningBeacon;
    std::int32_t m_keepAuxValve;
    std::int32_t m_unloadTimeMs;
    ZelStopWatch m_startSupervisionWatch;
    ZelStopWatch m_delayedStartWatch;
};

#endif
