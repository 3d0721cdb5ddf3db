// File helpers of the SDO transfers: the file description in the text of a
// string item (and read from one), the file and server of a client's file
// transfer, the file that travels for a compressed or plain transfer and the
// compression before sending it, and the progress scaling of a file transfer.
#ifndef ZELGENERAL_SRC_CANOPEN_SDOFILESUPPORT_H
#define ZELGENERAL_SRC_CANOPEN_SDOFILESUPPORT_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class DbLinearScaling;
class FileSelector;
class IDbLinearScaling;

namespace zel::can_open {

// Reads the text form of a file description; false when it cannot be
// parsed. The description names the disk folders through the OS shell
// (null: the process-wide one).
bool parseFileInfo(const ZelString& text, zel::hw::IOsShell* osShell, ZelFileInfo& info);

// The file description that a string item holds in text form; false when
// the item cannot be read or its text not parsed.
bool readFileItem(DataBaseAccess& database, const DataBaseIdent& key, zel::hw::IOsShell* osShell,
                  ZelFileInfo& info);

// The same for an item that must be a string item: one of another kind is a
// failed check of the source at the line.
bool readStringFileItem(DataBaseAccess& database, const DataBaseIdent& key, zel::hw::IOsShell* osShell,
                        const char* source, std::int32_t notStringLine, ZelFileInfo& info);

class CanOpenClientDictionaryItem;
class CanOpenDictionaryItem;

// The file of a client's file transfer, which the string item names
// (readStringFileItem), and the module that serves the entry; false also
// when the entry has no server module.
bool readTransferFile(DataBaseAccess& database, const DataBaseIdent& key, const CanOpenClientDictionaryItem& entry,
                      zel::hw::IOsShell* osShell, const char* source, std::int32_t notStringLine, ZelFileInfo& file,
                      std::int32_t& module);

// The progress of a transfer of total bytes: the scaling, set to write the
// bytes so far into the entry's progress item, with total as the full range.
// Null (no progress is written) when the entry has no progress item or total
// is not above 0.
IDbLinearScaling* progressScaling(const CanOpenDictionaryItem& entry, std::int64_t total, DbLinearScaling& scaling);

// The file that travels for the named one: for a compressed transfer its
// ".gz" companion (the name with ".gz" appended), else the named file.
ZelFileInfo travellingFile(const ZelFileInfo& named, bool compressed);

// Before a compressed transfer sends: makes the ".gz" companion of the named
// file. False when that fails, a failed check of the source at the line; a
// plain transfer has nothing to make.
bool compressForSending(FileSelector& selector, const ZelFileInfo& named, bool compressed, const char* source,
                        std::int32_t compressLine);

} // namespace zel::can_open

#endif
