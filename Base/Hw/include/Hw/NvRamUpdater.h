// The background copying of the NV-RAM proxy: orders to copy a RAM area (or
// one of its elements) to its NV-RAM area are queued by the proxy's writers
// and carried out in queue order by the task "NvRamUpdater", so that cyclic
// work never waits for the NV-RAM. A later order for the same area copies
// the then current RAM content, so the NV-RAM ends with the last value.
#ifndef HW_NVRAMUPDATER_H
#define HW_NVRAMUPDATER_H

#include <cstdint>
#include <memory>

#include "Hw/IMemory.h"
#include "Hw/MultiSizeMemoryPool.h"
#include "Hw/ProtectedQueue.h"
#include "ZelBasic/ZelMutexBase.h"

namespace zel {
namespace memory {

class INvRamUpdater {
public:
    virtual ~INvRamUpdater() = default;
    // Copy the whole RAM area to the NV-RAM area.
    virtual void queueArea(std::int32_t nvRamArea, std::int32_t ramArea) = 0;
    // Copy one element.
    virtual void queueElement(std::int32_t nvRamArea, std::int32_t ramArea, std::int32_t element) = 0;
    // The pool of the transfer buffers.
    virtual IMemoryPool& getBufferPool() = 0;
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
    static constexpr std::int32_t PRIORITY = 5;
    static constexpr std::uint32_t STACK_SIZE = 16384;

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

    // The OS-shell task index (0 when the task could not be created).
    std::int32_t getTaskIndex() const { return m_taskIndex; }

private:
    static void taskEntry(void* data);
    // Takes the next order (waiting for one) and carries it out.
    void processNext();

    IMemory& m_nvRam;
    IMemory& m_ram;
    ZelMutexBase* m_ramLock;
    std::unique_ptr<MultiSizeMemoryPool> m_pool;
    zel::util::ProtectedQueue<NvRamUpdaterMail> m_queue;
    std::int32_t m_taskIndex;
};

} // namespace memory
} // namespace zel

#endif
