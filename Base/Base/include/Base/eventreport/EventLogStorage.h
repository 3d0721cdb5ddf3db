// EventLogStorage: one element of the event report's NV variable (-3), the
// NV-RAM form of a ring slot, 80 bytes, integers little-endian:
//
//    0   8  reserved           44  4  entry id         68  4  event id
//    8   4  status string id   48  4  boom number      72  1  state (0, 1)
//   12  22  status text,       52  4  reserved         73  3  padding
//           11 UTF-16 units    56  4  day number       76  1  used flag
//   34   1  use-string-id      60  4  ms of the day    77  3  padding
//   35   1  padding            64  4  reference seconds of the time stamp
//   36   8  reserved
//
// A slot read back takes its status's event map and database from the
// running program, never from the reserved bytes.
#ifndef BASE_EVENTREPORT_EVENTLOGSTORAGE_H
#define BASE_EVENTREPORT_EVENTLOGSTORAGE_H

#include <cstdint>

#include "Base/eventreport/EventEntry.h"

namespace zel::eventreport {

struct EventLogStorage {
    static constexpr std::int32_t kSize = 80;

    unsigned char bytes[kSize];

    bool isUsed() const { return bytes[76] != 0; }
    void setUsed(bool used) { bytes[76] = used ? 1 : 0; }
    // Writes the entry's fields; the used flag and the reserved bytes stay.
    void store(const EventEntry& entry);
    // The entry's fields from the element (a non-zero state or flag byte
    // reads true).
    void load(EventEntry& entry) const;
};

static_assert(sizeof(EventLogStorage) == EventLogStorage::kSize, "the NV element is 80 bytes");

} // namespace zel::eventreport

#endif
