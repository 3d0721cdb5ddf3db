// Test double of the RAM memory: areas in plain memory, each operation under
// a lock, counting the writes that reach it.
#ifndef HW_TESTS_RAMMEMORY_H
#define HW_TESTS_RAMMEMORY_H

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "Hw/NvRamBase.h"

// An area is named by its index in m_areas. Areas are appended and never removed, so an index from
// allocate stays valid for the life of the object. The public methods that touch the state take
// the lock; the private helpers do not and rely on their caller holding it.
class RamMemory : public zel::memory::NvRamBase {
public:
    // Copies the whole area, so the destination needs room for getSize(area) bytes. It is left
    // untouched when the area is unknown.
    bool read(std::int32_t area, void* destination) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (!valid(area)) {
            return false;
        }
        copy(destination, m_areas[area].bytes.data(), m_areas[area].bytes.size());
        return true;
    }
    bool write(std::int32_t area, const void* source) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (!valid(area)) {
            return false;
        }
        copy(m_areas[area].bytes.data(), source, m_areas[area].bytes.size());
        // Counts accepted writes, also those that change no byte; refused ones return before this.
        ++m_writes;
        return true;
    }
    std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_areas.push_back(Area{elementSize, elementCount,
                               std::vector<std::uint8_t>(static_cast<std::size_t>(elementSize * elementCount))});
        // The caller's data must cover the whole area, elementSize * elementCount bytes. Filling a
        // new area does not count as a write.
        if (initialData != nullptr) {
            copy(m_areas.back().bytes.data(), initialData, m_areas.back().bytes.size());
        } else if (!m_preset.empty()) {
            // The shorter length decides: 3 preset bytes in an area of 2 elements of 4 bytes fill
            // the first 3 and leave 5 at zero, while a longer preset is cut off.
            copy(m_areas.back().bytes.data(), m_preset.data(), std::min(m_preset.size(), m_areas.back().bytes.size()));
        }
        // Dropped by whichever allocation comes next, including one that brought its own data.
        m_preset.clear();
        return static_cast<std::int32_t>(m_areas.size() - 1);
    }
    bool matches(std::int32_t area, std::int32_t elementSize, std::int32_t elementCount) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        // Both values must agree: 2 elements of 4 bytes and 4 of 2 take the same 8 bytes but do
        // not match.
        return valid(area) && m_areas[area].elementSize == elementSize && m_areas[area].elementCount == elementCount;
    }
    std::int32_t getSize(std::int32_t area) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        // An unknown area gives -1, which cannot be mistaken for an area of size 0.
        return valid(area) ? static_cast<std::int32_t>(m_areas[area].bytes.size()) : -1;
    }
    std::int32_t getElementSize(std::int32_t area) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        return valid(area) ? m_areas[area].elementSize : -1;
    }
    bool readElement(std::int32_t area, void* destination, std::int32_t element) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (!validElement(area, element)) {
            return false;
        }
        const std::size_t size = static_cast<std::size_t>(m_areas[area].elementSize);
        // Elements lie one after the other: number 2 of size 4 starts at byte 8.
        copy(destination, m_areas[area].bytes.data() + size * static_cast<std::size_t>(element), size);
        return true;
    }
    bool writeElement(std::int32_t area, const void* source, std::int32_t element) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (!validElement(area, element)) {
            return false;
        }
        const std::size_t size = static_cast<std::size_t>(m_areas[area].elementSize);
        copy(m_areas[area].bytes.data() + size * static_cast<std::size_t>(element), source, size);
        // One element counts as one write, the same as a whole area.
        ++m_writes;
        return true;
    }
    // Writes reach the bytes at once, so nothing is left to do here.
    void flush() override {}
    // Zeroes the contents but keeps the areas, so indexes and sizes stay valid. It is counted
    // apart from the writes.
    void clear() override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        for (Area& area : m_areas) {
            std::fill(area.bytes.begin(), area.bytes.end(), 0);
        }
        ++m_clears;
    }

    // The next area allocated without data starts with these bytes, as if
    // they were kept from an earlier run.
    void presetNextArea(const std::string& bytes)
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_preset = bytes;
    }

    int writes()
    {
        // Locked so that a test can read the count while another thread writes.
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        return m_writes;
    }
    int clears()
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        return m_clears;
    }

private:
    struct Area {
        std::int32_t elementSize;
        std::int32_t elementCount;
        std::vector<std::uint8_t> bytes;
    };

    static void copy(void* to, const void* from, std::size_t size)
    {
        // An empty area may have a null data pointer, which memcpy must not be given even for 0
        // bytes.
        if (size > 0) {
            std::memcpy(to, from, size);
        }
    }
    bool valid(std::int32_t area) const { return area >= 0 && area < static_cast<std::int32_t>(m_areas.size()); }
    bool validElement(std::int32_t area, std::int32_t element) const
    {
        // The area is checked first, so m_areas is never indexed with a bad number.
        return valid(area) && element >= 0 && element < m_areas[area].elementCount;
    }

    std::recursive_mutex m_lock;
    std::vector<Area> m_areas;
    int m_writes = 0;
    int m_clears = 0;
    // Empty means that no preset is waiting.
    std::string m_preset;
};

#endif
