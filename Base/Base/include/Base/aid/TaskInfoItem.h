// TaskInfoItem: the record of one task of the task list: name ("----------"
// until filled), CPU share in tenths of a percent, stack figure and task
// switches.
//
// Byte-buffer form, little-endian:
//
//   offset  size  field
//   0       2     CPU share, tenths of a percent
//   2       4     stack figure
//   6       4     task switches
//   10      n+1   name and its NUL
//
// A buffer shorter than 10 bytes is a failed check (source TaskInfoItem)
// and nothing is moved; a name that does not fit is cut.
#ifndef BASE_AID_TASKINFOITEM_H
#define BASE_AID_TASKINFOITEM_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelString.h"

class TaskInfoItem : public ZelObject {
public:
    static constexpr long kFixedBytes = 10;

    TaskInfoItem();

    // The bytes used; 0 for a buffer shorter than 10 bytes.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;

    ZelString name;
    std::int32_t cpuShare;
    std::int32_t stack;
    std::int32_t taskSwitches;
};

#endif
