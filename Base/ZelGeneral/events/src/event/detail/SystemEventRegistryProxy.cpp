#include "ZelGeneral/event/detail/SystemEventRegistryProxy.h"

#include <deque>
#include <functional>
#include <memory>

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "ZelGeneral/event/IRepublishFilter.h"
#include "ZelGeneral/memory/NoDelete.h"

namespace zel::events::detail {

namespace {

boost::shared_ptr<IEventSubscription> proxyNotOwned(IEventSubscription* subscription)
{
    return boost::shared_ptr<IEventSubscription>(subscription, zel::memory::NoDelete());
}

// Holds the singleton mutex from construction until release or the end of
// the scope, whichever comes first; lock takes it again.
class RegistryProxyLock {
public:
    RegistryProxyLock() { lock(); }
    ~RegistryProxyLock() { release(); }
    RegistryProxyLock(const RegistryProxyLock&) = delete;
    RegistryProxyLock& operator=(const RegistryProxyLock&) = delete;

    void lock()
    {
        lockSingletonMutex();
        m_locked = true;
    }
    void release()
    {
        if (m_locked) {
            m_locked = false;
            unlockSingletonMutex();
        }
    }

private:
    bool m_locked = false;
};

// A republish filter on its way to the registry: deleted with the last copy
// of its queued operation unless that operation handed it over.
class FilterHandOver {
public:
    explicit FilterHandOver(IRepublishFilter* filter) : m_filter(filter) {}
    ~FilterHandOver() { delete m_filter; }
    FilterHandOver(const FilterHandOver&) = delete;
    FilterHandOver& operator=(const FilterHandOver&) = delete;

    IRepublishFilter* release()
    {
        IRepublishFilter* filter = m_filter;
        m_filter = nullptr;
        return filter;
    }

private:
    IRepublishFilter* m_filter;
};

} // namespace

class SystemEventRegistryProxyImpl : public IEventRegistry {
    using Operation = std::function<void(IEventRegistry&)>;

public:
    explicit SystemEventRegistryProxyImpl(SystemEventRegistryProxy::RegistryGetter registryGetter)
        : m_registryGetter(registryGetter)
    {
    }
    SystemEventRegistryProxyImpl(const SystemEventRegistryProxyImpl&) = delete;
    SystemEventRegistryProxyImpl& operator=(const SystemEventRegistryProxyImpl&) = delete;

    void subscribe(const boost::shared_ptr<IEventSubscription>& subscription, IEventDispatcher* receiver) override
    {
        forwardOrQueue([subscription, receiver](IEventRegistry& registry) {
            registry.subscribe(subscription, receiver);
        });
    }
    void subscribe(IEventSubscription* subscription, IEventDispatcher* receiver) override
    {
        subscribe(proxyNotOwned(subscription), receiver);
    }
    void unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept override
    {
        forwardOrQueue([subscription](IEventRegistry& registry) { registry.unsubscribe(subscription); });
    }
    void unsubscribe(IEventSubscription* subscription) noexcept override { unsubscribe(proxyNotOwned(subscription)); }
    IEventDispatcher* getProcessDispatcher(const ProcessIdent& process) override
    {
        return m_registryGetter()->getProcessDispatcher(process);
    }
    IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& node) override
    {
        return m_registryGetter()->getNodeDispatcher(node);
    }
    IEventDispatcher* getNodeDispatcher(std::int32_t moduleId) override
    {
        return m_registryGetter()->getNodeDispatcher(moduleId);
    }
    IEventDispatcher* getLocalDispatcher() override { return m_registryGetter()->getLocalDispatcher(); }
    void addRepublishFilter(IRepublishFilter* filter) override
    {
        const std::shared_ptr<FilterHandOver> handOver = std::make_shared<FilterHandOver>(filter);
        forwardOrQueue([handOver](IEventRegistry& registry) { registry.addRepublishFilter(handOver->release()); });
    }

    void setRegistry(const boost::shared_ptr<IEventRegistry>& registry)
    {
        RegistryProxyLock lock;
        while (!m_pendingOperations.empty()) {
            const Operation operation = m_pendingOperations.front();
            m_pendingOperations.pop_front();
            lock.release();
            operation(*registry);
            lock.lock();
        }
        m_registry = registry;
    }

private:
    void forwardOrQueue(const Operation& operation)
    {
        RegistryProxyLock lock;
        if (m_registry) {
            const boost::shared_ptr<IEventRegistry> registry = m_registry;
            lock.release();
            operation(*registry);
            return;
        }
        m_pendingOperations.push_back(operation);
    }

    SystemEventRegistryProxy::RegistryGetter m_registryGetter;
    boost::shared_ptr<IEventRegistry> m_registry;
    std::deque<Operation> m_pendingOperations;
};

SystemEventRegistryProxy::SystemEventRegistryProxy(RegistryGetter registryGetter)
    : m_impl(std::make_unique<SystemEventRegistryProxyImpl>(registryGetter))
{
}

SystemEventRegistryProxy::~SystemEventRegistryProxy() = default;

void SystemEventRegistryProxy::setRegistry(const boost::shared_ptr<IEventRegistry>& registry)
{
    m_impl->setRegistry(registry);
}

IEventRegistry& SystemEventRegistryProxy::target()
{
    return *m_impl;
}

} // namespace zel::events::detail
