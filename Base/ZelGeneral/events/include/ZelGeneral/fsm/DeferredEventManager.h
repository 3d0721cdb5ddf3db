// zel::fsm::DeferredEventManager: parks the events that the active states
// defer. While an active state names an event type as deferred, events of
// that type and of every type derived from it are parked instead of being
// processed; once the states that deferred them have been exited, the parked
// events go back to the machine's dispatch, oldest first, and are processed
// as if they had just arrived.
//
// The machine asks isDeferred for every event it takes from its queue,
// parks deferred ones with defer, and reports every state it enters (onEnter,
// before the state's entry) and exits (onExit, after the state's exit). The
// manager has no lock: it runs inside the machine's event processing.
#ifndef ZELGENERAL_FSM_DEFERREDEVENTMANAGER_H
#define ZELGENERAL_FSM_DEFERREDEVENTMANAGER_H

#include <utility>

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/util/PooledList.h"

namespace zel::fsm {

class DeferredEventManager {
public:
    // The dispatcher (not owned) takes the released events. Null throws
    // AssertNotNullFailure ("pDispatcher").
    explicit DeferredEventManager(zel::events::IEventDispatcher* pDispatcher);
    DeferredEventManager(const DeferredEventManager&) = delete;
    DeferredEventManager& operator=(const DeferredEventManager&) = delete;
    // Releases the parked events unprocessed.
    ~DeferredEventManager();

    // Whether the event is of a type, or derived from a type, that an active
    // state defers.
    bool isDeferred(const boost::intrusive_ptr<zel::events::Event>& spEvent) const;
    // Parks the event. Null throws AssertNotNullFailure ("spEvent").
    void defer(const boost::intrusive_ptr<zel::events::Event>& spEvent);

    void onEnter(const IState* pState);
    // Counts the state's deferred types down and dispatches, oldest first,
    // every parked event that is no longer deferred.
    void onExit(const IState* pState);

    // Number of parked events.
    std::size_t getDeferredCount() const { return m_events.size(); }

private:
    zel::events::IEventDispatcher* m_pDispatcher;
    // Each type deferred by at least one active state, with the number of
    // active states naming it.
    zel::util::PooledList<std::pair<zel::util::TypeInfo, unsigned int>> m_types;
    zel::util::PooledList<boost::intrusive_ptr<zel::events::Event>> m_events;
};

} // namespace zel::fsm

#endif
