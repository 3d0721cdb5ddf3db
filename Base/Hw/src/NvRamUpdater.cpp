#include "Hw/NvRamUpdater.h"

#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"

namespace zel {
namespace memory {

NvRamUpdater::NvRamUpdater(IMemory& nvRam, IMemory& ram, std::unique_ptr<MultiSizeMemoryPool> pool,
                           ZelMutexBase* ramLock)
    : m_nvRam(nvRam),
      m_ram(ram),
      m_ramLock(ramLock),
      m_pool(std::move(pool)),
      m_queue("ProtectedQueueLock", "ProtectedQueueSem"),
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

namespace {

constexpr std::uint32_t kFailedWaitPause = 100;

} // namespace

void NvRamUpdater::processNext()
{
    NvRamUpdaterMail order{};
    if (!m_queue.pop(order)) {
        // A queue without its semaphore: reported there; no busy loop here.
        OSH_sleep(kFailedWaitPause);
        return;
    }
    const bool whole = order.wholeArea != 0;
    const std::int32_t size = whole ? m_nvRam.getSize(order.nvRamArea) : m_nvRam.getElementSize(order.nvRamArea);
    void* buffer = m_pool->allocate(static_cast<std::size_t>(size > 0 ? size : 1));
    if (buffer == nullptr) {
        ZEL_REPORT_ASSERT_VALUE(size);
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
}

} // namespace memory
} // namespace zel
