// Where an NV-RAM item or area lies in its bank: the count and size of its
// elements and the offset of its first byte. The main and the reserved
// NV-RAM find the bytes of a whole area or of one element through it.
#ifndef HW_NVAREA_H
#define HW_NVAREA_H

#include <cstdint>

#include "ZelBasic/DebugInfo.h"

namespace zel::memory {

struct NvArea {
    std::int32_t elementCount;
    std::int32_t offset;
    std::int32_t elementSize;

    std::int32_t size() const { return elementCount * elementSize; }

    bool hasShape(std::int32_t size, std::int32_t count) const
    {
        return elementSize == size && elementCount == count;
    }

    // The offset and length of the whole area or of one element. An element
    // outside the area is a failed check filed under the source and line
    // with the element; false, and the outputs are left as they are.
    bool locate(std::int32_t element, bool whole, const char* source, std::int32_t line, std::int32_t& start,
                std::int32_t& length) const
    {
        if (!whole && (element < 0 || element >= elementCount)) {
            DebugInfo::reportAssertValue(source, line, element);
            return false;
        }
        start = offset + (whole ? 0 : element * elementSize);
        length = whole ? size() : elementSize;
        return true;
    }
};

} // namespace zel::memory

#endif
