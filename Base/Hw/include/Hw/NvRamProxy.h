// The memory through which the database and the persistent data reach the
// main NV-RAM. Every area lives twice: in a RAM copy, which answers all reads
// at once, and in the NV-RAM, which the updater task brings up to date in the
// background after each write that changed the RAM copy. A write that does
// not change the RAM content queues nothing.
#ifndef HW_NVRAMPROXY_H
#define HW_NVRAMPROXY_H

#include <cstdint>
#include <memory>

#include "Hw/IMemory.h"
#include "Hw/NvRamUpdater.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelMutexBase.h"

namespace zel::memory {

class NvRamProxy : public IMemory {
public:
    // The program's proxy in front of NvRam::instance(), assembled on first
    // use under the singleton lock: a RAM mirror, the updater task with a
    // pool of 32 size classes, the mutex "NvRamProxy" and room for
    // NvRam::getMaxItems() areas. Never destroyed. Defined by the database
    // layer, which owns the RAM memory of the mirror.
    static NvRamProxy* instance();
    // The program's proxy when it has been assembled, else null.
    static NvRamProxy* assembled();

    // Over the NV-RAM and the RAM copy and with the updater (none owned);
    // areaCapacity areas at most. Operations run under the mutex.
    NvRamProxy(IMemory& nvRam, IMemory& ram, INvRamUpdater& updater, std::unique_ptr<ZelMutexBase> mutex,
               long areaCapacity);

    // Allocates in both memories; without initial data the RAM copy is then
    // loaded with what the NV-RAM holds. Returns the RAM index; -1 when
    // either memory or the area map refuses.
    std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData) override;
    // Throw AssertTrueFailure "item does not exist" for an area this proxy
    // did not allocate.
    bool write(std::int32_t area, const void* source) override;
    bool writeElement(std::int32_t area, const void* source, std::int32_t element) override;

    // Answered by the RAM copy.
    bool read(std::int32_t area, void* destination) override;
    bool readElement(std::int32_t area, void* destination, std::int32_t element) override;
    bool equals(std::int32_t area, const void* data) override;
    bool equalsElement(std::int32_t area, const void* data, std::int32_t element) override;
    bool matches(std::int32_t area, std::int32_t elementSize, std::int32_t elementCount) override;
    std::int32_t getSize(std::int32_t area) override;
    std::int32_t getElementSize(std::int32_t area) override;
    bool isElementZero(std::int32_t area, std::int32_t element) override;
    bool isZero(std::int32_t area) override;

    // Brings the NV-RAM up to date: every write made before the call is
    // copied into it, then the NV-RAM is flushed. The end of the program
    // calls it; it waits for the disk with the one order under way and the
    // flush, however many orders the updater had left.
    void flush() override;
    // Clears the NV-RAM, then loads the RAM copy of every area from it again
    // (zero, or what the NV-RAM keeps of its persistent data).
    void clear() override;

private:
    std::int32_t nvRamAreaOf(std::int32_t area, std::int32_t line) const;

    IMemory& m_nvRam;
    IMemory& m_ram;
    INvRamUpdater& m_updater;
    std::unique_ptr<ZelMutexBase> m_mutex;
    ZelMap<std::int32_t, std::int32_t> m_areas;
};

} // namespace zel::memory

#endif
