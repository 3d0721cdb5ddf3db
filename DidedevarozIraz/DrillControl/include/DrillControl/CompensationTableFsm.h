// The compensation table sampling machine (namespace
// rb::drillControl::compensationTableFsm). On EvStartCompTableSampling it
// checks that the crosshead stands at the start end of the sample area,
// waits up to 20 s for the thrust to come on, follows the crosshead into
// and through the area taking one sample per control cycle (execute), and
// hands the means to the compensation table:
//
//     SIdle -> SCheckStartConditions -> SWaitForThrustMove
//           -> SWaitUntilInSampleArea -> SSampleData -> SCreateTable -> SIdle
//
// Every failure (not at the start position, emergency stop, thrust off,
// time-out, EvQuitCompTableSampling, or a sequence that gave fewer than 3
// usable means) goes through SFailed back to SIdle and leaves the table as
// it was. The states work in their entry actions; the waiting states
// re-enter themselves on each EvExecute. The sequence is reported through
// the event report (541 running, 539 done, 540 failed, 251 not at the
// start position), DBI_COMP_TABLE_SEQUENCE_RUNNING and the events
// EvCreateCompensationTableDone / EvCreateCompensationTableFailed
// dispatched to the event service. The time-out is cancelled whenever the
// wait for the thrust ends, so that it never fails a later sequence.
//
//     CompensationTableFsm fsm;
//     CompensationTableData data(&fsm, &eventService, &timerService, &dataObj);
//     fsm.build(&data);   // in SIdle
//     data.execute();     // each control cycle
#ifndef DRILLCONTROL_COMPENSATIONTABLEFSM_H
#define DRILLCONTROL_COMPENSATIONTABLEFSM_H

#include <memory>
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/mpl/vector.hpp>

#include "DrillControl/CompensationTableDataObj.h"
#include "QuorSystem/EventFamily.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/fsm/AbstractFsmContext.h"
#include "ZelGeneral/fsm/Fsm.h"

namespace rb::drillControl::compensationTableFsm {

RB_PLAIN_EVENT(EvStartCompTableSampling);
RB_PLAIN_EVENT(EvQuitCompTableSampling);
RB_PLAIN_EVENT(CompensationTableFsmEvents);
RB_SHARED_EVENT(EvExecute, CompensationTableFsmEvents);
RB_SHARED_EVENT(EvDone, CompensationTableFsmEvents);
RB_SHARED_EVENT(EvQuit, CompensationTableFsmEvents);
RB_SHARED_TIME_EVENT(EvTimeoutTimerExpired);
RB_PLAIN_EVENT(ExternalCompensationTableEvents);
RB_SHARED_EVENT(EvCreateCompensationTableDone, ExternalCompensationTableEvents);
RB_SHARED_EVENT(EvCreateCompensationTableFailed, ExternalCompensationTableEvents);

// The machine's context: the services, the data object (whose operations
// it forwards) and the console line of the state entered last.
class CompensationTableFsmData : public zel::fsm::AbstractFsmContext, public ICompensationTableDataObj {
public:
    static constexpr std::int32_t kTimeoutMs = 20000;

    // The machine must not be null (zel::assert::AssertNotNullFailure
    // "pFsm"); nothing is owned.
    CompensationTableFsmData(zel::fsm::IFsm* pFsm, zel::events::IEventService* pEventService,
                             zel::time::ITimerService* pTimerService, CompensationTableDataObj* pDataObj);

    void sampleData() override { m_pDataObj->sampleData(); }
    bool isSampleAreaPassed() override { return m_pDataObj->isSampleAreaPassed(); }
    bool isThrustOn() override { return m_pDataObj->isThrustOn(); }
    bool isEmergencyStopActivated() override { return m_pDataObj->isEmergencyStopActivated(); }
    void createTable() override { m_pDataObj->createTable(); }
    void reportEvent(int eventId) override { m_pDataObj->reportEvent(eventId); }
    void reportEventState(int eventId, bool active) override { m_pDataObj->reportEventState(eventId, active); }
    void resetSampling() override { m_pDataObj->resetSampling(); }
    bool isAtStartPosition() override { return m_pDataObj->isAtStartPosition(); }
    bool isInSampleArea() override { return m_pDataObj->isInSampleArea(); }
    void setSequenceRunning(bool running) override { m_pDataObj->setSequenceRunning(running); }

    // Whether the means of the sequence make a table (3 or more usable).
    bool hasUsableMeans() const;
    // Prints the name unless it was the last one printed.
    void printStateName(const char* name);
    // Dispatched to (or, with publish, published through) the event service.
    void sendExternalEvent(const boost::intrusive_ptr<zel::events::Event>& event, bool publish);
    void startTimeout();
    void cancelTimeout();

private:
    zel::events::IEventService* m_pEventService;
    zel::time::ITimerService* m_pTimerService;
    CompensationTableDataObj* m_pDataObj;
    std::string m_lastStateName;
};

// The context with the machine's inputs: the start, quit and time-out
// events of the event service, and execute.
class CompensationTableData : public CompensationTableFsmData {
public:
    using InputEvents = boost::mpl::vector<EvStartCompTableSampling, EvQuitCompTableSampling, EvTimeoutTimerExpired>;

    class InternalEventHandler : public zel::events::EventHandler<InputEvents> {
    public:
        explicit InternalEventHandler(CompensationTableData* pData) : m_pData(pData) {}
        void handle(const EvStartCompTableSampling& event) override;
        void handle(const EvQuitCompTableSampling& event) override;
        void handle(const EvTimeoutTimerExpired& event) override;
        // Clones the event into the machine.
        void forward(const zel::events::Event& event);

    private:
        CompensationTableData* m_pData;
    };

    CompensationTableData(zel::fsm::IFsm* pFsm, zel::events::IEventService* pEventService,
                          zel::time::ITimerService* pTimerService, CompensationTableDataObj* pDataObj);
    ~CompensationTableData() = default;
    CompensationTableData(const CompensationTableData&) = delete;
    CompensationTableData& operator=(const CompensationTableData&) = delete;

    // One control cycle.
    void execute();

private:
    std::unique_ptr<InternalEventHandler> m_pHandler;
    zel::events::EventServiceEntry<InputEvents> m_eventEntry;
};

class CompensationTableFsm : public zel::fsm::Fsm<zel::fsm::IFsm, zel::thread::CriticalSection> {
public:
    CompensationTableFsm();

    // Builds the states and transitions on the context (not owned) and
    // initialises the machine into SIdle.
    void build(CompensationTableFsmData* pData);
};

} // namespace rb::drillControl::compensationTableFsm

#endif
