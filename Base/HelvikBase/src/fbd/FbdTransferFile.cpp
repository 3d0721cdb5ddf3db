/*
 * Finds the RAM-disk file through which an SDO transfer passes. The text of a database item names
 * the file, and it is accepted only if it matches the one given to the constructor. Callers get
 * the selected file, or null after a reported check, and have to test for null before using it.
 */
#include "HelvikBase/fbd/FbdTransferFile.h"

#include <cctype>
#include <cstring>
#include <exception>

#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

namespace helvikbase::fbd {

namespace {

const char kFbdTransferFileSource[] = "HelvikBase/Source/fbd/FbdTransferFile";
constexpr std::int32_t kFbdTransferUnreadableCheck = 40;
constexpr std::int32_t kFbdTransferOtherFileCheck = 50;

bool fbdTransferFileParse(const ZelString& text, ZelFileInfo& info)
{
    // Parsing works on a copy, so the caller's text stays as it was.
    ZelString copy(text);
    try {
        // Text that cannot be parsed ends in an exception, which becomes false so that select can
        // report it and go on.
        info.serializeText(copy, false);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// RAM-disk names are upper-cased while the switch is on, so the text may
// name the file in any case then.
bool fbdTransferFileSameName(const ZelString& a, const ZelString& b)
{
    const std::size_t length = std::strlen(a.c_str());
    if (length != std::strlen(b.c_str())) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        // std::toupper is undefined for negative values, so the characters are taken as unsigned
        // bytes.
        const unsigned char x = static_cast<unsigned char>(a.c_str()[i]);
        const unsigned char y = static_cast<unsigned char>(b.c_str()[i]);
        if (x != y && !(FSH_isUpperCaseNames() && std::toupper(x) == std::toupper(y))) {
            return false;
        }
    }
    return true;
}

} // namespace

ZelFileInfo FbdTransferFile::ramDiskFile(const ZelString& name)
{
    return ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, name, FORMAT_STANDARD, FSH_isUpperCaseNames());
}

FbdTransferFile::FbdTransferFile(const ZelFileInfo& named) : m_named(named), m_fileInfo(named) {}

ZelFile* FbdTransferFile::select(std::int32_t dataItemId)
{
    bool ok = false;
    DataBaseAccess().getString(DataBaseIdent::own(dataItemId), ok,
                               m_description);
    ZelFileInfo parsed;
    if (!ok || !fbdTransferFileParse(m_description, parsed)) {
        DebugInfo::reportAssert(kFbdTransferFileSource, kFbdTransferUnreadableCheck);
        return nullptr;
    }
    // Type, disk and name must all agree. With the upper-case switch on, "Put_cmd_1" matches
    // "PUT_CMD_1"; with it off, the bytes must be equal.
    if (parsed.getFileType() != FILE_TYPE_RAM || parsed.getDisk() != m_named.getDisk() ||
        !fbdTransferFileSameName(parsed.getName(), m_named.getName())) {
        DebugInfo::reportAssert(kFbdTransferFileSource, kFbdTransferOtherFileCheck);
        return nullptr;
    }
    // Stored only after both checks, so a refused text leaves the earlier file info in place.
    m_fileInfo = parsed;
    return &m_selector.select(m_fileInfo);
}

} // namespace helvikbase::fbd
