// The background copying of the NV-RAM proxy: orders to copy a RAM area (or
// one of its elements) to its NV-RAM area are queued by the proxy's writers
// and carried out in queue order by the task "NvRamUpdater", so that cyclic
// work never waits for the NV-RAM. A later order for the same area copies
// the then current RAM content, so the NV-RAM ends with the last value.
//
// Orders still queued when the program ends would be lost with the RAM
// copy: the end of the program first flushes the updater, which carries out
// every order queued so far before it returns. It writes them deferred, so
// that the end waits for the disk once (the NV-RAM's flush after it) and not
// once per order: a task that fell behind on a loaded machine leaves many.
#ifndef HW_NVRAMUPDATER_H
#define HW_NVRAMUPDATER_H

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Hw/IMemory.h"
#include "Hw/MultiSizeMemoryPool.h"
#include "Hw/ProtectedQueue.h"
#include "Hw/TaskSettings.h"
#include "ZelBasic/ZelMutexBase.h"

namespace zel::memory {

class INvRamUpdater {
public:
    virtual ~INvRamUpdater() = default;
    // Copy the whole RAM area to the NV-RAM area.
    virtual void queueArea(std::int32_t nvRamArea, std::int32_t ramArea) = 0;
    // Copy one element.
    virtual void queueElement(std::int32_t nvRamArea, std::int32_t ramArea, std::int32_t element) = 0;
    // The pool of the transfer buffers.
    virtual IMemoryPool& getBufferPool() = 0;
    // Carries out every order queued before the call and returns once they
    // are all in the NV-RAM, written deferred: durable from the NV-RAM's
    // next flush, which the caller makes.
    virtual void flush() = 0;
};

// One update order.
struct NvRamUpdaterMail {
    std::int32_t nvRamArea;
    std::int32_t ramArea;
    std::int32_t element;
    std::uint8_t wholeArea;
};

class NvRamUpdater : public INvRamUpdater {
public:
    static constexpr TaskPriority kPriority = TaskPriority::kNvRamUpdater;
    static constexpr StackSize kStackSize{16384};

    // Over the memories (not owned). Creates the task, held until the OS
    // shell starts or resumes it. The RAM copy is read under ramLock (the
    // lock its writers hold, the proxy's; none: not locked).
    NvRamUpdater(IMemory& nvRam, IMemory& ram, std::unique_ptr<MultiSizeMemoryPool> pool,
                 ZelMutexBase* ramLock = nullptr);
    // The task is never ended: the updater must live as long as the program.
    ~NvRamUpdater() override;
    NvRamUpdater(const NvRamUpdater&) = delete;
    NvRamUpdater& operator=(const NvRamUpdater&) = delete;

    void queueArea(std::int32_t nvRamArea, std::int32_t ramArea) override;
    void queueElement(std::int32_t nvRamArea, std::int32_t ramArea, std::int32_t element) override;
    IMemoryPool& getBufferPool() override { return *m_pool; }
    // The orders the task has not taken yet are carried out on the calling
    // thread; the one the task has taken is waited for, and the task takes
    // no other until the flush is done. Safe beside writers that go on
    // queueing (their later orders are left to the task).
    void flush() override;

    // The OS-shell task index (0 when the task could not be created).
    std::int32_t getTaskIndex() const { return m_taskIndex; }

private:
    static void taskEntry(void* data);
    // Takes the next order (waiting for one) and carries it out.
    void processNext();
    // Copies the order's RAM content to the NV-RAM (through its deferred
    // writes when deferred), under m_carrying. Carry-outs are one at a time,
    // each reading the RAM copy as it is then, so a later one never lands
    // before an earlier one with older content.
    void carryOut(const NvRamUpdaterMail& order, bool deferred);

    IMemory& m_nvRam;
    IMemory& m_ram;
    ZelMutexBase* m_ramLock;
    std::unique_ptr<MultiSizeMemoryPool> m_pool;
    zel::util::ProtectedQueue<NvRamUpdaterMail> m_queue;
    // Held by whoever carries out an order. The task takes its order before
    // it holds the lock: an order taken and not yet carried out is one the
    // task holds while it waits for the lock.
    std::mutex m_carrying;
    // Told after every carry-out and at the end of every flush.
    std::condition_variable m_carried;
    // The orders carried out since the start, and the flushes under way,
    // during which the task takes no order (both under m_carrying).
    std::uint64_t m_carriedOut;
    int m_flushes;
    std::int32_t m_taskIndex;
};

} // namespace zel::memory

#endif
