// MotorControlMachine: what the motor control machines (drive, thrust and
// lube motor) share: the machine over their states, the collaborators every
// motor uses, the automatic shutdown's turn-off event (it acts as stop), the
// motor's status report and status bar value (under Machine::kMotorNumber),
// its running items and run time, and the stop watches on the given tick
// source (the OS tick when none).
//
// A null status bar, diagnostics, event report, event service, debug logger
// or key LED throws zel::assert::AssertNotNullFailure naming the member, as
// in "ThrustMotorControlFSM::m_pDiagnostics".
#ifndef MOTORCONTROLFSM_MOTORCONTROLMACHINE_H
#define MOTORCONTROLFSM_MOTORCONTROLMACHINE_H

#include <cstdint>
#include <memory>
#include <string>

#include <boost/mpl/vector.hpp>

#include "Base/eventreport/EventReporting.h"
#include "Diagnostics/IDiagnostics.h"
#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IMotorKeyLed.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
#include "QuorSystem/FilteredEvtStateChangeReport.h"
#include "QuorSystem/IEventReport.h"
#include "RBInterface/RigDataPointIds.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelState.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/SingleEventHandler.h"

// The collaborators every motor uses; none is owned.
struct MotorControlParts {
    IMotorStatusBarMail* statusBar = nullptr;
    IDiagnostics* diagnostics = nullptr;
    rb::IEventReport* eventReport = nullptr;
    zel::events::IEventService* eventService = nullptr;
    ruDedu::tools::IDebugLogger* debugLogger = nullptr;
    IMotorKeyLed* keyLed = nullptr;
    std::int32_t startKey = 0;
};

// The start of a motor in stages after a delay (drive and thrust motor).
class StagedMotorStart {
public:
    std::int32_t getStartStage() const { return m_startStage; }
    void setStartStage(std::int32_t stage) { m_startStage = stage; }
    std::int32_t getDelayedStartTimeMs() const { return m_delayedStartTimeMs; }

protected:
    explicit StagedMotorStart(std::int32_t delayedStartTimeMs) : m_delayedStartTimeMs(delayedStartTimeMs) {}

    std::int32_t m_startStage = 0;
    std::int32_t m_delayedStartTimeMs;
};

template <class Machine, class State, class TurnOffEvent, int kStateCount>
class MotorControlMachine : public zel::events::SingleEventHandler<TurnOffEvent> {
public:
    MotorControlMachine(const MotorControlMachine&) = delete;
    MotorControlMachine& operator=(const MotorControlMachine&) = delete;

    void cycle() { root()->onCycle(); }
    void stop() { root()->onStop(); }
    void emergencyStop() { root()->onEmergencyStop(); }
    void handle(const TurnOffEvent&) override { stop(); }

    std::int32_t getSelfHoldingTimeMs() const { return m_selfHoldingTimeMs; }
    ruDedu::tools::IDebugLogger* getDebugLogger() const { return m_pDebugLogger; }
    ZelState* getCurrentState() const { return m_fsm.getCurrentState(); }

    // For the states.
    void changeState(ZelState* target) { m_fsm.changeState(target); }
    State* root() const { return m_states[0].get(); }
    void reportStatus(bool running) { m_pStatus->setState(running); }
    void sendStatus(std::int32_t status) { m_pMotorStatusBarMail->send(Machine::kMotorNumber, status); }
    void setErrorFlag(bool error) { m_errorFlag = error; }
    IDiagnostics& diagnostics() { return *m_pDiagnostics; }
    // Reports the event under the reporting ident.
    void report(std::int32_t eventId)
    {
        m_pEventReport->report(eventId, zel::eventreport::EventReporting::reportingIdent());
    }
    IMotorKeyLed& keyLed() { return *m_pKeyLed; }
    std::int32_t startKey() const { return m_startKey; }
    ZelStopWatch makeWatch() const { return ZelStopWatch(m_ticks); }

protected:
    // name is the machine's, for the failed checks; statusEvent the event
    // of the motor's status report.
    MotorControlMachine(const char* name, const MotorControlParts& parts, std::int32_t statusEvent,
                        ZelStopWatch::TickSource ticks)
        : m_pMotorStatusBarMail(parts.statusBar),
          m_pDiagnostics(parts.diagnostics),
          m_pEventReport(parts.eventReport),
          m_pEventService(parts.eventService),
          m_pDebugLogger(parts.debugLogger),
          m_pKeyLed(parts.keyLed),
          m_startKey(parts.startKey),
          m_ticks(ticks),
          m_runTimeWatch(makeWatch()),
          m_name(name)
    {
        check(m_pMotorStatusBarMail, "::m_pMotorStatusBarMail");
        check(m_pDiagnostics, "::m_pDiagnostics");
        check(m_pEventReport, "::m_pEventReport");
        check(m_pEventService, "::pEventService");
        check(m_pDebugLogger, "::m_pDebugLogger");
        check(m_pKeyLed, "::m_pKeyLed");
        m_pStatus = std::make_unique<rb::FilteredEvtStateChangeReport>(m_pEventReport, statusEvent);
    }

    ~MotorControlMachine() override
    {
        m_pEventService->unsubscribe(&m_subscription);
        m_pEventService->removeEventHandler(this);
    }

    // Throws AssertNotNullFailure naming "<machine><member>" when pointer is
    // null.
    void check(const void* pointer, const char* member) const
    {
        zel::assert::assertNotNull(pointer, (m_name + member).c_str(), __FILE__, __LINE__);
    }

    // Starts the motor; a start time-out above 0 first runs on watch.
    void startTimed(ZelStopWatch& watch, std::int32_t timeoutMs)
    {
        if (timeoutMs > 0) {
            watch.startWithTimeout(timeoutMs, true);
        }
        root()->onStart();
    }

    // Once the states are made: enters initial and takes the turn-off event
    // from then on.
    void run(ZelState* initial)
    {
        m_fsm.changeState(initial);
        m_pEventService->addEventHandler(this);
        m_pEventService->subscribe(&m_subscription);
    }

    static DataBaseIdent ownItem(std::int32_t id, std::int32_t element = 0)
    {
        return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, element);
    }

    // The motor's running item and its element of the all-motors-started
    // item follow running; the run time runs while it is on.
    void setRunningItems(std::int32_t runningItem, bool running)
    {
        m_db.setBool(ownItem(runningItem), running);
        m_db.setBool(ownItem(DBI_ALL_MOTORS_STARTED, Machine::kMotorNumber), running);
        if (running) {
            m_runTimeWatch.start(false);
        } else {
            m_runTimeWatch.stop();
        }
    }

    std::unique_ptr<State> m_states[kStateCount];
    IMotorStatusBarMail* m_pMotorStatusBarMail;
    IDiagnostics* m_pDiagnostics;
    rb::IEventReport* m_pEventReport;
    zel::events::IEventService* m_pEventService;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    IMotorKeyLed* m_pKeyLed;
    std::int32_t m_startKey;
    bool m_errorFlag = false;
    std::int32_t m_selfHoldingTimeMs = 0;
    DataBaseAccess m_db;
    ZelStopWatch::TickSource m_ticks;
    ZelStopWatch m_runTimeWatch;

private:
    ZelFsm m_fsm;
    std::string m_name;
    std::unique_ptr<rb::FilteredEvtStateChangeReport> m_pStatus;
    zel::events::MultiEventSubscription<boost::mpl::vector<TurnOffEvent>> m_subscription;
};

#endif
