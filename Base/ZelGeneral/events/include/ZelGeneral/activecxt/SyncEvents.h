// The phase events of a sync-driven active context: on each phase of the
// system's sync cycle the context dispatches one of the five leaf events on
// its own event service. A handler registered for RunEvent receives the
// three run phases, one for SyncEvent all five. The leaves carry no data;
// each has one shared instance (prototype()), which handlers must neither
// keep nor change, but a context dispatches a phase event of its own in
// every step, as the contexts of one sync group run their steps at once.
#ifndef ZELGENERAL_ACTIVECXT_SYNCEVENTS_H
#define ZELGENERAL_ACTIVECXT_SYNCEVENTS_H

#include <cstdint>

#include "ZelGeneral/event/Event.h"

namespace zel::activecxt {

constexpr std::int32_t kSyncEventPriority = 5;

class SyncEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(SyncEvent, zel::events::Event)
protected:
    SyncEvent() : Event(kSyncEventPriority, 0) {}
    SyncEvent(const SyncEvent& other) = default;
};

class InitEvent : public SyncEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(InitEvent, SyncEvent)
protected:
    InitEvent() = default;
    InitEvent(const InitEvent& other) = default;
};

class RunEvent : public SyncEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RunEvent, SyncEvent)
protected:
    RunEvent() = default;
    RunEvent(const RunEvent& other) = default;
};

#define ZEL_ACTIVECXT_SYNC_LEAF(Name, Parent)                                                             \
    class Name : public Parent {                                                                          \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, Parent)                                           \
        Name() = default;                                                                                 \
    }

ZEL_ACTIVECXT_SYNC_LEAF(InitEntryEvent, InitEvent);
ZEL_ACTIVECXT_SYNC_LEAF(InitExecuteEvent, InitEvent);
ZEL_ACTIVECXT_SYNC_LEAF(RunEntryEvent, RunEvent);
ZEL_ACTIVECXT_SYNC_LEAF(RunExecuteEvent, RunEvent);
ZEL_ACTIVECXT_SYNC_LEAF(PostRunExecuteEvent, RunEvent);

#undef ZEL_ACTIVECXT_SYNC_LEAF

} // namespace zel::activecxt

#endif
