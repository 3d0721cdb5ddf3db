#include "ZelGeneral/hw/HwModuleList.h"

#include "ZelBasic/DebugInfo.h"

namespace {

constexpr long kValueSize = 4;

} // namespace

long HwModuleList::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (toBuffer) {
        std::int32_t count = static_cast<std::int32_t>(this->count());
        long used = ZelObject::serialize(&count, buffer, size, true);
        for (Node* node = getHead(); node != nullptr; node = node->next) {
            used += ZelObject::serialize(&node->value, buffer + used, size - used, true);
        }
        return used;
    }

    clear();
    std::int32_t count = 0;
    long used = ZelObject::serialize(&count, buffer, size, false);
    if (used == 0) {
        return 0;
    }
    if (count < 0 || count > (size - used) / kValueSize) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "HwModuleList: %ld ids announced, room for %ld",
                                         static_cast<long>(count), (size - used) / kValueSize);
        count = count < 0 ? 0 : static_cast<std::int32_t>((size - used) / kValueSize);
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t id = 0;
        used += ZelObject::serialize(&id, buffer + used, size - used, false);
        addTail(id);
    }
    return used;
}
