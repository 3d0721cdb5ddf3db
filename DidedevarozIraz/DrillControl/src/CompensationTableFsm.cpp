/*
 * Runs the sampling sequence as a state machine: check the start position, wait for thrust, wait
 * for the sample area, sample, create the table, and return to idle, with one failure state for
 * the steps in between. The work sits in free functions that run when a state is entered and steer
 * the machine by dispatching EvDone or EvQuit to it. External start, stop and timeout events are
 * cloned into the machine by the internal handler, and execute() feeds it the EvExecute that
 * repeats a waiting step. The data object holds the samples, shared by all steps.
 */
#include "DrillControl/CompensationTableFsm.h"

#include <string>

#include "Hw/PrintList.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace rb::drillControl::compensationTableFsm {

namespace {

constexpr int kCompTableEvPrerequisitesWarning = 251;
constexpr int kCompTableEvDone = 539;
constexpr int kCompTableEvFailed = 540;
constexpr int kCompTableEvRunning = 541;

using CompTableState = zel::fsm::State<CompensationTableFsmData>;
using CompTableAction = void (*)(CompensationTableFsmData&);

// A step of the sequence: its entry prints "CompensationTable <name>" on the
// console, then runs the step's action (if any) on the sequence's data.
class CompTableStep : public CompTableState {
public:
    // The printed name is built once here, so onEntry can pass a stable string on each entry.
    CompTableStep(const char* name, CompTableAction action, CompensationTableFsmData* pData)
        : CompTableState(name, pData), m_printedName(std::string("CompensationTable ") + name), m_action(action)
    {
    }

protected:
    void onEntry(const zel::events::Event&) override
    {
        // getFsm() yields the sequence's data object here, which is why it can print the name and
        // be handed to the action.
        getFsm()->printStateName(m_printedName.c_str());
        // SIdle is built without an action, so entering it does nothing beyond the print.
        if (m_action != nullptr) {
            m_action(*getFsm());
        }
    }

private:
    std::string m_printedName;
    CompTableAction m_action;
};

// The running event and flag are raised before the check, so a refused start also passes through
// SFailed, where endSequence clears them again.
void checkStartConditions(CompensationTableFsmData& data)
{
    data.reportEventState(kCompTableEvRunning, true);
    data.setSequenceRunning(true);
    if (data.isAtStartPosition()) {
        // Samples are cleared and the timeout started before EvDone, because that event leads to
        // the step that waits for thrust under this timeout.
        data.resetSampling();
        data.startTimeout();
        data.dispatch(EvDone::prototype());
    } else {
        data.reportEvent(kCompTableEvPrerequisitesWarning);
        data.dispatch(EvQuit::prototype());
    }
}

// Runs on entry and again at each EvExecute; with neither condition met it dispatches nothing and
// the state stays. The emergency stop is tested first, so it wins even when thrust is on.
void waitForThrustMove(CompensationTableFsmData& data)
{
    if (data.isEmergencyStopActivated()) {
        data.dispatch(EvQuit::prototype());
    } else if (data.isThrustOn()) {
        // The timeout covers just the wait for thrust, and it must not expire during the later
        // steps.
        data.cancelTimeout();
        data.dispatch(EvDone::prototype());
    }
}

// From here on, losing thrust ends the sequence like an emergency stop does, since the pass is
// then interrupted.
void waitUntilInSampleArea(CompensationTableFsmData& data)
{
    if (data.isEmergencyStopActivated() || !data.isThrustOn()) {
        data.dispatch(EvQuit::prototype());
    } else if (data.isInSampleArea()) {
        data.dispatch(EvDone::prototype());
    }
}

void sampleData(CompensationTableFsmData& data)
{
    if (data.isEmergencyStopActivated() || !data.isThrustOn()) {
        data.dispatch(EvQuit::prototype());
        return;
    }
    // Sampling comes before the end test, so the reading that reaches the end limit can still
    // close the last window.
    data.sampleData();
    if (data.isSampleAreaPassed()) {
        data.dispatch(EvDone::prototype());
    }
}

// The sequence's end, done or failed: the running event and flag cleared,
// the outcome reported and sent.
void endSequence(CompensationTableFsmData& data, int outcomeEvent, const boost::intrusive_ptr<zel::events::Event>& sent)
{
    // Wipes the means, so a caller that wants them in the table must have created it before this
    // call.
    data.resetSampling();
    data.reportEventState(kCompTableEvRunning, false);
    data.reportEvent(outcomeEvent);
    data.setSequenceRunning(false);
    data.sendExternalEvent(sent, false);
    // Sent last, after flag and reports are settled: both SCreateTable and SFailed take EvDone to
    // SIdle.
    data.dispatch(EvDone::prototype());
}

void createTable(CompensationTableFsmData& data)
{
    // Too few means would leave the direction without a curve: the
    // sequence fails and the table keeps the curve it had.
    if (!data.hasUsableMeans()) {
        data.dispatch(EvQuit::prototype());
        return;
    }
    // Must precede endSequence, whose reset would leave nothing but zeros to build the curve from.
    data.createTable();
    endSequence(data, kCompTableEvDone, EvCreateCompensationTableDone::prototype());
}

void fail(CompensationTableFsmData& data)
{
    // SFailed is reached from several steps, and the timeout may still be running when the wait
    // for thrust was stopped or the emergency stop hit.
    data.cancelTimeout();
    endSequence(data, kCompTableEvFailed, EvCreateCompensationTableFailed::prototype());
}

} // namespace

CompensationTableFsmData::CompensationTableFsmData(zel::fsm::IFsm* pFsm, zel::events::IEventService* pEventService,
                                                   zel::time::ITimerService* pTimerService,
                                                   CompensationTableDataObj* pDataObj)
    : AbstractFsmContext(pFsm), m_pEventService(pEventService), m_pTimerService(pTimerService), m_pDataObj(pDataObj)
{
}

// Counts the stored means at or above kMinPosition and asks for at least three. Four means with
// two of them below that position give 2, so no table is created.
bool CompensationTableFsmData::hasUsableMeans() const
{
    std::int32_t usable = 0;
    for (std::int32_t i = 0; i < m_pDataObj->getStoredCount(); ++i) {
        usable += m_pDataObj->getMeanPositions()[i] >= compensationTable::CompensationTable::kMinPosition ? 1 : 0;
    }
    return usable >= 3;
}

// Waiting steps are entered again at each EvExecute; comparing with the last name keeps the
// console to one line per change of state.
void CompensationTableFsmData::printStateName(const char* name)
{
    if (m_lastStateName != name) {
        printText("%s", name);
        m_lastStateName = name;
    }
}

// Both ways go through the event service: publish true selects its publish, false its dispatch.
// The sequence's outcome is sent with false.
void CompensationTableFsmData::sendExternalEvent(const boost::intrusive_ptr<zel::events::Event>& event, bool publish)
{
    if (publish) {
        m_pEventService->publish(event);
    } else {
        m_pEventService->dispatch(event);
    }
}

void CompensationTableFsmData::startTimeout()
{
    m_pTimerService->scheduleTimer(EvTimeoutTimerExpired::prototype(), kTimeoutMs);
}

// Identifies the timer by the same event prototype that startTimeout scheduled, so the two must
// keep using the same one.
void CompensationTableFsmData::cancelTimeout()
{
    m_pTimerService->cancelTimer(EvTimeoutTimerExpired::prototype());
}

void CompensationTableData::InternalEventHandler::handle(const EvStartCompTableSampling& event)
{
    forward(event);
}

void CompensationTableData::InternalEventHandler::handle(const EvQuitCompTableSampling& event)
{
    printText("CompTable: received stop trig");
    forward(event);
}

void CompensationTableData::InternalEventHandler::handle(const EvTimeoutTimerExpired& event)
{
    printText("CompTable: Timeout timer expired");
    forward(event);
}

// The event comes in as a const reference, so the machine is given a clone that can outlive this
// call.
void CompensationTableData::InternalEventHandler::forward(const zel::events::Event& event)
{
    m_pData->dispatch(event.clone());
}

CompensationTableData::CompensationTableData(zel::fsm::IFsm* pFsm, zel::events::IEventService* pEventService,
                                             zel::time::ITimerService* pTimerService,
                                             CompensationTableDataObj* pDataObj)
    : CompensationTableFsmData(pFsm, pEventService, pTimerService, pDataObj),
      m_pHandler(std::make_unique<InternalEventHandler>(this))
{
    // Entered last, when the handler exists and the base is complete, since events may reach the
    // machine through it from then on.
    m_eventEntry.enter(pEventService, m_pHandler.get());
}

// Drives the machine one cycle by the same route as the external events. Without these calls a
// waiting step would not look at its conditions again.
void CompensationTableData::execute()
{
    m_pHandler->forward(*EvExecute::prototype());
}

CompensationTableFsm::CompensationTableFsm() : Fsm("CompensationTableFsm", 200, nullptr) {}

// Elements are created first, then the transitions that point at them. All steps share pData, so
// they see the same samples and flags.
void CompensationTableFsm::build(CompensationTableFsmData* pData)
{
    auto* top = addElement(new CompTableState("STop", pData));
    auto step = [this, pData](const char* name, CompTableAction action) {
        return addElement(new CompTableStep(name, action, pData));
    };
    auto* idle = step("SIdle", nullptr);
    auto* check = step("SCheckStartConditions", &checkStartConditions);
    auto* waitThrust = step("SWaitForThrustMove", &waitForThrustMove);
    auto* waitArea = step("SWaitUntilInSampleArea", &waitUntilInSampleArea);
    auto* sample = step("SSampleData", &sampleData);
    auto* create = step("SCreateTable", &createTable);
    auto* failed = step("SFailed", &fail);
    for (CompTableState* sub : std::initializer_list<CompTableState*>{idle, check, waitThrust, waitArea, sample,
                                                                      create, failed}) {
        top->addSubState(sub);
    }
    // Names the substate the machine starts in when STop is entered.
    top->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(idle, this)));

    // The generic parameter lets one helper register transitions of any event type under their
    // concrete type.
    auto link = [this](CompTableState* source, auto* transition) { source->addTransition(addElement(transition)); };
    using zel::fsm::ExternalTransition;
    // A transition from a state to itself is what repeats the entry action; in SIdle there is
    // none, so EvExecute has no effect beyond the entry.
    link(idle, new ExternalTransition<EvExecute>("SIdle -> SIdle (EvExecute)", idle, this));
    link(idle, new ExternalTransition<EvQuitCompTableSampling>("SIdle -> SIdle (EvQuit)", idle, this));
    link(idle,
         new ExternalTransition<EvStartCompTableSampling>(
             "SIdle -> SCheckStartConditions (EvStartCompTableSampling)", check, this));
    // Two quit events lead to SFailed: EvQuitCompTableSampling comes from outside through the
    // handler, EvQuit from the step's own action.
    link(check,
         new ExternalTransition<EvQuitCompTableSampling>("SCheckStartConditions -> SFailed (EvQuitCTS)", failed,
                                                         this));
    link(check, new ExternalTransition<EvQuit>("SCheckStartConditions -> SFailed (EvQuit)", failed, this));
    link(check,
         new ExternalTransition<EvDone>("SCheckStartConditions -> SWaitForThrustMove (EvDone)", waitThrust, this));
    link(waitThrust,
         new ExternalTransition<EvExecute>("SWaitForThrustMove -> SWaitForThrustMove (EvExecute)", waitThrust,
                                           this));
    link(waitThrust,
         new ExternalTransition<EvQuitCompTableSampling>("SWaitForThrustMove -> SFailed (EvQuitCTS)", failed, this));
    link(waitThrust, new ExternalTransition<EvQuit>("SWaitForThrustMove -> SFailed (EvQuit)", failed, this));
    // No other state has a transition for the timeout.
    link(waitThrust,
         new ExternalTransition<EvTimeoutTimerExpired>("SWaitForThrustMove -> SFailed (EvTimeoutTimerExpired)",
                                                       failed, this));
    link(waitThrust,
         new ExternalTransition<EvDone>("SWaitForThrustMove -> SWaitUntilInSampleArea (EvDone)", waitArea, this));
    link(waitArea,
         new ExternalTransition<EvExecute>("SWaitUntilInSampleArea -> SWaitUntilInSampleArea (EvExecute)", waitArea,
                                           this));
    link(waitArea,
         new ExternalTransition<EvQuitCompTableSampling>("SWaitUntilInSampleArea -> SFailed (EvQuitCTS)", failed,
                                                         this));
    link(waitArea,
         new ExternalTransition<EvQuit>("SWaitUntilInSampleArea -> SFailed (EvQuit)", failed, this));
    link(waitArea,
         new ExternalTransition<EvDone>("SWaitUntilInSampleArea -> SSampleData (EvDone)", sample, this));
    link(sample, new ExternalTransition<EvExecute>("SSampleData -> SSampleData (EvExecute)", sample, this));
    link(sample,
         new ExternalTransition<EvQuitCompTableSampling>("SSampleData -> SFailed (EvQuitCTS)", failed, this));
    link(sample, new ExternalTransition<EvQuit>("SSampleData -> SFailed (EvQuit)", failed, this));
    link(sample, new ExternalTransition<EvDone>("SSampleData -> SCreateTable (EvDone)", create, this));
    link(create,
         new ExternalTransition<EvExecute>("SCreateTable -> SCreateTable (EvExecute)", create, this));
    link(create,
         new ExternalTransition<EvQuitCompTableSampling>("SCreateTable -> SFailed (EvQuitCTS)", failed, this));
    link(create, new ExternalTransition<EvDone>("SCreateTable -> SIdle (EvDone)", idle, this));
    link(create, new ExternalTransition<EvQuit>("SCreateTable -> SFailed (EvQuit)", failed, this));
    // SFailed dispatches EvDone itself when entered; the other two events lead to SIdle as well,
    // so no route keeps the machine here.
    link(failed, new ExternalTransition<EvExecute>("SFailed -> SIdle (EvExecute)", idle, this));
    link(failed,
         new ExternalTransition<EvQuitCompTableSampling>("SFailed -> SIdle (EvQuitCTS)", idle, this));
    link(failed, new ExternalTransition<EvDone>("SFailed -> SIdle (EvDone)", idle, this));
    // The top state has to be set with all substates and transitions in place before initialize()
    // is called.
    setTopState(top);
    initialize();
}

} // namespace rb::drillControl::compensationTableFsm
