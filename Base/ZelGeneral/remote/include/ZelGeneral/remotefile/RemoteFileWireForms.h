// The forms in which the remote-file events write their fields:
//
//   file description  file type (int), disk (int), 8-bit name (32-bit
//                     length, characters), format (int); the 16-bit name
//                     does not travel. Read back, the name keeps its case;
//                     a name holding a NUL loads as file type 2 (unknown),
//                     which no file kind serves.
//   time              seconds since 1970 as a 32-bit count, from the local
//                     calendar time (ZelSystemTime::tryToTime); year 0
//                     travels as 0, a time refused or outside the 32-bit
//                     range as -1. Read back, 0 is year 0; -1 is a failed
//                     check and year 0; anything else the local calendar
//                     time, milliseconds 0.
//
// Byte blocks are std::vector<unsigned char> in the archives' collection
// form (count, item version 0, the bytes); the input archive refuses a count
// larger than the bytes left before reserving anything.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEWIREFORMS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEWIREFORMS_H

#include <cstdint>

#include "ZelBasic/ZelSystemTime.h"
#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::remotefile::wire {

void save(serialization::IOutputArchive& ar, const ZelFileInfo& info);
void load(serialization::IInputArchive& ar, ZelFileInfo& info);
void save(serialization::IOutputArchive& ar, const ZelSystemTime& time);
void load(serialization::IInputArchive& ar, ZelSystemTime& time);

// Either direction from one serialize template: io saves on an output
// archive and loads on an input archive.
inline void io(serialization::IOutputArchive& ar, const ZelFileInfo& info) { save(ar, info); }
inline void io(serialization::IInputArchive& ar, ZelFileInfo& info) { load(ar, info); }
inline void io(serialization::IOutputArchive& ar, const ZelSystemTime& time) { save(ar, time); }
inline void io(serialization::IInputArchive& ar, ZelSystemTime& time) { load(ar, time); }

// The 32-bit count of a time and back.
std::int32_t toSeconds(const ZelSystemTime& time);
ZelSystemTime fromSeconds(std::int32_t seconds);

} // namespace zel::remotefile::wire

#endif
