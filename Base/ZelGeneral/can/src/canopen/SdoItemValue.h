// The bytes of database values in SDO frames, little-endian: expedited
// values (long, float, dword 4 bytes, word 2, bool 1) and segmented values
// (a text or 16-bit text with its terminating zero, the elements of a dword
// item, a double). Kinds outside each list are refused (false).
#ifndef ZELGENERAL_SRC_CANOPEN_SDOITEMVALUE_H
#define ZELGENERAL_SRC_CANOPEN_SDOITEMVALUE_H

#include <cstdint>

class DataBaseAccess;
struct DataBaseIdent;

namespace zel::can_open {

// Whether the kind travels expedited or segmented; dword items travel
// segmented (as vectors) only where the caller allows it.
bool isExpeditedKind(std::int32_t kind);
bool isSegmentedKind(std::int32_t kind, bool withDWordVector);

// The element's value into 4 bytes; count receives 1, 2 or 4.
bool readExpeditedValue(DataBaseAccess& database, const DataBaseIdent& key, std::int32_t kind,
                        unsigned char* bytes, std::int32_t& count);
// The element from the first bytes of a 4-byte field.
bool writeExpeditedValue(DataBaseAccess& database, const DataBaseIdent& key, std::int32_t kind,
                         const unsigned char* bytes);

// The item's value into the buffer; false (with a failed check of the
// source) when it does not fit the room.
bool readSegmentedValue(DataBaseAccess& database, const DataBaseIdent& key, std::int32_t kind,
                        bool withDWordVector, unsigned char* buffer, std::int32_t room, std::int32_t& count);
// The item from size bytes: a text up to its zero (at most size bytes), as
// many dwords as the item has elements (false when they are not all in the
// bytes), a double from 8 bytes.
bool writeSegmentedValue(DataBaseAccess& database, const DataBaseIdent& key, std::int32_t kind,
                         bool withDWordVector, const unsigned char* bytes, std::int32_t size);

} // namespace zel::can_open

#endif
