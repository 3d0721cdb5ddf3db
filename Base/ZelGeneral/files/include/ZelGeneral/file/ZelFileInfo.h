// ZelFileInfo: the value that names a file everywhere in the system: the
// kind of storage (a disk folder or the RAM disk), the logical disk, the
// text encoding and the path relative to the disk's root folder, folders
// separated by backslashes, in UTF-8.
//
// Three serialized forms: bytes (type, disk and format as 32-bit
// little-endian values, then the name with its NUL), the mail form (the
// same three values, then the name object) and the text form
// TYPE/DISK/FORMAT/NAME with the words of zel::file::IFileInfoStrings, for
// example DT/MD/ST/LOG\EVENTS.TXT.
//
// A full path is always a disk's root folder followed by a name relative to
// it: a name that climbs out of the folder (a ".." part), begins with a
// separator or carries a drive letter, and a disk without a root folder,
// are refused by getFullPath (failed check, empty path), so that names from
// other nodes, files or commands never reach outside the disk folders.
#ifndef ZELGENERAL_FILE_ZELFILEINFO_H
#define ZELGENERAL_FILE_ZELFILEINFO_H

#include <cstdint>

#include "Hw/OsShell.h"
#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/file/GlobalFileInfoStringsProvider.h"

class ZelMail;

enum ZelFileType : std::int32_t {
    FILE_TYPE_DISK = 0,    // a file in a disk folder
    FILE_TYPE_RAM = 1,     // a file on the RAM disk
    FILE_TYPE_UNKNOWN = 2  // no file kind handles it
};

enum DiskPath : std::int32_t {
    DISK_NONE = 0,
    DISK_APPLICATION = 1,
    DISK_SLOT1 = 2,
    DISK_SLOT2 = 3,
    DISK_DATA = 4
};

enum ZelFileFormat : std::int32_t {
    FORMAT_STANDARD = 0,  // bytes or 8-bit text
    FORMAT_UNICODE = 1,   // 16-bit text, UTF-16 little-endian
    FORMAT_UTF8 = 2,      // UTF-8 text
    FORMAT_NONE = 3       // no special handling
};

class ZelFileInfo : public ZelObject {
public:
    // File type 0, disk 0, format 0, empty names. Neither pointer is owned;
    // null takes the process-wide facade or provider.
    explicit ZelFileInfo(zel::hw::IOsShell* osShell = nullptr,
                         zel::file::IFileInfoStringsProvider* provider = nullptr);
    // With upperCase the name is upper-cased byte by byte.
    ZelFileInfo(ZelFileType type, DiskPath disk, const ZelString& name, ZelFileFormat format, bool upperCase,
                zel::hw::IOsShell* osShell = nullptr, zel::file::IFileInfoStringsProvider* provider = nullptr);
    // Keeps the 16-bit name (upper-cased with the flag) and sets the name to
    // its UTF-8 form.
    ZelFileInfo(ZelFileType type, DiskPath disk, const ZelStringUC& name, ZelFileFormat format, bool upperCase,
                zel::hw::IOsShell* osShell = nullptr, zel::file::IFileInfoStringsProvider* provider = nullptr);
    ZelFileInfo(const ZelFileInfo& other);
    ZelFileInfo& operator=(const ZelFileInfo& other);
    ~ZelFileInfo() override;

    // The byte form; returns the bytes used.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;
    long serializeBytes(unsigned char* buffer, long size, bool store);
    // To text (toText) or from text. Returns true or throws
    // zel::assert::AssertTrueFailure: unknown words and numbers as the
    // strings table says, a missing part with "type not found", "path not
    // found", "format not found" or "name not found" (source ZelFileInfo).
    // Fields already read stay changed when a later part throws.
    virtual bool serializeText(ZelString& text, bool toText);

    void writeToMail(ZelMail& mail) const;
    void readFromMail(ZelMail& mail);

    void setName(const ZelString& name, bool upperCase);
    void setNameUC(const ZelStringUC& name, bool upperCase);
    void getName(ZelString& out) const { out = m_name; }
    const ZelString& getName() const { return m_name; }
    void getNameUC(ZelStringUC& out) const;

    ZelFileType getFileType() const { return m_fileType; }
    void setFileType(ZelFileType type) { m_fileType = type; }
    DiskPath getDisk() const { return m_disk; }
    void setDisk(DiskPath disk) { m_disk = disk; }
    ZelFileFormat getFormat() const { return m_format; }
    void setFormat(ZelFileFormat format) { m_format = format; }

    // The root folder of the disk with a trailing backslash; an empty text
    // for a number other than 1 to 4.
    ZelString getRootPath() const;
    // The root folder followed by the name. With strip, trailing
    // backslashes are removed from a result longer than 2 characters unless
    // the character before them is a colon. An unsafe name or a disk
    // without root folder: failed check, empty text.
    ZelString getFullPath(bool strip) const;
    void getFullPath(ZelString& out, bool strip) const;

    // The text after the last backslash (the whole name without one); true
    // when not empty.
    bool getFileName(ZelString& out) const;
    // The text before the last backslash; false (out untouched) without one.
    bool getDirectory(ZelString& out) const;
    // The text after the last '.'; false without one.
    bool getExtension(ZelString& out) const;
    bool getExtensionUC(ZelStringUC& out) const;
    // Replaces the text after the last '.', or appends "." and the extension.
    void setExtension(const ZelString& extension);

    // False for a name with a ".." part, a leading '\' or '/', or a drive
    // letter.
    static bool isSafeName(const ZelString& name);

    zel::hw::IOsShell* getOsShell() const { return m_osShell; }
    zel::file::IFileInfoStringsProvider* getStringsProvider() const { return m_provider; }

private:
    // The empty names; what every constructor starts from.
    ZelFileInfo(ZelFileType type, DiskPath disk, ZelFileFormat format, zel::hw::IOsShell* osShell,
                zel::file::IFileInfoStringsProvider* provider);

    ZelStringUC m_nameUC;
    ZelFileFormat m_format;
    ZelString m_name;
    DiskPath m_disk;
    ZelFileType m_fileType;
    zel::hw::IOsShell* m_osShell;
    zel::file::IFileInfoStringsProvider* m_provider;
};

#endif
