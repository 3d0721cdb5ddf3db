// The events of the sync worker thread's machine (SyncRunnableFsm). The
// sync-cycle hooks raise the five leaves below EvSync, execute raises
// EvNewRunnable and cancel EvCancel. Every leaf but EvNewRunnable carries no
// data and is raised as its one shared instance (prototype()).
//
//     EvSync --+-- EvInitEntry
//              +-- EvInitExecute
//              +-- EvRun --+-- EvRunEntry
//                          +-- EvRunExecute
//                          +-- EvPostRunExecute
//     EvNewRunnable, EvCancel
#ifndef ZELGENERAL_THREAD_SYNCRUNNABLEEVENTS_H
#define ZELGENERAL_THREAD_SYNCRUNNABLEEVENTS_H

#include "ZelGeneral/event/Event.h"

namespace zel::thread {

class ISyncRunnable;

namespace detail {

class EvSync : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvSync, zel::events::Event)
protected:
    EvSync() : Event(2, 0) {}
    EvSync(const EvSync& other) = default;
};

class EvRun : public EvSync {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvRun, EvSync)
protected:
    EvRun() = default;
    EvRun(const EvRun& other) = default;
};

class EvInitEntry : public EvSync {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvInitEntry, EvSync)
    EvInitEntry() = default;
};

class EvInitExecute : public EvSync {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvInitExecute, EvSync)
    EvInitExecute() = default;
};

class EvRunEntry : public EvRun {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvRunEntry, EvRun)
    EvRunEntry() = default;
};

class EvRunExecute : public EvRun {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvRunExecute, EvRun)
    EvRunExecute() = default;
};

class EvPostRunExecute : public EvRun {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvPostRunExecute, EvRun)
    EvPostRunExecute() = default;
};

class EvCancel : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvCancel, zel::events::Event)
    EvCancel() : Event(2, 0) {}
};

// The hand-over of a job; the runnable is not owned.
class EvNewRunnable : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvNewRunnable, zel::events::Event)
    explicit EvNewRunnable(ISyncRunnable* runnable) : Event(2, 0), m_runnable(runnable) {}
    ISyncRunnable* getRunnable() const { return m_runnable; }

private:
    ISyncRunnable* m_runnable;
};

} // namespace detail
} // namespace zel::thread

#endif
