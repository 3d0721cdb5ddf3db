#include "Base/aid/TaskInfoItem.h"

#include <cstring>
#include <string>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

TaskInfoItem::TaskInfoItem() : name("----------"), cpuShare(0), stack(0), taskSwitches(0) {}

long TaskInfoItem::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (buffer == nullptr || size < kFixedBytes) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, static_cast<std::int32_t>(size));
        return 0;
    }
    if (toBuffer) {
        zel::bytes::store16(buffer, static_cast<std::uint16_t>(cpuShare));
        zel::bytes::store32(buffer + 2, static_cast<std::uint32_t>(stack));
        zel::bytes::store32(buffer + 6, static_cast<std::uint32_t>(taskSwitches));
        long length = name.getLength();
        if (length > size - kFixedBytes - 1) {
            length = size - kFixedBytes - 1;
        }
        if (length > 0) {
            std::memcpy(buffer + kFixedBytes, name.c_str(), static_cast<std::size_t>(length));
        }
        if (length >= 0) {
            buffer[kFixedBytes + length] = 0;
            return kFixedBytes + length + 1;
        }
        return kFixedBytes;
    }
    cpuShare = static_cast<std::int16_t>(zel::bytes::load16(buffer));
    stack = static_cast<std::int32_t>(zel::bytes::load32(buffer + 2));
    taskSwitches = static_cast<std::int32_t>(zel::bytes::load32(buffer + 6));
    long length = 0;
    while (kFixedBytes + length < size && buffer[kFixedBytes + length] != 0) {
        ++length;
    }
    name = std::string(reinterpret_cast<const char*>(buffer + kFixedBytes), static_cast<std::size_t>(length)).c_str();
    return kFixedBytes + length + (kFixedBytes + length < size ? 1 : 0);
}
