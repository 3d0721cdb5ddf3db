// The interface of the non-volatile memories. A memory is organised in
// areas: runs of equal elements (element size x element count bytes) that a
// user allocates once at start-up, always in the same order, and then reads
// and writes by area index, whole or element by element.
#ifndef HW_IMEMORY_H
#define HW_IMEMORY_H

#include <cstdint>

namespace zel::memory {

class IMemory {
public:
    virtual ~IMemory() = default;

    // The whole area.
    virtual bool read(std::int32_t area, void* destination) = 0;
    virtual bool write(std::int32_t area, const void* source) = 0;
    // True when the area (or its element) holds exactly these bytes.
    virtual bool equals(std::int32_t area, const void* data) = 0;
    virtual bool equalsElement(std::int32_t area, const void* data, std::int32_t element) = 0;
    // A new area, written from initialData when given; its index, -1 on
    // failure.
    virtual std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount,
                                  const void* initialData) = 0;
    // True when the area exists with exactly this shape.
    virtual bool matches(std::int32_t area, std::int32_t elementSize, std::int32_t elementCount) = 0;
    // Bytes of the area and of one of its elements.
    virtual std::int32_t getSize(std::int32_t area) = 0;
    virtual std::int32_t getElementSize(std::int32_t area) = 0;
    virtual bool readElement(std::int32_t area, void* destination, std::int32_t element) = 0;
    virtual bool writeElement(std::int32_t area, const void* source, std::int32_t element) = 0;
    // The same writes, durable only from the next flush on, so that many
    // writes in a row wait for the disk once; by default the writes above.
    virtual bool writeDeferred(std::int32_t area, const void* source) { return write(area, source); }
    virtual bool writeElementDeferred(std::int32_t area, const void* source, std::int32_t element)
    {
        return writeElement(area, source, element);
    }
    // Makes everything written durable.
    virtual void flush() = 0;
    // Sets the stored content to zero; the areas stay allocated. Each
    // memory tells what it keeps, and memories that keep nothing across a
    // restart do nothing.
    virtual void clear() = 0;
    // True when every byte of the element (or area) is 0.
    virtual bool isElementZero(std::int32_t area, std::int32_t element) = 0;
    virtual bool isZero(std::int32_t area) = 0;
};

} // namespace zel::memory

#endif
