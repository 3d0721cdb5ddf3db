// zel::devlog::DeveloperLogItemSerializer: the byte form of a developer-log
// entry (DeveloperLogItem), in which the developer log keeps its entries:
//
//     number      4 bytes, little-endian
//     tick count  4 bytes, little-endian
//     date text   its characters and a NUL
//     text        its characters and a NUL
//
// Each field gets the room that the fields before it left of the buffer. A
// number without 4 bytes of room, and a text without any room, is a failed
// check and takes no bytes; a text longer than its room is cut to it and
// still ends with a NUL. Reading takes a text up to its NUL, at most the
// rest of the buffer, and keeps as much of it as the entry's field holds.
//
//     DeveloperLogItemSerializer serializer(&item);
//     unsigned char bytes[512];
//     long used = serializer.serialize(bytes, sizeof bytes, true);
#ifndef ZELGENERAL_DEVLOG_DEVELOPERLOGITEMSERIALIZER_H
#define ZELGENERAL_DEVLOG_DEVELOPERLOGITEMSERIALIZER_H

#include "ZelBasic/ZelObject.h"

namespace zel::devlog {

struct DeveloperLogItem;

class DeveloperLogItemSerializer : public ZelObject {
public:
    // The entry is not owned and must outlive the serializer.
    explicit DeveloperLogItemSerializer(DeveloperLogItem* item) : m_item(item) {}

    using ZelObject::serialize;
    // Answers the bytes used; 0 (after a failed check) without an entry or
    // a buffer.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

private:
    DeveloperLogItem* m_item;
};

} // namespace zel::devlog

#endif
