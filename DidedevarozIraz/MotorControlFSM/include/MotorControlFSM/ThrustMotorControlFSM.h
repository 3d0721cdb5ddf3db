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
#include <memory>

#include <boost/mpl/vector.hpp>

#include "Diagnostics/IDiagnostics.h"
#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IAuxValve.h"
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

class ThrustMotorControlFSM;

// Every state but the root is under the root.
class ThrustMotorState : public MotorState<ThrustMotorControlFSM> {
public:
    using MotorState::MotorState;
    void link() override;
};

class ThrustMotorControlFSM : public zel::events::SingleEventHandler<rb::motorcontrol::EvTurnOffThrustMotor> {
public:
    static constexpr std::int32_t kMotorNumber = 1;
    static constexpr std::int32_t kAuxValveUser = 11;

    ThrustMotorControlFSM(IWarningBeaconRequests* warningBeacon, IDiagnostics* diagnostics,
                          rb::IEventReport* eventReport, rb::motorcontrol::IAuxValve* auxValve, ruDedu::tools::IDebugLogger* debugLogger,
                          IMotorStatusBarMail* statusBar, zel::events::IEventService* eventService, IMotorKeyLed* keyLed,
                          std::int32_t keepAuxValve, std::int32_t startKey, std::int32_t unloadTimeMs,
                          std::int32_t delayedStartTimeMs, ZelStopWatch::TickSource ticks = nullptr);
    ~ThrustMotorControlFSM() override;
    ThrustMotorControlFSM(const ThrustMotorControlFSM&) = delete;
    ThrustMotorControlFSM& operator=(const ThrustMotorControlFSM&) = delete;

    void cycle();
    void start(std::int32_t startTimeoutMs);
    void stop();
    void emergencyStop();
    void handle(const rb::motorcontrol::EvTurnOffThrustMotor& event) override;
    void subscribeItems(const ProcessIdent& process);
    void onItemChanged(const DbParamOrder& order);

    std::int32_t getStartStage() const { return m_startStage; }
    void setStartStage(std::int32_t stage) { m_startStage = stage; }
    std::int32_t getSelfHoldingTimeMs() const { return m_selfHoldingTimeMs; }
    std::int32_t getDelayedStartTimeMs() const { return m_delayedStartTimeMs; }
    ruDedu::tools::IDebugLogger* getDebugLogger() const { return m_pDebugLogger; }
    ZelState* getCurrentState() const { return m_fsm.getCurrentState(); }

    // For the states.
    void changeState(ZelState* target) { m_fsm.changeState(target); }
    ThrustMotorState* root() const { return m_states[kRoot].get(); }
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
    void reportStatus(bool running) { m_pThurstMotorStatus->setState(running); }
    void sendStatus(std::int32_t status) { m_pMotorStatusBarMail->send(kMotorNumber, status); }
    bool contactorReplies();
    void setErrorFlag(bool error) { m_errorFlag = error; }

    IDiagnostics& diagnostics() { return *m_pDiagnostics; }
    rb::IEventReport& eventReport() { return *m_pEventReport; }
    rb::motorcontrol::IAuxValve& auxValve() { return *m_pAuxValve; }
    IMotorKeyLed& keyLed() { return *m_pKeyLed; }
    IWarningBeaconRequests& warningBeacon() { return *m_pWarningBeacon; }
    std::int32_t startKey() const { return m_startKey; }
    std::int32_t unloadTimeMs() const { return m_unloadTimeMs; }
    ZelStopWatch& startSupervisionWatch() { return m_startSupervisionWatch; }
    ZelStopWatch& delayedStartWatch() { return m_delayedStartWatch; }
    ZelStopWatch makeWatch() const;

private:
    enum StateIndex { kRoot, kOff, kWait, kStartup, kOn, kError, kEmergency, kUnload, kStateCount };

    std::unique_ptr<ThrustMotorState> m_states[kStateCount];
    ZelFsm m_fsm;
    IMotorStatusBarMail* m_pMotorStatusBarMail;
    IDiagnostics* m_pDiagnostics;
    rb::IEventReport* m_pEventReport;
    rb::motorcontrol::IAuxValve* m_pAuxValve;
    IMotorKeyLed* m_pKeyLed;
    zel::events::IEventService* m_pEventService;
    bool m_errorFlag;
    std::int32_t m_keepAuxValve;
    std::int32_t m_unloadTimeMs;
    std::int32_t m_startKey;
    ZelStopWatch::TickSource m_ticks;
    ZelStopWatch m_startSupervisionWatch;
    ZelStopWatch m_delayedStartWatch;
    ZelStopWatch m_runTimeWatch;
    DataBaseAccess m_db;
    zel::events::MultiEventSubscription<boost::mpl::vector<rb::motorcontrol::EvTurnOffThrustMotor>> m_subscription;
    std::int32_t m_startStage;
    std::int32_t m_selfHoldingTimeMs;
    std::int32_t m_delayedStartTimeMs;
    std::unique_ptr<rb::FilteredEvtStateChangeReport> m_pThurstMotorStatus;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    IWarningBeaconRequests* m_pWarningBeacon;
};

#endif
