// The access bits of a database item's accessControl word: one read bit and
// one write bit per module type that may own or use items.
//
//     module type   read     write
//     0             0x1      0x2
//     1             0x10     0x20
//     6             0x100    0x200
//     7             0x1000   0x2000
//
// Any other module type has neither bit, so a database that tests the bits
// refuses it every access. A row's default accessControl is -1 (all bits).
#ifndef ZELGENERAL_DATABASE_DATABASEACCESSCONTROL_H
#define ZELGENERAL_DATABASE_DATABASEACCESSCONTROL_H

#include <cstdint>

#include "ZelBasic/ModuleNumbers.h"

struct DataBaseAccessControl {
    static constexpr std::int32_t kAll = -1;

    static constexpr std::int32_t readBit(std::int32_t moduleType)
    {
        switch (moduleType) {
        case controlunit::kBoomType:
            return 0x1;
        case controlunit::kDisplayType:
            return 0x10;
        case controlunit::kCciType:
            return 0x100;
        case controlunit::kSimulatorType:
            return 0x1000;
        default:
            return 0;
        }
    }
    static constexpr std::int32_t writeBit(std::int32_t moduleType) { return readBit(moduleType) << 1; }
};

#endif
