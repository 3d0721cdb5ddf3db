// Base of the NV-RAM memories: the comparisons of IMemory built on its reads.
// Each reads the area or element into a temporary buffer of its size and
// compares; a failed read answers false.
#ifndef HW_NVRAMBASE_H
#define HW_NVRAMBASE_H

#include "Hw/IMemory.h"

namespace zel::memory {

class NvRamBase : public IMemory {
public:
    bool equals(std::int32_t area, const void* data) override;
    bool equalsElement(std::int32_t area, const void* data, std::int32_t element) override;
    bool isElementZero(std::int32_t area, std::int32_t element) override;
    bool isZero(std::int32_t area) override;
};

} // namespace zel::memory

#endif
