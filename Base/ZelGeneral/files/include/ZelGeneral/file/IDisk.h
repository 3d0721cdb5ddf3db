// IDisk: the file-system operations that concern more than one open file:
// directories, listings, counts and sizes of trees, free space, attributes,
// renaming, removing, copying a tree and formatting a drive. Every operation
// dispatches on the file type of its ZelFileInfo: disk files (type 0) go to
// the file shell with the full path of the info, RAM files (type 1) to the
// process-wide RamDisk, any other type is a failed check (source IDisk).
//
// Disk availability (for writing): the application disk only while its write
// protection is off, the slots always, the data disk when the OS shell has
// one. Presence (for the space figures): the slots when a medium is present.
//
// IDisk has no state of its own; objects are cheap and made where needed.
// Nothing throws.
#ifndef ZELGENERAL_FILE_IDISK_H
#define ZELGENERAL_FILE_IDISK_H

#include <cstdint>

#include "Hw/FileShell.h"
#include "Hw/OsShell.h"
#include "ZelBasic/ZelFileData.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class ZelText;

class IDiskHandler {
public:
    virtual ~IDiskHandler() = default;
    virtual bool createDirectory(const ZelFileInfo& info, bool withParents) = 0;
    virtual bool isDirectory(const ZelFileInfo& info) = 0;
    virtual bool listFileNames(const ZelFileInfo& info, ZelList<ZelString>& names, bool withDate, bool withTime,
                               bool sorted) = 0;
    virtual bool listFileData(const ZelFileInfo& info, ZelList<ZelFileData>& entries) = 0;
    virtual bool isDiskPresent(const ZelFileInfo& info) = 0;
    virtual bool setReadOnlyTree(const ZelFileInfo& directory, bool readOnly, bool recursive) = 0;
    virtual bool countFiles(std::int32_t& count, const ZelFileInfo& directory, const ZelString& pattern) = 0;
    virtual bool getDirectorySize(const ZelFileInfo& directory, std::int32_t& total, std::int32_t& allocated,
                                  bool recursive) = 0;
    virtual bool listFileNamesRecursive(const ZelFileInfo& pattern, ZelList<ZelString>& names, bool withDate,
                                        bool withTime, bool sorted) = 0;
    virtual bool listFileInfosRecursive(const ZelFileInfo& pattern, ZelList<ZelFileInfo>& infos, bool withDate,
                                        bool withTime, bool sorted) = 0;
    virtual bool listFileDataRecursive(const ZelFileInfo& pattern, ZelList<ZelFileData>& entries) = 0;
    virtual bool listDirectories(const ZelFileInfo& directory, ZelList<ZelFileInfo>& directories) = 0;
    virtual bool getTotalSpace(const ZelFileInfo& info, double& megabytes) = 0;
    virtual bool getFreeSpace(const ZelFileInfo& info, double& megabytes) = 0;
    virtual bool getAllocatedSize(const ZelFileInfo& info, std::int32_t size, std::int32_t& allocated) = 0;
    virtual bool isApplicationDiskWriteProtected() = 0;
    virtual void setApplicationDiskWriteProtected(bool on) = 0;
    virtual bool isDiskAvailable(DiskPath disk) = 0;
    virtual bool remove(const ZelFileInfo& info) = 0;
    virtual bool rename(const ZelFileInfo& info, const ZelFileInfo& newInfo) = 0;
    virtual bool removeDirectory(const ZelFileInfo& directory, bool recursive, bool clearReadOnly, bool keep) = 0;
};

class IDisk : public IDiskHandler {
public:
    // Null takes the process-wide facades. Makes sure the RAM disk exists.
    explicit IDisk(zel::hw::IFileShell* fileShell = nullptr, zel::hw::IOsShell* osShell = nullptr);
    ~IDisk() override;

    // Creates the directory (an existing one counts as success); with
    // withParents the missing parents first. RAM files: false.
    bool createDirectory(const ZelFileInfo& info, bool withParents) override;
    bool isDirectory(const ZelFileInfo& info) override;
    // The names matching the full path ("*.*" when empty). RAM files: every
    // RAM-disk name.
    bool listFileNames(const ZelFileInfo& info, ZelList<ZelString>& names, bool withDate, bool withTime,
                       bool sorted) override;
    // Entries matching the full path, hidden ones left out.
    bool listFileData(const ZelFileInfo& info, ZelList<ZelFileData>& entries) override;
    bool isDiskPresent(const ZelFileInfo& info) override;
    bool setReadOnlyTree(const ZelFileInfo& directory, bool readOnly, bool recursive) override;
    // Files matching the pattern in the directory and every folder below.
    bool countFiles(std::int32_t& count, const ZelFileInfo& directory, const ZelString& pattern) override;
    // Bytes of the files, and bytes rounded to allocation blocks; a figure
    // beyond 32 bits is answered as the largest 32-bit value.
    bool getDirectorySize(const ZelFileInfo& directory, std::int32_t& total, std::int32_t& allocated,
                          bool recursive) override;
    // The names matching the pattern's file name in the pattern's
    // directory and every folder below, as paths relative to the disk ("."
    // and ".." left out).
    bool listFileNamesRecursive(const ZelFileInfo& pattern, ZelList<ZelString>& names, bool withDate, bool withTime,
                                bool sorted) override;
    // One copy of the pattern info per name; false when the names could not be
    // listed.
    bool listFileInfosRecursive(const ZelFileInfo& pattern, ZelList<ZelFileInfo>& infos, bool withDate,
                                bool withTime, bool sorted) override;
    bool listFileDataRecursive(const ZelFileInfo& pattern, ZelList<ZelFileData>& entries) override;
    // The directory itself and every directory below it.
    bool listDirectories(const ZelFileInfo& directory, ZelList<ZelFileInfo>& directories) override;
    bool getTotalSpace(const ZelFileInfo& info, double& megabytes) override;
    bool getFreeSpace(const ZelFileInfo& info, double& megabytes) override;
    bool getAllocatedSize(const ZelFileInfo& info, std::int32_t size, std::int32_t& allocated) override;
    bool isApplicationDiskWriteProtected() override;
    void setApplicationDiskWriteProtected(bool on) override;
    bool isDiskAvailable(DiskPath disk) override;
    bool remove(const ZelFileInfo& info) override;
    // Never replaces an existing file. RAM files: false.
    bool rename(const ZelFileInfo& info, const ZelFileInfo& newInfo) override;
    // With recursive the contents first (read-only files made writable with
    // clearReadOnly); with keep the emptied directory stays. Without keep the
    // file shell removes the whole tree on native names. Walks over listed
    // names (keep, read-only trees, directory listings and copies) leave out
    // an entry whose native name holds a '\' (failed check, line 1020).
    bool removeDirectory(const ZelFileInfo& directory, bool recursive, bool clearReadOnly, bool keep) override;

    bool isReadOnly(const ZelFileInfo& info);
    // Read-only, or normal; other attribute bits are not kept.
    bool setReadOnly(const ZelFileInfo& info, bool readOnly);
    bool getDiskSerial(const ZelFileInfo& info, ZelString& serial);
    bool exists(const ZelFileInfo& info);
    // Letters A to Z except C (lower case accepted); -1 for others. The
    // file shell's result 0 to 5, any other as -1.
    int formatDrive(char letter, zel::hw::IFormatProgress* progress);
    int formatDisk(DiskPath disk, zel::hw::IFormatProgress* progress);
    // Every matching name as a line of the sink.
    bool writeFileNames(const ZelFileInfo& info, ZelText& sink, bool withDate, bool withTime);
    // Copies the files and folders of source into target (created with its
    // parents); a failing copy makes the result false, the walk goes on.
    bool copyDirectory(const ZelFileInfo& source, const ZelFileInfo& target);

private:
    bool isPresent(DiskPath disk);
    // dir\name with the upper-case switch.
    static ZelFileInfo child(const ZelFileInfo& directory, const ZelString& name, bool upperCase);
    // The file-name pattern of a recursive listing and every directory below
    // the pattern's folder; false when the pattern names no file.
    bool listDirectoriesBelow(const ZelFileInfo& pattern, ZelString& filePattern, ZelList<ZelFileInfo>& directories);
    // A recursive listing of the pattern's folder and every folder below it:
    // listIn(folder's pattern, found) lists one folder (one that fails is
    // passed over); what it finds is named relative to the disk root and
    // dot names are left out. False when the pattern names no file.
    template <class Entry, class ListIn>
    bool listBelow(const ZelFileInfo& pattern, ZelList<Entry>& entries, ListIn listIn);
    // visit(name) for every entry of the directory in listing order but
    // "." and ".." and those whose native name cannot be reached (nothing
    // when the directory cannot be listed); false as soon as a visit
    // answers false, true otherwise.
    template <class Visit>
    bool forEachEntry(const ZelFileInfo& directory, Visit visit);
    // The directory's listing pattern: its full path, '\' and "*.*".
    static ZelString listingPattern(const ZelFileInfo& directory);

    zel::hw::IFileShell* m_fileShell;
    zel::hw::IOsShell* m_osShell;
};

#endif
