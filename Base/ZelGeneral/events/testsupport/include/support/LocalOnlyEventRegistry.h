// Test helper: an event registry of this program alone, whose local
// dispatcher is the test's own; installed as the system event registry
// through its factory (once per process).
#ifndef ZELGENERAL_TESTS_LOCALONLYEVENTREGISTRY_H
#define ZELGENERAL_TESTS_LOCALONLYEVENTREGISTRY_H

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/IEventRegistryFactory.h"

class LocalOnlyEventRegistry : public zel::events::IEventRegistry {
public:
    explicit LocalOnlyEventRegistry(zel::events::IEventDispatcher* local) : m_local(local) {}
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>&, zel::events::IEventDispatcher*) override
    {
    }
    void subscribe(zel::events::IEventSubscription*, zel::events::IEventDispatcher*) override {}
    void unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>&) noexcept override {}
    void unsubscribe(zel::events::IEventSubscription*) noexcept override {}
    zel::events::IEventDispatcher* getProcessDispatcher(const ProcessIdent&) override { return nullptr; }
    zel::events::IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr&) override
    {
        return nullptr;
    }
    zel::events::IEventDispatcher* getNodeDispatcher(std::int32_t) override { return nullptr; }
    zel::events::IEventDispatcher* getLocalDispatcher() override { return m_local; }
    void addRepublishFilter(zel::events::IRepublishFilter*) override {}

private:
    zel::events::IEventDispatcher* m_local;
};

class LocalOnlyEventRegistryFactory : public zel::events::IEventRegistryFactory {
public:
    explicit LocalOnlyEventRegistryFactory(zel::events::IEventDispatcher* local) : m_local(local) {}
    zel::events::IEventRegistry* create() override { return new LocalOnlyEventRegistry(m_local); }

private:
    zel::events::IEventDispatcher* m_local;
};

#endif
