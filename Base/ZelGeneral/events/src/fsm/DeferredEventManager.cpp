/*
 * Holds back events whose type an active state defers, and dispatches them once no active state
 * does. onEnter and onExit keep a count for each deferred type, isDeferred checks an event against
 * those types, and defer stores it. Every onEnter needs a matching onExit for the same state, or
 * the counts no longer fit the active states.
 */
#include "ZelGeneral/fsm/DeferredEventManager.h"

#include <algorithm>

#include "ZelBasic/AssertionFailure.h"

namespace zel::fsm {

DeferredEventManager::DeferredEventManager(zel::events::IEventDispatcher* pDispatcher) : m_pDispatcher(pDispatcher)
{
    zel::assert::assertNotNull(pDispatcher, "pDispatcher", __FILE__, __LINE__);
}

DeferredEventManager::~DeferredEventManager()
{
    m_events.clear();
    m_types.clear();
}

// A distance of zero or more counts as a match, so an event derived from a deferred type is
// deferred as well.
bool DeferredEventManager::isDeferred(const boost::intrusive_ptr<zel::events::Event>& spEvent) const
{
    return std::any_of(m_types.begin(), m_types.end(), [&spEvent](const std::pair<zel::util::TypeInfo, unsigned int>& t) {
        return spEvent->inheritanceDistance(t.first) >= 0;
    });
}

// Stores the event without checking its type; the caller asks isDeferred first.
void DeferredEventManager::defer(const boost::intrusive_ptr<zel::events::Event>& spEvent)
{
    zel::assert::assertNotNull(spEvent.get(), "spEvent", __FILE__, __LINE__);
    m_events.push_back(spEvent);
}

void DeferredEventManager::onEnter(const IState* pState)
{
    const unsigned int count = pState->getDeferredEventCount();
    for (unsigned int i = 0; i < count; ++i) {
        const zel::util::TypeInfo& type = pState->getDeferredEvent(i);
        const auto found = std::find_if(m_types.begin(), m_types.end(),
                                        [&type](const std::pair<zel::util::TypeInfo, unsigned int>& t) { return t.first == type; });
        // Two active states may defer the same type. The count is then 2, and the type stays
        // deferred until both have been left.
        if (found != m_types.end()) {
            ++found->second;
        } else {
            m_types.emplace_back(type, 1U);
        }
    }
}

void DeferredEventManager::onExit(const IState* pState)
{
    const unsigned int count = pState->getDeferredEventCount();
    // Leaving a state that defers nothing cannot free an event, so the scan is skipped.
    if (count == 0) {
        return;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const zel::util::TypeInfo& type = pState->getDeferredEvent(i);
        const auto found = std::find_if(m_types.begin(), m_types.end(),
                                        [&type](const std::pair<zel::util::TypeInfo, unsigned int>& t) { return t.first == type; });
        if (found != m_types.end() && --found->second == 0) {
            m_types.erase(found);
        }
    }
    // Runs after the counts are lowered, so isDeferred already reflects the state's exit. Freed
    // events are dispatched in the order they were deferred.
    for (auto it = m_events.begin(); it != m_events.end();) {
        if (isDeferred(*it)) {
            ++it;
        } else {
            m_pDispatcher->dispatch(*it);
            it = m_events.erase(it);
        }
    }
}

} // namespace zel::fsm
