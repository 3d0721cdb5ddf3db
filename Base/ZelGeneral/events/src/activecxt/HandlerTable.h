// The handler bookkeeping of the event processor: a handler list that may be
// changed while it is walked, and the table of handlers learnt per event
// class.
#ifndef ZELGENERAL_SRC_ACTIVECXT_HANDLERTABLE_H
#define ZELGENERAL_SRC_ACTIVECXT_HANDLERTABLE_H

#include <list>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "ZelGeneral/event/EventHandlerFwd.h"

namespace zel::activecxt::detail {

// Two lists with the roles "to call" and "called". A walk moves each handler
// it calls from the front of "to call" to the end of "called"; handlers
// added during a walk are reached by it, a handler removed during its own
// call is simply gone.
class HandlerList {
public:
    // False (and no change) when h is in the list already.
    bool add(zel::events::IEventHandler* h);
    bool remove(zel::events::IEventHandler* h);
    bool contains(zel::events::IEventHandler* h) const;
    int count() const { return static_cast<int>(m_lists[0].size() + m_lists[1].size()); }
    bool empty() const { return m_lists[0].empty() && m_lists[1].empty(); }

    // Calls action(handler) for every handler until the event is consumed.
    template <class Action>
    void walk(const zel::events::Event& event, Action action);

    // Every handler in walk order, for copying into a new entry.
    std::vector<zel::events::IEventHandler*> snapshot() const;

private:
    using List = std::list<zel::events::IEventHandler*>;

    void normalize();
    List& toCall() { return m_lists[m_toCall]; }
    List& called() { return m_lists[1 - m_toCall]; }

    List m_lists[2];
    int m_toCall = 0;
};

struct TypeHandlerEntry {
    HandlerList acceptors;
    HandlerList untested;
    std::vector<zel::events::IEventHandler*> newlyAccepting;
    std::vector<zel::events::IEventHandler*> newlyRejecting;
};

class HandlerTable {
public:
    void add(zel::events::IEventHandler* h);
    void remove(zel::events::IEventHandler* h);
    int count() const { return m_handlers.count(); }
    // Offers the event to the acceptors of its class, then to the handlers
    // not yet asked about it.
    void deliver(const zel::events::Event& event, bool catchAll);

private:
    TypeHandlerEntry& entryOf(const zel::events::Event& event);

    HandlerList m_handlers;
    // Node-based: entries keep their address while others are added.
    std::unordered_map<std::type_index, TypeHandlerEntry> m_entries;
    // The class delivered last and its entry, for runs of one class.
    const std::type_info* m_lastType = nullptr;
    TypeHandlerEntry* m_lastEntry = nullptr;
};

} // namespace zel::activecxt::detail

#endif
