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
#include <memory>

#include <boost/mpl/vector.hpp>

#include "Diagnostics/IDiagnostics.h"
#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IAuxValve.h"
#include "MotorControlFSM/IMotorKeyLed.h"
#include "MotorControlFSM/MotorState.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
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

class LubeMotorControlFSM;

// Every state but the root is under the root.
class LubeMotorState : public MotorState<LubeMotorControlFSM> {
public:
    using MotorState::MotorState;
    void link() override;
};

class LubeMotorControlFSM : public zel::events::SingleEventHandler<rb::motorcontrol::EvTurnOffLubeMotor> {
public:
    static constexpr std::int32_t kMotorNumber = 0;
    static constexpr std::int32_t kAuxValveUser = 10;

    LubeMotorControlFSM(IMotorStatusBarMail* statusBar, IDiagnostics* diagnostics, rb::IEventReport* eventReport,
                        rb::motorcontrol::IAuxValve* auxValve, zel::events::IEventService* eventService,
                        ruDedu::tools::IDebugLogger* debugLogger, std::int32_t auxValveMode, bool electricPump,
                        bool hydraulicMotor, bool lowTemperatureSystem, std::int32_t startKey, IMotorKeyLed* keyLed,
                        ZelStopWatch::TickSource ticks = nullptr);
    ~LubeMotorControlFSM() override;
    LubeMotorControlFSM(const LubeMotorControlFSM&) = delete;
    LubeMotorControlFSM& operator=(const LubeMotorControlFSM&) = delete;

    void cycle();
    void start(std::int32_t startTimeoutMs);
    void stop();
    void emergencyStop();
    void handle(const rb::motorcontrol::EvTurnOffLubeMotor& event) override;
    void subscribeItems(const ProcessIdent& process);
    void onItemChanged(const DbParamOrder& order);
    void setStartRequested(bool requested) { m_startRequested = requested; }

    std::int32_t getSelfHoldingTimeMs() const { return m_selfHoldingTimeMs; }
    bool isHighVoltageOn() const { return m_highVoltage; }
    bool hasFlow() const { return m_flow; }
    bool isStartRequested() const { return m_startRequested; }
    ruDedu::tools::IDebugLogger* getDebugLogger() const { return m_pDebugLogger; }
    ZelState* getCurrentState() const { return m_fsm.getCurrentState(); }

    // For the states.
    void changeState(ZelState* target) { m_fsm.changeState(target); }
    LubeMotorState* root() const { return m_states[kRoot].get(); }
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
    void reportStatus(bool running) { m_pLubeMotorStatus->setState(running); }
    void sendStatus(std::int32_t status) { m_pMotorStatusBarMail->send(kMotorNumber, status); }
    void setErrorFlag(bool error) { m_errorFlag = error; }
    IDiagnostics& diagnostics() { return *m_pDiagnostics; }
    rb::IEventReport& eventReport() { return *m_pEventReport; }
    IMotorKeyLed& keyLed() { return *m_pKeyLed; }
    std::int32_t startKey() const { return m_startKey; }
    ZelStopWatch& selfHoldingWatch() { return m_selfHoldingWatch; }

private:
    enum StateIndex { kRoot, kOff, kStartup, kOn, kEmergency, kError, kErrorRampDown, kErrorOff, kStateCount };

    ZelStopWatch makeWatch() const;
    bool isOilTooColdToStart();

    std::unique_ptr<LubeMotorState> m_states[kStateCount];
    ZelFsm m_fsm;
    IMotorStatusBarMail* m_pMotorStatusBarMail;
    IDiagnostics* m_pDiagnostics;
    rb::IEventReport* m_pEventReport;
    rb::motorcontrol::IAuxValve* m_pAuxValve;
    zel::events::IEventService* m_pEventService;
    std::unique_ptr<rb::FilteredEvtStateChangeReport> m_pLubeMotorStatus;
    std::int32_t m_auxValveMode;
    bool m_electricPump;
    bool m_hydraulicMotor;
    bool m_lowTemperatureSystem;
    std::int32_t m_startKey;
    IMotorKeyLed* m_pKeyLed;
    bool m_flow;
    DataBaseAccess m_db;
    ZelStopWatch::TickSource m_ticks;
    ZelStopWatch m_selfHoldingWatch;
    ZelStopWatch m_runTimeWatch;
    std::int32_t m_selfHoldingTimeMs;
    bool m_highVoltage;
    bool m_errorFlag;
    bool m_startRequested;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    zel::events::MultiEventSubscription<boost::mpl::vector<rb::motorcontrol::EvTurnOffLubeMotor>> m_subscription;
};

#endif
