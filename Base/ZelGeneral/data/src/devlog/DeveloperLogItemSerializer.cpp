#include "ZelGeneral/devlog/DeveloperLogItemSerializer.h"

#include <algorithm>
#include <cstring>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/devlog/DeveloperLogItem.h"

namespace zel::devlog {

namespace {

// Writes the field's text (at most fieldSize - 1 characters of it) and a
// NUL into the room, cut to the room; answers the bytes written.
long writeText(const char* field, long fieldSize, unsigned char* buffer, long room)
{
    if (room < 1) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    long length = 0;
    while (length < fieldSize - 1 && field[length] != '\0') {
        ++length;
    }
    length = std::min(length, room - 1);
    std::memcpy(buffer, field, static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length + 1;
}

// Reads a text up to its NUL, at most the room (a text without NUL in the
// room loses its last character to the NUL), into the field, which keeps
// at most fieldSize - 1 characters of it; answers the bytes taken.
long readText(char* field, long fieldSize, const unsigned char* buffer, long room)
{
    if (room < 1) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    long length = 0;
    while (length < room && buffer[length] != '\0') {
        ++length;
    }
    const long used = length < room ? length + 1 : room;
    const long kept = std::min(std::min(length, room - 1), fieldSize - 1);
    std::memcpy(field, buffer, static_cast<std::size_t>(kept));
    field[kept] = '\0';
    return used;
}

long fieldText(char* field, long fieldSize, unsigned char* buffer, long room, bool toBuffer)
{
    return toBuffer ? writeText(field, fieldSize, buffer, room) : readText(field, fieldSize, buffer, room);
}

} // namespace

long DeveloperLogItemSerializer::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (m_item == nullptr || buffer == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    long used = ZelObject::serialize(&m_item->number, buffer, size, toBuffer);
    used += ZelObject::serialize(&m_item->tickCount, buffer + used, size - used, toBuffer);
    used += fieldText(m_item->dateTime, DeveloperLogItem::kDateTimeSize, buffer + used, size - used, toBuffer);
    used += fieldText(m_item->text, DeveloperLogItem::kTextSize, buffer + used, size - used, toBuffer);
    return used;
}

} // namespace zel::devlog
