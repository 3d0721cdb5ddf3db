#include "Hw/NvRamUpdater.h"

#include <algorithm>
#include <chrono>

#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::memory {

namespace {

constexpr std::uint32_t kFailedWaitPause = 100;
// While the task has taken an order but not yet begun carrying it out.
constexpr std::uint32_t kFlushPause = 1;

} // namespace

NvRamUpdater::NvRamUpdater(IMemory& nvRam, IMemory& ram, std::unique_ptr<MultiSizeMemoryPool> pool,
                           ZelMutexBase* ramLock)
    : m_nvRam(nvRam),
      m_ram(ram),
      m_ramLock(ramLock),
      m_pool(std::move(pool)),
      m_queue("ProtectedQueueLock", "ProtectedQueueSem"),
      m_carrying(),
      m_carriedOut(0),
      m_taskIndex(OSH_createTask("NvRamUpdater", &NvRamUpdater::taskEntry, PRIORITY, STACK_SIZE, this))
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
    NvRamUpdaterMail order{};
    if (!m_queue.pop(order)) {
        // A queue without its semaphore: reported there; no busy loop here.
        OSH_sleep(kFailedWaitPause);
        return;
    }
    std::lock_guard<std::timed_mutex> carrying(m_carrying);
    carryOut(order);
}

bool NvRamUpdater::flush(std::uint32_t timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::uint64_t target = m_queue.pushedCount();
    for (;;) {
        std::unique_lock<std::timed_mutex> carrying(m_carrying, deadline);
        if (!carrying.owns_lock()) {
            break;
        }
        NvRamUpdaterMail order{};
        while (m_queue.takenCount() < target && m_queue.tryPop(order)) {
            carryOut(order);
        }
        // Only the task can take an order now, and not carry it out.
        const std::uint64_t carriedOut = m_carriedOut;
        const std::uint64_t taken = m_queue.takenCount();
        if (taken >= target && taken == carriedOut) {
            return true;
        }
        carrying.unlock();
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        OSH_sleep(kFlushPause);
    }
    DebugInfo::reportAssertValue(__FILE__, __LINE__,
                                 static_cast<std::int32_t>(target - std::min(target, m_queue.takenCount())));
    return false;
}

void NvRamUpdater::carryOut(const NvRamUpdaterMail& order)
{
    const bool whole = order.wholeArea != 0;
    const std::int32_t size = whole ? m_nvRam.getSize(order.nvRamArea) : m_nvRam.getElementSize(order.nvRamArea);
    void* buffer = m_pool->allocate(static_cast<std::size_t>(size > 0 ? size : 1));
    if (buffer == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, size);
        ++m_carriedOut;
        return;
    }
    MutexLock copying(m_ramLock);
    const bool read = whole ? m_ram.read(order.ramArea, buffer) : m_ram.readElement(order.ramArea, buffer, order.element);
    copying.unlock();
    if (read) {
        if (whole) {
            m_nvRam.write(order.nvRamArea, buffer);
        } else {
            m_nvRam.writeElement(order.nvRamArea, buffer, order.element);
        }
    }
    m_pool->free(buffer);
    ++m_carriedOut;
}

} // namespace zel::memory
