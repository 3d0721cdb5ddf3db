// HwModuleList: a list of 32-bit hardware module ids with a raw form: the
// number of ids, then each id in list order, every value 4 bytes
// little-endian.
#ifndef ZELGENERAL_HW_HWMODULELIST_H
#define ZELGENERAL_HW_HWMODULELIST_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelObject.h"

class HwModuleList : public ZelList<std::int32_t>, public ZelObject {
public:
    // Storing: a value without 4 bytes of room is not written (a failed
    // check) and counts 0 bytes. Loading: empties the list, reads the count
    // and appends that many ids; a count that the buffer cannot hold is a
    // failed check and only the ids that are there are taken. Returns the
    // bytes used.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
};

#endif
