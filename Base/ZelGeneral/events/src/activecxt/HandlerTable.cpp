/*
 * Learns for each dynamic event class which handlers answer true, so that later events of the
 * class go to those alone. A new class starts with all registered handlers as untested; deliver
 * calls the acceptors first, then the untested ones, and sorts the latter by their answers.
 * HandlerTable::add and remove keep the learnt entries in step with m_handlers.
 */
#include "activecxt/HandlerTable.h"

#include <algorithm>
#include <typeinfo>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace zel::activecxt::detail {

using zel::events::Event;
using zel::events::IEventHandler;

bool HandlerList::contains(IEventHandler* h) const
{
    for (const List& list : m_lists) {
        if (std::find(list.begin(), list.end(), h) != list.end()) {
            return true;
        }
    }
    return false;
}

bool HandlerList::add(IEventHandler* h)
{
    if (contains(h)) {
        return false;
    }
    toCall().push_back(h);
    return true;
}

bool HandlerList::remove(IEventHandler* h)
{
    // add refuses duplicates across both lists, so h is in one of them at most and the search can
    // stop at the first hit.
    for (List* list : {&toCall(), &called()}) {
        const auto found = std::find(list->begin(), list->end(), h);
        if (found != list->end()) {
            list->erase(found);
            return true;
        }
    }
    return false;
}

// Restores the full list in its old order for a new walk. If an event was consumed after A of A,
// B, C, "called" holds A and "to call" holds B, C; the splice gives A, B, C, and the switched
// index makes that the list to call.
void HandlerList::normalize()
{
    called().splice(called().end(), toCall());
    m_toCall = 1 - m_toCall;
}

template <class Action>
void HandlerList::walk(const Event& event, Action action)
{
    normalize();
    while (!toCall().empty() && !event.isConsumed()) {
        const List::iterator first = toCall().begin();
        // Copied out because the action may erase the node behind the iterator. Afterwards the
        // pointer is only compared, not followed.
        IEventHandler* const handler = *first;
        action(handler);
        // Moved only when still where it was: a handler that removed itself
        // is gone, and the walk goes on with the one now first.
        if (!toCall().empty() && toCall().front() == handler) {
            called().splice(called().end(), toCall(), toCall().begin());
        }
    }
}

// Joins the lists in the order normalize would, but leaves them as they are, so it also works in
// the middle of a walk.
std::vector<IEventHandler*> HandlerList::snapshot() const
{
    const List& first = m_lists[1 - m_toCall];
    const List& second = m_lists[m_toCall];
    std::vector<IEventHandler*> handlers(first.begin(), first.end());
    handlers.insert(handlers.end(), second.begin(), second.end());
    return handlers;
}

// A handler that is already registered is not offered again to classes it has rejected; it has to
// be removed and added anew for that.
void HandlerTable::add(IEventHandler* h)
{
    if (!m_handlers.add(h)) {
        return;
    }
    for (auto& entry : m_entries) {
        entry.second.untested.add(h);
    }
}

void HandlerTable::remove(IEventHandler* h)
{
    m_handlers.remove(h);
    for (auto& entry : m_entries) {
        entry.second.untested.remove(h);
        entry.second.acceptors.remove(h);
    }
}

TypeHandlerEntry& HandlerTable::entryOf(const Event& event)
{
    const std::type_info& dynamicType = typeid(event);
    // Comparing addresses spares the map lookup. A miss is harmless, since the map compares the
    // types themselves, and the kept entry pointer stays good because entries are not erased.
    if (m_lastType == &dynamicType) {
        return *m_lastEntry;
    }
    const std::type_index type(dynamicType);
    auto found = m_entries.find(type);
    if (found == m_entries.end()) {
        TypeHandlerEntry entry;
        for (IEventHandler* h : m_handlers.snapshot()) {
            entry.untested.add(h);
        }
        found = m_entries.emplace(type, std::move(entry)).first;
    }
    m_lastType = &dynamicType;
    m_lastEntry = &found->second;
    return found->second;
}

namespace {

// Runs the handler; with catchAll an exception counts as no answer.
template <class OnAnswer>
void callHandler(IEventHandler* handler, const Event& event, bool catchAll, OnAnswer onAnswer)
{
    // An exception passes through the walk before the handler is moved, so it is still first in
    // "to call" and keeps its place in the order.
    if (!catchAll) {
        onAnswer(handler->handle(event));
        return;
    }
    bool answer = false;
    try {
        answer = handler->handle(event);
    } catch (...) {
        return;
    }
    onAnswer(answer);
}

} // namespace

// With A and B untested, A answering true and B false, A becomes an acceptor and B leaves the
// entry; the next event of this class calls only A. An acceptor's later answers are ignored. A
// handler whose exception was caught stays untested and is asked again next time, as is one not
// reached because the event was consumed.
void HandlerTable::deliver(const Event& event, bool catchAll)
{
    TypeHandlerEntry& entry = entryOf(event);
    entry.acceptors.walk(event, [&](IEventHandler* h) { callHandler(h, event, catchAll, [](bool) {}); });
    entry.untested.walk(event, [&](IEventHandler* h) {
        callHandler(h, event, catchAll, [&](bool handled) {
            (handled ? entry.newlyAccepting : entry.newlyRejecting).push_back(h);
        });
    });
    for (IEventHandler* h : entry.newlyAccepting) {
        // Fails for a handler that was removed during its own call; adding it regardless would
        // leave a removed handler among the acceptors.
        if (entry.untested.remove(h)) {
            entry.acceptors.add(h);
        }
    }
    entry.newlyAccepting.clear();
    for (IEventHandler* h : entry.newlyRejecting) {
        entry.untested.remove(h);
    }
    entry.newlyRejecting.clear();
}

} // namespace zel::activecxt::detail
