// zel::quornet::peer::detail::ListenerRegistry<L>: the listeners of a
// notification, safe against adding and removing (also oneself) from inside
// a notification on the same thread.
//
// Listeners are called in the order of adding; one added during a
// notification is called in the same pass, one removed before its turn is
// not. If a listener throws, the exception leaves notify; those not yet
// called are called by the next notify after the others, keeping their
// order. Listeners are not owned. Not locked.
//
//     registry.notify([&](ISessionListener& l) { l.onSessionTerminated(); });
#ifndef QUORNET_QUORNET_PEER_DETAIL_LISTENERREGISTRY_H
#define QUORNET_QUORNET_PEER_DETAIL_LISTENERREGISTRY_H

#include <algorithm>
#include <list>
#include <utility>

namespace zel::quornet::peer::detail {

template <class L>
class ListenerRegistry {
public:
    ListenerRegistry() : m_pending(&m_first), m_done(&m_second) {}
    ListenerRegistry(const ListenerRegistry&) = delete;
    ListenerRegistry& operator=(const ListenerRegistry&) = delete;

    // False when the listener is registered already.
    bool add(L* listener)
    {
        if (contains(*m_pending, listener) || contains(*m_done, listener)) {
            return false;
        }
        m_pending->push_back(listener);
        return true;
    }

    // False when the listener is not registered.
    bool remove(L* listener)
    {
        return erase(*m_pending, listener) || erase(*m_done, listener);
    }

    template <class Call>
    void notify(Call&& call)
    {
        m_done->splice(m_done->end(), *m_pending);
        std::swap(m_pending, m_done);
        while (!m_pending->empty()) {
            L* listener = m_pending->front();
            m_done->splice(m_done->end(), *m_pending, m_pending->begin());
            call(*listener);
        }
    }

private:
    using List = std::list<L*>;

    static bool contains(const List& list, L* listener)
    {
        return std::find(list.begin(), list.end(), listener) != list.end();
    }
    static bool erase(List& list, L* listener)
    {
        const auto found = std::find(list.begin(), list.end(), listener);
        if (found == list.end()) {
            return false;
        }
        list.erase(found);
        return true;
    }

    List m_first;
    List m_second;
    List* m_pending;
    List* m_done;
};

} // namespace zel::quornet::peer::detail

#endif
