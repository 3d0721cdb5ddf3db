// The program's NV-RAM proxy: its RAM mirror is the database's Ram, which is
// why it is assembled here and not beside the proxy. The persistent data's
// areas are the first it allocates.
#include <atomic>
#include <memory>

#include "Hw/MultiSizeMemoryPool.h"
#include "Hw/NvRam.h"
#include "Hw/NvRamProxy.h"
#include "Hw/NvRamUpdater.h"
#include "Hw/ZelMutex.h"
#include "Hw/os_shell_system.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/PersistentData.h"
#include "ZelGeneral/database/Ram.h"

namespace zel::memory {

namespace {

constexpr int kPoolSizeClasses = 32;

std::atomic<NvRamProxy*> s_proxy{nullptr};

// The end of the program, however it comes, brings the NV-RAM up to date
// with the last writes.
void flushAtProgramEnd()
{
    s_proxy.load(std::memory_order_acquire)->flush();
}

} // namespace

NvRamProxy* NvRamProxy::instance()
{
    NvRamProxy* proxy = s_proxy.load(std::memory_order_acquire);
    if (proxy != nullptr) {
        return proxy;
    }
    lockSingletonMutex();
    proxy = s_proxy.load(std::memory_order_acquire);
    if (proxy == nullptr) {
        NvRam* nvRam = NvRam::instance();
        Ram* mirror = new Ram();
        auto proxyMutex = std::make_unique<ZelMutex>("NvRamProxy");
        NvRamUpdater* updater = new NvRamUpdater(
            *nvRam, *mirror,
            std::make_unique<MultiSizeMemoryPool>(std::make_unique<ZelMutex>("MultiSizeMemoryPool"), kPoolSizeClasses),
            proxyMutex.get());
        proxy = new NvRamProxy(*nvRam, *mirror, *updater, std::move(proxyMutex), NvRam::getMaxItems());
        // The persistent data takes the first five areas at every start.
        PersistentData::allocateItems(*proxy);
        s_proxy.store(proxy, std::memory_order_release);
        OSH_atProgramEnd(&flushAtProgramEnd);
    }
    unlockSingletonMutex();
    return proxy;
}

NvRamProxy* NvRamProxy::assembled() { return s_proxy.load(std::memory_order_acquire); }

} // namespace zel::memory
