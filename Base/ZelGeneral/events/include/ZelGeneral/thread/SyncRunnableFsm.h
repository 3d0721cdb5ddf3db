// zel::thread::detail::SyncRunnableFsm: the machine through which a sync
// worker thread drives its job. Whatever the moment a job is handed over, it
// first sees initEntry, initExecute (once or more) and runEntry, each caused
// by one sync event, and only then runExecute and postRunExecute.
//
//     "Top"
//       "Idle"                    "Start" [runnable set] on any EvSync
//       "Started"  (initial "Init"; "Cancel" on EvCancel leads to "Idle")
//         "Init"            initEntry      --EvSync-->           "InitExecute"
//           "InitExecute"   initExecute    --EvInitExecute-->    itself
//                                          --EvRun-->            "Run"
//         "Run"             runEntry       --EvRunExecute-->     "RunExecute"
//           "RunExecute"    runExecute     --EvPostRunExecute--> "PostRunExecute"
//           "PostRunExecute" postRunExecute --EvRunExecute-->    "RunExecute"
//
// A sync event no active state takes is dropped (an EvPostRunExecute in
// "Run" itself, for one). The machine has no lock of its own: its owner
// calls it under one lock, which a callback may take again to hand over or
// cancel; the machine then queues that event behind the one it works on.
#ifndef ZELGENERAL_THREAD_SYNCRUNNABLEFSM_H
#define ZELGENERAL_THREAD_SYNCRUNNABLEFSM_H

#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/util/NoLock.h"

namespace zel::thread {

class ISyncRunnable;

namespace detail {

class TNewRunnable;
class TCancel;

class SyncRunnableFsm : public zel::fsm::Fsm<zel::fsm::IFsm, zel::thread::NoLock> {
public:
    // Built and initialised: the machine rests in "Idle" without a job.
    SyncRunnableFsm();

    // The job being driven or waiting to start; null when there is none.
    ISyncRunnable* getRunnable() const { return m_pRunnable; }

    // The hooks of the sync cycle; each raises its shared event.
    void dispatchInitEntry();
    void dispatchInitExecute();
    void dispatchRunEntry();
    void dispatchRunExecute();
    void dispatchPostRunExecute();
    // Leaves "Started" (if active) and forgets the job.
    void dispatchCancel();
    // Cancels a started job first; the runnable then waits in "Idle" for the
    // next sync event. Not checked for null here.
    void newRunnable(ISyncRunnable* runnable);

private:
    friend class TNewRunnable;
    friend class TCancel;

    void setRunnable(ISyncRunnable* runnable) { m_pRunnable = runnable; }

    ISyncRunnable* m_pRunnable;
    zel::fsm::IState* m_pStarted;
};

} // namespace detail
} // namespace zel::thread

#endif
