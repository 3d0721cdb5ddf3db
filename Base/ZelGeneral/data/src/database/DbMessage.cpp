#include "ZelGeneral/database/DbMessage.h"

#include <cstring>

#include "ZelBasic/DebugInfo.h"

namespace {

bool validType(std::int32_t type) { return type >= DbMessage::WRITE && type <= DbMessage::DATABASE_UP; }

bool isStartUp(std::int32_t type) { return type == DbMessage::DATABASE_STARTED || type == DbMessage::DATABASE_UP; }

} // namespace

DbMessage::DbMessage() : length(0), type(255), unit(0), id(-1), index(0), data() {}

long DbMessage::serialize(unsigned char* bytes, long byteCount, bool store)
{
    if (store) {
        bytes[0] = static_cast<unsigned char>(((type & 15) << 4) | (unit & 15));
        if (validType(type) && isStartUp(type)) {
            return 1;
        }
        bytes[1] = static_cast<unsigned char>(id >> 8);
        bytes[2] = static_cast<unsigned char>(id);
        bytes[3] = static_cast<unsigned char>(index);
        if (!validType(type)) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, type);
            return 4;
        }
        if (type == READ_REQUEST) {
            return 4;
        }
        if (length < 0 || length > kMaxData) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, length);
            return 4;
        }
        std::memcpy(bytes + 4, data, static_cast<std::size_t>(length));
        return 4 + length;
    }
    if (byteCount < 1) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, byteCount);
        return byteCount;
    }
    const std::int32_t frameType = bytes[0] >> 4;
    if (!validType(frameType)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, frameType);
        return byteCount;
    }
    if (isStartUp(frameType)) {
        type = frameType;
        unit = bytes[0] & 15;
        return 1;
    }
    if (byteCount < 4 || byteCount > 4 + kMaxData) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, byteCount);
        return byteCount;
    }
    type = frameType;
    unit = bytes[0] & 15;
    id = static_cast<std::int16_t>((bytes[1] << 8) | bytes[2]);
    index = bytes[3];
    length = static_cast<std::int32_t>(byteCount - 4);
    std::memcpy(data, bytes + 4, static_cast<std::size_t>(length));
    return byteCount;
}
