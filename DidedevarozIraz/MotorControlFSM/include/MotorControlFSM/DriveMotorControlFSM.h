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
#include <memory>

#include <boost/mpl/vector.hpp>

#include "Diagnostics/IDiagnostics.h"
#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IGeneralDrive.h"
#include "MotorControlFSM/IMotorKeyLed.h"
#include "MotorControlFSM/MotorState.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
#include "PeripheralDevices/IWarningBeaconRequests.h"
#include "QuorSystem/FilteredEvtStateChangeReport.h"
#include "QuorSystem/IEventReport.h"
#include "QuorSystem/MotorControlEvents.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelState.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/SingleEventHandler.h"

namespace rb {
namespace motorcontrol {
namespace drive {

class DriveMotorControlFSM;

class DriveMotorState : public MotorState<DriveMotorControlFSM> {
public:
    using MotorState::MotorState;
};

class DriveMotorControlFSM : public zel::events::SingleEventHandler<EvTurnOffRotationMotor> {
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

    DriveMotorControlFSM(IWarningBeaconRequests* warningBeacon, IDiagnostics* diagnostics,
                         rb::IEventReport* eventReport, zel::events::IEventService* eventService,
                         IMotorStatusBarMail* statusBar, std::int32_t driveType, rb::motorcontrol::IGeneralDrive* drive,
                         ruDedu::tools::IDebugLogger* debugLogger, std::int32_t startKey, IMotorKeyLed* keyLed,
                         ZelStopWatch::TickSource ticks = nullptr);
    ~DriveMotorControlFSM() override;
    DriveMotorControlFSM(const DriveMotorControlFSM&) = delete;
    DriveMotorControlFSM& operator=(const DriveMotorControlFSM&) = delete;

    void cycle() { m_states[kRoot]->onCycle(); }
    void start() { m_states[kRoot]->onStart(); }
    void stop() { m_states[kRoot]->onStop(); }
    void emergencyStop() { m_states[kRoot]->onEmergencyStop(); }
    void handle(const EvTurnOffRotationMotor& event) override;
    void subscribeItems(const ProcessIdent& process);
    void onItemChanged(const DbParamOrder& order);

    std::int32_t getStartStage() const { return m_startStage; }
    void setStartStage(std::int32_t stage) { m_startStage = stage; }
    std::int32_t getSelfHoldingTimeMs() const { return m_selfHoldingTimeMs; }
    std::int32_t getDelayedStartTimeMs() const { return m_delayedStartTimeMs; }
    ruDedu::tools::IDebugLogger* getDebugLogger() const { return m_pDebugLogger; }
    ZelState* getCurrentState() const { return m_fsm.getCurrentState(); }
    DriveMotorState* state(StateIndex index) const { return m_states[index].get(); }

    // For the states.
    void changeState(StateIndex target) { m_fsm.changeState(m_states[target].get()); }
    void setDriveContactor(bool on);
    void writeContactor(bool on);
    void stopMotor();
    void setRunning(bool running);
    void reportStatus(bool running) { m_pDriveMotorStatus->setState(running); }
    void sendStatus(std::int32_t status) { m_pMotorStatusBarMail->send(kMotorNumber, status); }
    void setErrorFlag(bool error) { m_errorFlag = error; }
    bool hasErrorFlag() const { return m_errorFlag; }
    bool hasReply() const { return m_reply; }
    void report(std::int32_t eventId) { m_pEventReport->report(eventId, ProcessIdent(-3)); }
    std::int32_t startFailureEvent() const { return m_startFailureEvent; }
    std::int32_t driveType() const { return m_driveType; }
    IDiagnostics& diagnostics() { return *m_pDiagnostics; }
    rb::motorcontrol::IGeneralDrive& drive() { return *m_pDrive; }
    IMotorKeyLed& keyLed() { return *m_pKeyLed; }
    IWarningBeaconRequests& warningBeacon() { return *m_pWarningBeacon; }
    std::int32_t startKey() const { return m_startKey; }
    ZelStopWatch makeWatch() const;

private:
    std::unique_ptr<DriveMotorState> m_states[kStateCount];
    ZelFsm m_fsm;
    IWarningBeaconRequests* m_pWarningBeacon;
    IDiagnostics* m_pDiagnostics;
    rb::IEventReport* m_pEventReport;
    zel::events::IEventService* m_pEventService;
    IMotorStatusBarMail* m_pMotorStatusBarMail;
    rb::motorcontrol::IGeneralDrive* m_pDrive;
    IMotorKeyLed* m_pKeyLed;
    std::unique_ptr<rb::FilteredEvtStateChangeReport> m_pDriveMotorStatus;
    std::int32_t m_runningItem;
    std::int32_t m_replyItem;
    std::int32_t m_startKey;
    std::int32_t m_startFailureEvent;
    bool m_reply;
    DataBaseAccess m_db;
    std::int32_t m_selfHoldingTimeMs;
    std::int32_t m_delayedStartTimeMs;
    std::int32_t m_startStage;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    std::int32_t m_driveType;
    bool m_errorFlag;
    ZelStopWatch::TickSource m_ticks;
    ZelStopWatch m_runTimeWatch;
    zel::events::MultiEventSubscription<boost::mpl::vector<EvTurnOffRotationMotor>> m_subscription;
};

} // namespace drive
} // namespace motorcontrol
} // namespace rb

#endif
