// The states and the job-handling transitions of SyncRunnableFsm: each
// state of the cycle calls its callback of the job on entry; "Start",
// "New runnable" and "Cancel" read and set the machine's job.
#ifndef ZELGENERAL_SRC_THREAD_SYNCRUNNABLEFSMELEMENTS_H
#define ZELGENERAL_SRC_THREAD_SYNCRUNNABLEFSMELEMENTS_H

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/State.h"
#include "ZelGeneral/thread/ISyncRunnable.h"
#include "ZelGeneral/thread/SyncRunnableEvents.h"
#include "ZelGeneral/thread/SyncRunnableFsm.h"

namespace zel::thread::detail {

// A state of the cycle; Callback is the job's operation called on entry
// (also when a self-transition enters it again). The guard of "Start" keeps
// the job set while "Started" is active.
template <void (ISyncRunnable::*Callback)()>
class SCycleState : public zel::fsm::State<SyncRunnableFsm> {
public:
    SCycleState(const char* name, SyncRunnableFsm* pFsm) : State(name, pFsm) {}

protected:
    void onEntry(const zel::events::Event& /*event*/) override { (getFsm()->getRunnable()->*Callback)(); }
};

class SInit : public SCycleState<&ISyncRunnable::initEntry> {
public:
    explicit SInit(SyncRunnableFsm* pFsm) : SCycleState("Init", pFsm) {}
};

class SInitExecute : public SCycleState<&ISyncRunnable::initExecute> {
public:
    explicit SInitExecute(SyncRunnableFsm* pFsm) : SCycleState("InitExecute", pFsm) {}
};

class SRun : public SCycleState<&ISyncRunnable::runEntry> {
public:
    explicit SRun(SyncRunnableFsm* pFsm) : SCycleState("Run", pFsm) {}
};

class SRunExecute : public SCycleState<&ISyncRunnable::runExecute> {
public:
    explicit SRunExecute(SyncRunnableFsm* pFsm) : SCycleState("RunExecute", pFsm) {}
};

class SPostRunExecute : public SCycleState<&ISyncRunnable::postRunExecute> {
public:
    explicit SPostRunExecute(SyncRunnableFsm* pFsm) : SCycleState("PostRunExecute", pFsm) {}
};

// "Idle" to "Started" on any sync event, once a job is there.
class TStart : public zel::fsm::ExternalTransition<EvSync, 1, SyncRunnableFsm> {
public:
    TStart(zel::fsm::IState* pStarted, SyncRunnableFsm* pFsm)
        : ExternalTransition("Runnable not null", "Start", pStarted, pFsm)
    {
    }

    bool operator()(const EvSync& /*event*/) override { return getFsm()->getRunnable() != nullptr; }
};

// "Idle" to itself: keeps the job handed over.
class TNewRunnable : public zel::fsm::ExternalTransition<EvNewRunnable, 0, SyncRunnableFsm> {
public:
    TNewRunnable(zel::fsm::IState* pIdle, SyncRunnableFsm* pFsm) : ExternalTransition("New runnable", pIdle, pFsm) {}

protected:
    void action(const EvNewRunnable& event) override { getFsm()->setRunnable(event.getRunnable()); }
};

// To "Idle", forgetting the job.
class TCancel : public zel::fsm::ExternalTransition<EvCancel, 0, SyncRunnableFsm> {
public:
    TCancel(zel::fsm::IState* pIdle, SyncRunnableFsm* pFsm) : ExternalTransition("Cancel", pIdle, pFsm) {}

protected:
    void action(const EvCancel& /*event*/) override { getFsm()->setRunnable(nullptr); }
};

} // namespace zel::thread::detail

#endif
