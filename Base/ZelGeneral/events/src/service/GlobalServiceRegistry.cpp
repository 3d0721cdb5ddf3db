/*
 * Holds the process's registry client as an atomic pointer that is read without a lock. Once a
 * client is set, a further call to set one throws, as does reading before one is set.
 */
#include "ZelGeneral/service/GlobalServiceRegistry.h"

#include <atomic>

#include "ZelBasic/Exceptions.h"
#include "ZelBasic/Singleton.h"

namespace zel::service {

namespace {

std::atomic<IServiceRegistry*> g_registryClient{nullptr};

[[noreturn]] void throwRegistryClientAlreadySet(int line)
{
    throw zel::exception::IllegalStateException(__FILE__, line, "Registry client has already been set");
}

} // namespace

IServiceRegistry* GlobalServiceRegistry::getRegistryClient()
{
    IServiceRegistry* client = g_registryClient.load(std::memory_order_acquire);
    if (client == nullptr) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Registry client has not been set");
    }
    return client;
}

void GlobalServiceRegistry::setRegistryClient(IServiceRegistry* client)
{
    if (g_registryClient.load(std::memory_order_acquire) != nullptr) {
        throwRegistryClientAlreadySet(__LINE__);
    }
    lockSingletonMutex();
    // Another thread may have set its client between the first check and the lock. The mutex is
    // released by hand, as the throw would not do it.
    if (g_registryClient.load(std::memory_order_acquire) != nullptr) {
        unlockSingletonMutex();
        throwRegistryClientAlreadySet(__LINE__);
    }
    g_registryClient.store(client, std::memory_order_release);
    unlockSingletonMutex();
}

} // namespace zel::service
