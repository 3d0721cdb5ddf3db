/*
 * Delivers published events within the test program by matching them against a list of
 * subscriptions under a mutex. install() hands the registry to the system through a factory, after
 * which subscribe and unsubscribe change the list and dispatch works on a copy of it.
 */
#include "DrillTest/LocalEventRegistry.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "ZelGeneral/event/IEventRegistryFactory.h"
#include "ZelGeneral/event/IRepublishFilter.h"
#include "ZelGeneral/event/SystemEventRegistry.h"

namespace rb::test {

namespace {

class LocalEventRegistryFactory : public zel::events::IEventRegistryFactory {
public:
    explicit LocalEventRegistryFactory(LocalEventRegistry* registry) : m_registry(registry) {}
    // Returns the registry made by install(), not a new one, so the system and the tests share the
    // same list.
    zel::events::IEventRegistry* create() override { return m_registry; }

private:
    LocalEventRegistry* m_registry;
};

} // namespace

LocalEventRegistry& LocalEventRegistry::install()
{
    // The system registry lives until the process ends.
    static LocalEventRegistry* const s_registry = [] {
        auto* registry = new LocalEventRegistry();
        zel::events::SystemEventRegistry::initialize(boost::make_shared<LocalEventRegistryFactory>(registry));
        zel::events::SystemEventRegistry::getRegistry();
        return registry;
    }();
    return *s_registry;
}

void LocalEventRegistry::subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription,
                                   zel::events::IEventDispatcher* receiver)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Keeps the subscription alive for the raw pointer in the entry. unsubscribe leaves this
    // reference in place, so a dispatch already working on its copy can still use the pointer.
    m_owned.push_back(subscription);
    m_entries.push_back({subscription.get(), receiver});
}

void LocalEventRegistry::subscribe(zel::events::IEventSubscription* subscription,
                                   zel::events::IEventDispatcher* receiver)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_entries.push_back({subscription, receiver});
}

void LocalEventRegistry::unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) noexcept
{
    unsubscribe(subscription.get());
}

void LocalEventRegistry::unsubscribe(zel::events::IEventSubscription* subscription) noexcept
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Removes every entry of this subscription, whichever receiver it has; an unknown one changes
    // nothing.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [subscription](const Entry& entry) { return entry.subscription == subscription; }),
                    m_entries.end());
}

void LocalEventRegistry::addRepublishFilter(zel::events::IRepublishFilter* filter)
{
    // The registry takes ownership, and with no other nodes to publish to there is nothing to
    // filter.
    delete filter;
}

void LocalEventRegistry::dispatch(const boost::intrusive_ptr<zel::events::Event>& event)
{
    // The lock is released before receivers are called, so a receiver may subscribe or publish
    // from its dispatch without deadlock. An entry removed meanwhile is still served from the
    // copy.
    std::vector<Entry> entries;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        entries = m_entries;
    }
    // With two matching subscriptions, a receiver is noted here at the first and skipped at the
    // second.
    std::vector<zel::events::IEventDispatcher*> served;
    for (const Entry& entry : entries) {
        if (std::find(served.begin(), served.end(), entry.receiver) == served.end() &&
            entry.subscription->matches(*event)) {
            served.push_back(entry.receiver);
            entry.receiver->dispatch(event);
        }
    }
}

} // namespace rb::test
