#include "Hw/NvRamUpdater.h"

#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::memory {

namespace {

constexpr std::uint32_t kFailedWaitPause = 100;

} // namespace

NvRamUpdater::NvRamUpdater(IMemory& nvRam, IMemory& ram, std::unique_ptr<MultiSizeMemoryPool> pool,
                           ZelMutexBase* ramLock)
    : m_nvRam(nvRam),
      m_ram(ram),
      m_ramLock(ramLock),
      m_pool(std::move(pool)),
      m_queue("ProtectedQueueLock", "ProtectedQueueSem"),
      m_carrying(),
      m_carried(),
      m_carriedOut(0),
      m_flushes(0),
      m_taskIndex(OSH_createTask("NvRamUpdater", &NvRamUpdater::taskEntry, kPriority, kStackSize, this))
{
}

NvRamUpdater::~NvRamUpdater() = default;

void NvRamUpdater::queueArea(std::int32_t nvRamArea, std::int32_t ramArea)
{
    m_queue.push(NvRamUpdaterMail{nvRamArea, ramArea, 0, 1});
}

void NvRamUpdater::queueElement(std::int32_t nvRamArea, std::int32_t ramArea, std::int32_t element)
{
    m_queue.push(NvRamUpdaterMail{nvRamArea, ramArea, element, 0});
}

void NvRamUpdater::taskEntry(void* data)
{
    NvRamUpdater* updater = static_cast<NvRamUpdater*>(data);
    for (;;) {
        updater->processNext();
    }
}

void NvRamUpdater::processNext()
{
    {
        std::unique_lock<std::mutex> carrying(m_carrying);
        m_carried.wait(carrying, [this] { return m_flushes == 0; });
    }
    NvRamUpdaterMail order{};
    if (!m_queue.pop(order)) {
        // A queue without its semaphore: reported there; no busy loop here.
        OSH_sleep(kFailedWaitPause);
        return;
    }
    std::lock_guard<std::mutex> carrying(m_carrying);
    carryOut(order, false);
}

void NvRamUpdater::flush()
{
    std::unique_lock<std::mutex> carrying(m_carrying);
    ++m_flushes;
    const std::uint64_t target = m_queue.pushedCount();
    for (;;) {
        NvRamUpdaterMail order{};
        while (m_queue.takenCount() < target && m_queue.tryPop(order)) {
            carryOut(order, true);
        }
        const std::uint64_t carriedOut = m_carriedOut;
        const std::uint64_t taken = m_queue.takenCount();
        if (taken >= target && taken == carriedOut) {
            break;
        }
        // The task holds an order it has taken, or is taking the next one
        // (it holds the queue's count for it): once it has carried that
        // out, it takes no other before the flush is done.
        m_carried.wait(carrying, [this, carriedOut] { return m_carriedOut != carriedOut; });
    }
    --m_flushes;
    carrying.unlock();
    m_carried.notify_all();
}

void NvRamUpdater::carryOut(const NvRamUpdaterMail& order, bool deferred)
{
    const bool whole = order.wholeArea != 0;
    const std::int32_t size = whole ? m_nvRam.getSize(order.nvRamArea) : m_nvRam.getElementSize(order.nvRamArea);
    void* buffer = m_pool->allocate(static_cast<std::size_t>(size > 0 ? size : 1));
    if (buffer == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, size);
    } else {
        MutexLock copying(m_ramLock);
        const bool read =
            whole ? m_ram.read(order.ramArea, buffer) : m_ram.readElement(order.ramArea, buffer, order.element);
        copying.unlock();
        if (read && whole) {
            deferred ? m_nvRam.writeDeferred(order.nvRamArea, buffer) : m_nvRam.write(order.nvRamArea, buffer);
        } else if (read) {
            deferred ? m_nvRam.writeElementDeferred(order.nvRamArea, buffer, order.element)
                     : m_nvRam.writeElement(order.nvRamArea, buffer, order.element);
        }
        m_pool->free(buffer);
    }
    ++m_carriedOut;
    m_carried.notify_all();
}

} // namespace zel::memory
