/*
 * A memory of numbered items held in ordinary RAM. allocate hands out indexes counting up from 0,
 * and each item owns a zeroed buffer until the Ram is destroyed; single items are not freed. The
 * access methods check index and element through item, element or sized before they touch a
 * buffer. Most report a bad index and return false, while the size queries throw.
 */
#include "ZelGeneral/database/Ram.h"

#include <cstring>
#include <limits>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Atomic.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::memory {

namespace {

// The product fits in 32 bits because allocate refuses larger items.
std::int32_t itemSize(const RamItemTable& item) { return item.elementSize * item.elementCount; }

bool allZero(const unsigned char* bytes, std::int32_t size)
{
    for (std::int32_t i = 0; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

RamItemTable::~RamItemTable() = default;

bool Ram::isAllocated(std::int32_t index) const
{
    // The capacity is tested as well as the count, because allocate lifts the count above it for a
    // moment when the table is full.
    return index >= 0 && index < kCapacity && index < atomicRead(&m_count);
}

Ram::Ram() : m_pItems(new RamItemTable[kCapacity]), m_count(0) {}

Ram::~Ram()
{
    for (std::int32_t i = 0; i < kCapacity; ++i) {
        delete[] m_pItems[i].data;
    }
    delete[] m_pItems;
}

// The line is the caller's, so the report names the access that failed.
RamItemTable* Ram::item(std::int32_t index, int line)
{
    if (!isAllocated(index)) {
        DebugInfo::reportAssertValue(__FILE__, line, index);
        return nullptr;
    }
    return &m_pItems[index];
}

unsigned char* Ram::element(std::int32_t index, std::int32_t element, std::int32_t& size, int line)
{
    RamItemTable* entry = item(index, line);
    if (entry == nullptr) {
        return nullptr;
    }
    if (element < 0 || element >= entry->elementCount) {
        DebugInfo::reportAssertValue(__FILE__, line, element);
        return nullptr;
    }
    size = entry->elementSize;
    // Elements lie one after another: with 4-byte elements, element 3 starts at byte 12.
    return entry->data + static_cast<std::size_t>(element) * static_cast<std::size_t>(entry->elementSize);
}

// For queries that return a plain number and have no value for failure; a bad index throws
// instead.
RamItemTable& Ram::sized(std::int32_t index, int line)
{
    if (!isAllocated(index)) {
        throw zel::assert::AssertLessFailure<long>(__FILE__, line, "index", index, atomicRead(&m_count));
    }
    return m_pItems[index];
}

// Copies the whole item, so the buffer must hold element size times element count bytes. write
// expects as much data.
bool Ram::read(std::int32_t index, void* buffer)
{
    RamItemTable* entry = item(index, __LINE__);
    if (entry == nullptr) {
        return false;
    }
    std::memcpy(buffer, entry->data, static_cast<std::size_t>(itemSize(*entry)));
    return true;
}

bool Ram::write(std::int32_t index, const void* data)
{
    RamItemTable* entry = item(index, __LINE__);
    if (entry == nullptr) {
        return false;
    }
    std::memcpy(entry->data, data, static_cast<std::size_t>(itemSize(*entry)));
    return true;
}

// A bad index also gives false, so false alone does not prove that the contents differ.
bool Ram::equals(std::int32_t index, const void* data)
{
    RamItemTable* entry = item(index, __LINE__);
    if (entry == nullptr) {
        return false;
    }
    return std::memcmp(entry->data, data, static_cast<std::size_t>(itemSize(*entry))) == 0;
}

bool Ram::equalsElement(std::int32_t index, const void* data, std::int32_t element)
{
    std::int32_t size = 0;
    const unsigned char* bytes = this->element(index, element, size, __LINE__);
    return bytes != nullptr && std::memcmp(bytes, data, static_cast<std::size_t>(size)) == 0;
}

std::int32_t Ram::allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData)
{
    // Multiplied in 64 bits: 65536 elements of 65536 bytes would come out as 0 in 32 bits and pass
    // the test.
    const std::int64_t size = static_cast<std::int64_t>(elementSize) * elementCount;
    if (elementSize < 0 || elementCount < 0 || size > std::numeric_limits<std::int32_t>::max()) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, elementCount);
        return -1;
    }
    // The atomic increment reserves the slot, so two callers at once get different indexes. The
    // first call raises the count to 1 and gets index 0.
    const std::int32_t index = atomicIncrement(&m_count) - 1;
    if (index >= kCapacity) {
        // Takes the reservation back, so the count settles at the capacity again.
        atomicDecrement(&m_count);
        DebugInfo::reportAssertValue(__FILE__, __LINE__, index);
        return -1;
    }
    RamItemTable& entry = m_pItems[index];
    entry.data = new unsigned char[static_cast<std::size_t>(size)]();
    entry.elementSize = elementSize;
    entry.elementCount = elementCount;
    if (initialData != nullptr) {
        write(index, initialData);
    }
    return index;
}

bool Ram::matches(std::int32_t index, std::int32_t elementSize, std::int32_t elementCount)
{
    // An unknown index is a plain mismatch here and is not reported.
    if (!isAllocated(index)) {
        return false;
    }
    const RamItemTable& entry = m_pItems[index];
    // Both numbers must agree: 2 elements of 4 bytes do not match 1 element of 8, though the size
    // is the same.
    return entry.elementSize == elementSize && entry.elementCount == elementCount;
}

std::int32_t Ram::getSize(std::int32_t index) { return itemSize(sized(index, __LINE__)); }

std::int32_t Ram::getElementSize(std::int32_t index) { return sized(index, __LINE__).elementSize; }

bool Ram::readElement(std::int32_t index, void* buffer, std::int32_t element)
{
    std::int32_t size = 0;
    const unsigned char* bytes = this->element(index, element, size, __LINE__);
    if (bytes == nullptr) {
        return false;
    }
    std::memcpy(buffer, bytes, static_cast<std::size_t>(size));
    return true;
}

bool Ram::writeElement(std::int32_t index, const void* data, std::int32_t element)
{
    std::int32_t size = 0;
    unsigned char* bytes = this->element(index, element, size, __LINE__);
    if (bytes == nullptr) {
        return false;
    }
    std::memcpy(bytes, data, static_cast<std::size_t>(size));
    return true;
}

// Writes go straight into the buffers, so nothing is waiting to be flushed.
void Ram::flush() {}

// The items keep their contents and their indexes.
void Ram::clear() {}

bool Ram::isElementZero(std::int32_t index, std::int32_t element)
{
    std::int32_t size = 0;
    const unsigned char* bytes = this->element(index, element, size, __LINE__);
    // False means either a byte other than zero or a bad index or element; the latter is also
    // reported.
    return bytes != nullptr && allZero(bytes, size);
}

bool Ram::isZero(std::int32_t index)
{
    RamItemTable* entry = item(index, __LINE__);
    // An item of size 0 counts as zero.
    return entry != nullptr && allZero(entry->data, itemSize(*entry));
}

} // namespace zel::memory
