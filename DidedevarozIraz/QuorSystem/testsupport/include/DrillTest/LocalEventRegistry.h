// The node's event registry for tests that publish between contexts of the
// test program: installed once as the system registry (install), it keeps
// the subscriptions and hands every published event at once, on the
// publishing thread, to each receiver with a matching subscription (which
// queues it for its own context): once, however many of its subscriptions
// match, as the system's registry does. Nothing goes to other nodes.
#ifndef DRILLTEST_LOCALEVENTREGISTRY_H
#define DRILLTEST_LOCALEVENTREGISTRY_H

#include <mutex>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/IEventSubscription.h"

namespace rb::test {

class LocalEventRegistry : public zel::events::IEventRegistry, public zel::events::IEventDispatcher {
public:
    // Installs one registry as the system's at the first call.
    static LocalEventRegistry& install();

    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription,
                   zel::events::IEventDispatcher* receiver) override;
    void subscribe(zel::events::IEventSubscription* subscription, zel::events::IEventDispatcher* receiver) override;
    void unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) noexcept override;
    void unsubscribe(zel::events::IEventSubscription* subscription) noexcept override;
    zel::events::IEventDispatcher* getProcessDispatcher(const ProcessIdent&) override { return nullptr; }
    zel::events::IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr&) override
    {
        return nullptr;
    }
    zel::events::IEventDispatcher* getNodeDispatcher(std::int32_t) override { return nullptr; }
    zel::events::IEventDispatcher* getLocalDispatcher() override { return this; }
    void addRepublishFilter(zel::events::IRepublishFilter* filter) override;

    // Publishing.
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override;

private:
    struct Entry {
        zel::events::IEventSubscription* subscription;
        zel::events::IEventDispatcher* receiver;
    };

    std::mutex m_lock;
    std::vector<Entry> m_entries;
    std::vector<boost::shared_ptr<zel::events::IEventSubscription>> m_owned;
};

} // namespace rb::test

#endif
