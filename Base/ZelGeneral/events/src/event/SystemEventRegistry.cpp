#include "ZelGeneral/event/SystemEventRegistry.h"

#include <atomic>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/IEventRegistryFactory.h"
#include "ZelGeneral/event/detail/SystemEventRegistryProxy.h"

namespace zel::events {

namespace {

// Process-wide state; the objects are never deleted. Written under the
// singleton mutex, read without it once published.
std::atomic<bool> g_initialized{false};
boost::shared_ptr<IEventRegistryFactory>* g_factory = nullptr;
boost::shared_ptr<IEventRegistry>* g_holder = nullptr;
std::atomic<IEventRegistry*> g_registry{nullptr};
std::atomic<detail::SystemEventRegistryProxy*> g_registryProxy{nullptr};

detail::SystemEventRegistryProxy* proxy()
{
    detail::SystemEventRegistryProxy* existing = g_registryProxy.load(std::memory_order_acquire);
    if (existing != nullptr) {
        return existing;
    }
    const SingletonMutexLock lock;
    existing = g_registryProxy.load(std::memory_order_relaxed);
    if (existing == nullptr) {
        existing = new detail::SystemEventRegistryProxy(&SystemEventRegistry::getRegistry);
        g_registryProxy.store(existing, std::memory_order_release);
    }
    return existing;
}

} // namespace

void SystemEventRegistry::initialize(const boost::shared_ptr<IEventRegistryFactory>& spFactory)
{
    const SingletonMutexLock lock;
    if (g_initialized.load()) {
        throw zel::exception::IllegalStateException("SystemEventRegistry", 63, "Already initialized");
    }
    zel::assert::assertNotNull(spFactory.get(), "spFactory", "SystemEventRegistry", 67);
    g_factory = new boost::shared_ptr<IEventRegistryFactory>(spFactory);
    g_initialized.store(true);
}

IEventRegistry* SystemEventRegistry::instance()
{
    return proxy();
}

IEventRegistry* SystemEventRegistry::getRegistry()
{
    IEventRegistry* registry = g_registry.load(std::memory_order_acquire);
    if (registry != nullptr) {
        return registry;
    }
    const SingletonMutexLock lock;
    registry = g_registry.load(std::memory_order_relaxed);
    if (registry != nullptr) {
        return registry;
    }
    if (g_holder == nullptr) {
        if (!g_initialized.load()) {
            throw zel::exception::IllegalStateException("SystemEventRegistry", 50, "Not initialized");
        }
        boost::shared_ptr<IEventRegistry> created((*g_factory)->create());
        zel::assert::assertNotNull(created.get(), "registry", "SystemEventRegistry", 55);
        g_holder = new boost::shared_ptr<IEventRegistry>(created);
    }
    // Published only once the proxy forwards, so that a failed hand-over is
    // taken up again by the next call.
    proxy()->setRegistry(*g_holder);
    g_registry.store(g_holder->get(), std::memory_order_release);
    return g_holder->get();
}

} // namespace zel::events
