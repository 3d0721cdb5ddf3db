// zel::memory::Ram: the item storage in ordinary heap memory, for the items
// whose values need not survive a restart (RAM items and the copies of items
// that other modules own). Items are numbered in allocation order from 0;
// each holds elementCount elements of elementSize bytes, zero when
// allocated, and stays until the Ram goes.
//
// Bad indexes and elements are failed checks answered with false; the size
// queries throw AssertLessFailure<long> for an item not allocated. Only
// allocate may be called from several threads at once; callers serialise
// the access to an item.
#ifndef ZELGENERAL_DATABASE_RAM_H
#define ZELGENERAL_DATABASE_RAM_H

#include <cstdint>

#include "Hw/IMemory.h"

namespace zel::memory {

// One item of a Ram; all zero while free.
class RamItemTable {
public:
    virtual ~RamItemTable();

    std::int32_t elementCount = 0;
    unsigned char* data = nullptr;
    std::int32_t elementSize = 0;
};

class Ram : public IMemory {
public:
    static constexpr std::int32_t kCapacity = 5000;

    Ram();
    ~Ram() override;
    Ram(const Ram&) = delete;
    Ram& operator=(const Ram&) = delete;

    bool read(std::int32_t index, void* buffer) override;
    bool write(std::int32_t index, const void* data) override;
    bool equals(std::int32_t index, const void* data) override;
    bool equalsElement(std::int32_t index, const void* data, std::int32_t element) override;
    // The next index; -1 (failed check) when 5000 items exist, or for a
    // negative size or one beyond 2^31 - 1 bytes.
    std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData) override;
    // False for an index not allocated, without a report.
    bool matches(std::int32_t index, std::int32_t elementSize, std::int32_t elementCount) override;
    std::int32_t getSize(std::int32_t index) override;
    std::int32_t getElementSize(std::int32_t index) override;
    bool readElement(std::int32_t index, void* buffer, std::int32_t element) override;
    bool writeElement(std::int32_t index, const void* data, std::int32_t element) override;
    // Nothing to make durable.
    void flush() override;
    // Does nothing: the content does not outlive the Ram anyway.
    void clear() override;
    bool isElementZero(std::int32_t index, std::int32_t element) override;
    bool isZero(std::int32_t index) override;

private:
    bool isAllocated(std::int32_t index) const;
    // The item, or null after a failed check at the line.
    RamItemTable* item(std::int32_t index, int line);
    // The item's element, or null after a failed check at the line.
    unsigned char* element(std::int32_t index, std::int32_t element, std::int32_t& size, int line);
    // Throws AssertLessFailure for an index not allocated.
    RamItemTable& sized(std::int32_t index, int line);

    RamItemTable* m_pItems;
    volatile std::int32_t m_count;
};

} // namespace zel::memory

#endif
