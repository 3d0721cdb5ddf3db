// rb::motorcontrol::drive::DriveMotorControlFSM: starts, supervises and
// stops the drive motor (the pump of the hydraulic rotation drive) and
// leads the drive through its switch-on states.
//
//     Off --start, allowed--> EnableRotationMain:
//         SwitchOnDisabled (beacon, LED 2; after the delayed start the
//             contactor on, ready-to-switch-on asked, reply watched for
//             the self-holding time)
//         --state 2..4--> ReadyToSwitchOn --state 3, 4--> SwitchedOn
//             (20 s) --state 4--> OperationEnabled --> On
//     On --stop--> DisableRotationMain: DA-OperationEnabled
//         --> DA-SwitchedOn --> DA-ReadyToSwitchOn --> Off (or ErrorOff)
//     On --reply lost or running check failed--> Error
//         --rotation active--> ErrorRampDown --rotation stopped-->
//         DisableRotationMain ... --> ErrorOff (status 3, 30 s) --> Off
//     failed steps of the switch-on --> ErrorOff
//     any --emergency stop--> Emergency: stopped once the rotation is no
//         longer active; there is no way out.
//
// Drive type 0 is the hydraulic drive, 1 the frequency-converter drive
// (its own running and reply items and start failure event). The beacon
// is requested and released as requester 2. Drill context thread only;
// the stop watches run on the given tick source (the OS tick when none).
#ifndef MOTORCONTROLFSM_DRIVEMOTORCONTROLFSM_H
#define MOTORCONTROLFSM_DRIVEMOTORCONTROLFSM_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IGeneralDrive.h"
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

namespace rb::motorcontrol::drive {

class DriveMotorControlFSM;

class DriveMotorState : public MotorState<DriveMotorControlFSM> {
public:
    using MotorState::MotorState;
};

class DriveMotorControlFSM
    : public MotorControlMachine<DriveMotorControlFSM, DriveMotorState, EvTurnOffRotationMotor, 16>,
      public StagedMotorStart {
public:
    static constexpr std::int32_t kMotorNumber = 2;
    static constexpr std::int32_t kSwitchedOnTimeoutMs = 20000;
    static constexpr std::int32_t kErrorOffTimeMs = 30000;

    enum StateIndex {
        kRoot,
        kOff,
        kEnableMain,
        kSwitchOnDisabled,
        kReadyToSwitchOn,
        kSwitchedOn,
        kOperationEnabled,
        kOn,
        kDisableMain,
        kDAOperationEnabled,
        kDASwitchedOn,
        kDAReadyToSwitchOn,
        kError,
        kErrorRampDown,
        kErrorOff,
        kEmergency,
        kStateCount
    };
    static_assert(kStateCount == 16, "the machine base holds one slot a state");

    DriveMotorControlFSM(IWarningBeaconRequests* warningBeacon, IDiagnostics* diagnostics,
                         rb::IEventReport* eventReport, zel::events::IEventService* eventService,
                         IMotorStatusBarMail* statusBar, std::int32_t driveType, rb::motorcontrol::IGeneralDrive* drive,
                         ruDedu::tools::IDebugLogger* debugLogger, std::int32_t startKey, IMotorKeyLed* keyLed,
                         ZelStopWatch::TickSource ticks = nullptr);

    void start() { root()->onStart(); }
    void subscribeItems(const ProcessIdent& process);
    void onItemChanged(const DbParamOrder& order);

    DriveMotorState* state(StateIndex index) const { return m_states[index].get(); }

    // For the states.
    using MotorControlMachine::changeState;
    void changeState(StateIndex target) { changeState(m_states[target].get()); }
    void setDriveContactor(bool on);
    void writeContactor(bool on);
    void stopMotor();
    void setRunning(bool running);
    bool hasErrorFlag() const { return m_errorFlag; }
    bool hasReply() const { return m_reply; }
    std::int32_t startFailureEvent() const { return m_startFailureEvent; }
    std::int32_t driveType() const { return m_driveType; }
    rb::motorcontrol::IGeneralDrive& drive() { return *m_pDrive; }
    IWarningBeaconRequests& warningBeacon() { return *m_pWarningBeacon; }

private:
    IWarningBeaconRequests* m_pWarningBeacon;
    rb::motorcontrol::IGeneralDrive* m_pDrive;
    std::int32_t m_runningItem;
    std::int32_t m_replyItem;
    std::int32_t m_startFailureEvent;
    bool m_reply = false;
    std::int32_t m_driveType;
};

} // namespace rb::motorcontrol::drive

#endif
