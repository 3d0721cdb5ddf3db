// The reserved NV-RAM: the second device of the NV-RAM file (256 KiB), used
// by the CAN log. Areas are laid out one after the other in allocation order
// and never freed, so users must allocate in the same order at every start
// to find their data again.
//
// ReservedNvRam is the facade every user holds; all facades forward to the
// program's one ReservedNvRamImple over DDNVRam device 1, created on first
// use under the singleton lock.
#ifndef HW_RESERVEDNVRAM_H
#define HW_RESERVEDNVRAM_H

#include <cstdint>
#include <memory>

#include "Hw/FlushingMemoryDevice.h"
#include "Hw/NvArea.h"
#include "Hw/NvRamBase.h"
#include "ZelBasic/ZelMutexBase.h"

namespace zel::memory {

// The areas of one reserved device, which every facade reaches. Every
// operation runs under the mutex. Bad area or element indexes are failed
// checks (false); the size queries throw AssertLessFailure<long> for an area
// that does not exist.
class ReservedNvRamImple {
public:
    static constexpr std::int32_t MAX_AREAS = 500;

    // Over the device (not owned); without one "Reserved NVRAM not
    // supported" is reported and every allocation fails.
    ReservedNvRamImple(FlushingMemoryDevice* device, std::unique_ptr<ZelMutexBase> mutex);
    ReservedNvRamImple(const ReservedNvRamImple&) = delete;
    ReservedNvRamImple& operator=(const ReservedNvRamImple&) = delete;

    static ReservedNvRamImple* instance();

    // With 500 areas, or fewer bytes left than the area needs: failed check,
    // -1.
    std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData);
    bool matches(std::int32_t area, std::int32_t elementSize, std::int32_t elementCount);
    std::int32_t getSize(std::int32_t area);
    std::int32_t getElementSize(std::int32_t area);
    // The whole area (or the element when whole is false) into destination,
    // or from source when destination is null; false after a failed check.
    bool transfer(std::int32_t area, std::int32_t element, bool whole, void* destination, const void* source);
    void flush();
    // Zeroes the whole device; the areas stay allocated.
    void clear();

    std::int32_t getAreaCount() const { return m_areaCount; }

private:
    bool validArea(std::int32_t area) const;
    void throwUnlessArea(std::int32_t area, std::int32_t line) const;

    FlushingMemoryDevice* m_device;
    std::unique_ptr<ZelMutexBase> m_mutex;
    std::int32_t m_areaCount;
    std::int32_t m_bytesUsed;
    NvArea m_areas[MAX_AREAS];
};

class ReservedNvRam : public NvRamBase {
public:
    // Over the program's reserved NV-RAM, or over the given one (not owned).
    explicit ReservedNvRam(ReservedNvRamImple* imple = nullptr);

    bool read(std::int32_t area, void* destination) override;
    bool write(std::int32_t area, const void* source) override;
    std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData) override;
    bool matches(std::int32_t area, std::int32_t elementSize, std::int32_t elementCount) override;
    std::int32_t getSize(std::int32_t area) override;
    std::int32_t getElementSize(std::int32_t area) override;
    bool readElement(std::int32_t area, void* destination, std::int32_t element) override;
    bool writeElement(std::int32_t area, const void* source, std::int32_t element) override;
    void flush() override;
    void clear() override;

private:
    ReservedNvRamImple* m_imple;
};

} // namespace zel::memory

#endif
