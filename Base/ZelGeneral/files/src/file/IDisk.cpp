/*
 * Queries and changes disks, directories and files, sending work on disk files to the file shell
 * and work on RAM files to the RAM disk. byKind or isDiskFile settles the kind, and onPath turns
 * the description into a full path, answering false for a refused name before the shell is asked.
 * Directory walks build the path of an entry with child and call themselves for entries that are
 * directories. Creating, deleting, renaming and copying first ask isDiskAvailable whether the disk
 * may be changed, while the space figures ask isPresent whether it is there.
 */
#include "ZelGeneral/file/IDisk.h"

#include <cstdint>
#include <limits>

#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/RamDisk.h"

namespace {

const char kIDiskSource[] = "IDisk";
// Read-only, system, directory and archive: hidden entries are left out.
constexpr std::uint16_t kListingMask = 0x35;

// A directory's name relative to the disk root, without leading separators.
ZelString relativeName(const ZelFileInfo& directory)
{
    ZelString name(directory.getName());
    while (!name.isEmpty() && name[0] == '\\') {
        name.erase(0, 1);
    }
    return name;
}

bool isDotName(const ZelString& name)
{
    return name == "." || name == "..";
}

// The name of an entry of a listing: a bare name or a file's data.
const ZelString& entryName(const ZelString& name)
{
    return name;
}

// This overload and the setEntryName pair let the listBelow template treat bare names and file
// data alike.
const ZelString& entryName(const ZelFileData& entry)
{
    return entry.getName();
}

void setEntryName(ZelString& name, const ZelString& newName)
{
    name = newName;
}

void setEntryName(ZelFileData& entry, const ZelString& newName)
{
    entry.setName(newName);
}

void reportName(int line, const ZelFileInfo& info)
{
    DebugInfo::reportAssertFormatted(kIDiskSource, line, "%s", info.getName().c_str());
}

// A listed name holding a '\' is a native name that no framework path can
// reach: built into a path it would name another entry. Such an entry is
// left alone (failed check).
bool isUnreachable(const ZelString& name)
{
    long at = 0;
    if (!name.findChar('\\', 0, at)) {
        return false;
    }
    DebugInfo::reportAssertFormatted(kIDiskSource, 1020, "%s", name.c_str());
    return true;
}

// The figure, or the largest 32-bit value when it does not fit.
std::int32_t saturated(std::uint64_t value)
{
    constexpr std::uint64_t largest = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    // Without the limit a sum of 3000000000 would turn negative in the cast; it is answered as
    // 2147483647.
    return static_cast<std::int32_t>(value < largest ? value : largest);
}

// The answer for the file by its kind: onDisk for a disk file, onRam for a
// RAM file; any other kind is a failed check at the line and false.
template <class OnDisk, class OnRam>
bool byKind(const ZelFileInfo& info, int line, OnDisk onDisk, OnRam onRam)
{
    switch (info.getFileType()) {
    case FILE_TYPE_DISK:
        return onDisk();
    case FILE_TYPE_RAM:
        return onRam();
    default:
        DebugInfo::reportAssert(kIDiskSource, line);
        return false;
    }
}

// Whether the file is a disk file; any other kind is a failed check at the
// line.
bool isDiskFile(const ZelFileInfo& info, int line)
{
    if (info.getFileType() == FILE_TYPE_DISK) {
        return true;
    }
    DebugInfo::reportAssert(kIDiskSource, line);
    return false;
}

// The file shell's answer on the file's native path; false without a path.
template <class Query>
bool onPath(const ZelFileInfo& info, Query query)
{
    const ZelString path = info.getFullPath(false);
    return !path.isEmpty() && query(path);
}

} // namespace

IDisk::IDisk(zel::hw::IFileShell* fileShell, zel::hw::IOsShell* osShell)
    : m_fileShell(fileShell != nullptr ? fileShell : zel::hw::FileShell::instance()),
      m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance())
{
    // Only the call matters here, not its result: the RAM disk exists before an operation of this
    // object turns to it.
    RamDisk::instance();
}

IDisk::~IDisk() = default;

// Starts from a copy of the directory, so that disk, type, format and facades carry over. "LOG"
// and "LOG\" both give "LOG\A.TXT" for the name "A.TXT". An empty directory name, the disk root,
// gets no separator, because getFullPath refuses a name that begins with one. With upperCase the
// whole path is upper-cased, the directory part included.
ZelFileInfo IDisk::child(const ZelFileInfo& directory, const ZelString& name, bool upperCase)
{
    ZelFileInfo info(directory);
    ZelString path(directory.getName());
    long length = path.getLength();
    if (length > 0 && path[length - 1] != '\\') {
        path += "\\";
    }
    path += name;
    info.setName(path, upperCase);
    return info;
}

// Empty when getFullPath refuses the directory's name or its disk has no root folder; callers must
// test for that.
ZelString IDisk::listingPattern(const ZelFileInfo& directory)
{
    return child(directory, ZelString("*.*"), false).getFullPath(false);
}

bool IDisk::isPresent(DiskPath disk)
{
    switch (disk) {
    case DISK_APPLICATION:
        return true;
    case DISK_SLOT1:
        // The OS shell counts slots from 0, so DISK_SLOT1 is slot 0 and DISK_SLOT2 is slot 1.
        return m_osShell->OSH_isSlotMediumPresent(0);
    case DISK_SLOT2:
        return m_osShell->OSH_isSlotMediumPresent(1);
    case DISK_DATA:
        return m_osShell->OSH_hasDataDisk();
    default:
        return false;
    }
}

bool IDisk::createDirectory(const ZelFileInfo& info, bool withParents)
{
    if (info.getFileType() != FILE_TYPE_DISK) {
        reportName(603, info);
        return false;
    }
    // Asked before the test for an existing directory, so a write-protected application disk gives
    // false even when the directory is already there.
    if (!isDiskAvailable(info.getDisk())) {
        DebugInfo::reportAssert(kIDiskSource, 567);
        return false;
    }
    if (isDirectory(info)) {
        return true;
    }
    // Parents are made from the top down. For "A\B\C" the method calls itself for "A\B" and then
    // for "A", where getDirectory finds no backslash and the climb ends; the folders are then
    // created on the way back. A parent that already exists ends the climb earlier.
    if (withParents) {
        ZelFileInfo parent(info);
        ZelString parentName;
        if (info.getDirectory(parentName)) {
            parent.setName(parentName, false);
            if (!createDirectory(parent, true)) {
                reportName(603, info);
                return false;
            }
        }
    }
    return onPath(info, [this](const ZelString& path) { return m_fileShell->FSH_createDirectory(path); });
}

bool IDisk::isDirectory(const ZelFileInfo& info)
{
    return isDiskFile(info, 810) &&
           onPath(info, [this](const ZelString& path) { return m_fileShell->FSH_isDirectory(path); });
}

bool IDisk::listFileNames(const ZelFileInfo& info, ZelList<ZelString>& names, bool withDate, bool withTime,
                          bool sorted)
{
    return byKind(
        info, 108,
        [&] {
            // Only an empty name, the disk root, gets "*.*" added. Any other name is passed on as
            // the pattern itself, so the contents of a folder must be asked for as "LOG\*.*". For
            // RAM files the name and the date, time and sort flags play no part.
            ZelString pattern = info.getName().isEmpty() ? listingPattern(info) : info.getFullPath(false);
            return !pattern.isEmpty() && m_fileShell->FSH_listFileNames(names, pattern, withDate, withTime, sorted);
        },
        [&] { return RamDisk::instance()->listNames(names, false); });
}

bool IDisk::listFileData(const ZelFileInfo& info, ZelList<ZelFileData>& entries)
{
    return byKind(
        info, 426,
        [&] {
            // There is no special case for an empty name as in listFileNames: the caller brings
            // the pattern.
            return onPath(info, [&](const ZelString& pattern) {
                return m_fileShell->FSH_listFileInfos(entries, pattern, kListingMask);
            });
        },
        [&] { return RamDisk::instance()->listFileData(entries); });
}

bool IDisk::isDiskPresent(const ZelFileInfo& info)
{
    if (info.getFileType() == FILE_TYPE_RAM) {
        return true;
    }
    DiskPath disk = info.getDisk();
    // A number outside 1 to 4 is reported here; isPresent alone would answer it with a silent
    // false.
    if (disk < DISK_APPLICATION || disk > DISK_DATA) {
        DebugInfo::reportAssert(kIDiskSource, 407);
        return false;
    }
    return isPresent(disk);
}

// Calls visit with the bare name of an entry and stops with false at the first visit that returns
// false. The names are gathered before the first visit, so visit may delete entries. The result of
// the listing is not passed on: true means that no visit failed, not that there was something to
// visit.
template <class Visit>
bool IDisk::forEachEntry(const ZelFileInfo& directory, Visit visit)
{
    ZelList<ZelString> names;
    listFileNames(child(directory, ZelString("*.*"), false), names, false, false, false);
    for (const ZelString& name : names) {
        // The dot names must go first: a recursive visit of "." would enter the same directory
        // again, and ".." would climb out of it.
        if (!isDotName(name) && !isUnreachable(name) && !visit(name)) {
            return false;
        }
    }
    return true;
}

bool IDisk::setReadOnlyTree(const ZelFileInfo& directory, bool readOnly, bool recursive)
{
    if (!isDiskFile(directory, 1008)) {
        return false;
    }
    return forEachEntry(directory, [&](const ZelString& name) {
        ZelFileInfo entry = child(directory, name, FSH_isUpperCaseNames());
        if (isDirectory(entry)) {
            // A directory's own attribute is not changed; without recursive it is passed over as a
            // success, so that the walk goes on.
            return !recursive || setReadOnlyTree(entry, readOnly, true);
        }
        // Files already in the wanted state are not written to. A file that cannot be changed ends
        // the whole walk with false.
        return isReadOnly(entry) == readOnly || setReadOnly(entry, readOnly);
    });
}

bool IDisk::countFiles(std::int32_t& count, const ZelFileInfo& directory, const ZelString& pattern)
{
    count = 0;
    switch (directory.getFileType()) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_RAM:
        // The whole RAM disk is counted; the pattern has no effect.
        count = RamDisk::instance()->getFileCount();
        return true;
    default:
        DebugInfo::reportAssert(kIDiskSource, 369);
        return false;
    }
    ZelString files = child(directory, pattern, false).getFullPath(false);
    if (!files.isEmpty()) {
        m_fileShell->FSH_countFiles(count, files, kListingMask);
    }
    ZelList<ZelFileData> folders;
    // Folders are looked up with "*.*" and not with the caller's pattern, because "*.TXT" would
    // miss a folder named "LOG" and the files in it.
    ZelString listing = listingPattern(directory);
    if (!listing.isEmpty() && m_fileShell->FSH_listDirectories(folders, listing, kListingMask)) {
        for (const ZelFileData& folder : folders) {
            // The nested call sets its count to 0 first, so it needs a variable of its own.
            std::int32_t below = 0;
            countFiles(below, child(directory, folder.getName(), false), pattern);
            count += below;
        }
    }
    return true;
}

bool IDisk::getDirectorySize(const ZelFileInfo& directory, std::int32_t& total, std::int32_t& allocated,
                             bool recursive)
{
    // Both figures are 0 when the listing fails. Where space is given out in units of 4096 bytes,
    // files of 100 and 5000 bytes make a total of 5100 and an allocated size of 4096 + 8192 =
    // 12288.
    total = 0;
    allocated = 0;
    ZelFileInfo pattern = child(directory, ZelString("*.*"), false);
    ZelList<ZelFileData> entries;
    if (!(recursive ? listFileDataRecursive(pattern, entries) : listFileData(pattern, entries))) {
        return false;
    }
    // Summed in 64 bits; a figure beyond 32 bits is answered as the largest
    // 32-bit value.
    std::uint64_t totalSum = 0;
    std::uint64_t allocatedSum = 0;
    for (const ZelFileData& entry : entries) {
        // Directory entries are left out of both sums; their files arrive as entries of their own
        // when the listing is recursive.
        if ((entry.getAttributes() & ZelFileData::Directory) != 0) {
            continue;
        }
        const std::uint32_t size = entry.getSize();
        totalSum += size;
        if (size > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
            // Beyond what a rounding can be asked for; the sum is past the
            // limit anyway.
            allocatedSum += size;
            continue;
        }
        std::int32_t rounded = 0;
        if (getAllocatedSize(directory, static_cast<std::int32_t>(size), rounded)) {
            // The rounding of a size just below 2 GiB may pass 2 GiB.
            allocatedSum += static_cast<std::uint32_t>(rounded);
        }
    }
    total = saturated(totalSum);
    allocated = saturated(allocatedSum);
    return true;
}

bool IDisk::listDirectoriesBelow(const ZelFileInfo& pattern, ZelString& filePattern,
                                 ZelList<ZelFileInfo>& directories)
{
    // Splits the pattern: "LOG\*.TXT" gives the file pattern "*.TXT" and the starting folder
    // "LOG". A pattern that ends in a backslash has no file part and is refused.
    if (!pattern.getFileName(filePattern)) {
        return false;
    }
    ZelString directoryName;
    // Without a backslash directoryName stays empty, and the search starts at the disk root.
    pattern.getDirectory(directoryName);
    ZelFileInfo start(pattern);
    start.setName(directoryName, false);
    // The result is not passed on, so a starting folder that does not exist gives an empty list
    // and still true.
    listDirectories(start, directories);
    return true;
}

bool IDisk::listFileNamesRecursive(const ZelFileInfo& pattern, ZelList<ZelString>& names, bool withDate,
                                   bool withTime, bool sorted)
{
    return byKind(
        pattern, 242,
        [&] {
            return listBelow(pattern, names, [&](const ZelFileInfo& folderPattern, ZelList<ZelString>& found) {
                return listFileNames(folderPattern, found, withDate, withTime, sorted);
            });
        },
        [&] { return listFileNames(pattern, names, false, false, false); });
}

bool IDisk::listFileInfosRecursive(const ZelFileInfo& pattern, ZelList<ZelFileInfo>& infos, bool withDate,
                                   bool withTime, bool sorted)
{
    ZelList<ZelString> names;
    const bool listed = listFileNamesRecursive(pattern, names, withDate, withTime, sorted);
    infos.clear();
    for (const ZelString& name : names) {
        // The copy brings disk, type and format. Its name is replaced by the entry's, which for
        // disk files already holds the folder, as listBelow puts it in front.
        ZelFileInfo info(pattern);
        info.setName(name, FSH_isUpperCaseNames());
        infos.addTail(info);
    }
    return listed;
}

bool IDisk::listFileDataRecursive(const ZelFileInfo& pattern, ZelList<ZelFileData>& entries)
{
    return byKind(
        pattern, 177,
        [&] {
            return listBelow(pattern, entries, [&](const ZelFileInfo& folderPattern, ZelList<ZelFileData>& found) {
                return listFileData(folderPattern, found);
            });
        },
        [&] { return listFileData(pattern, entries); });
}

// Runs listIn with the file pattern in the starting folder and in the folders below it, and joins
// the results. An entry "A.TXT" found in "LOG\OLD" becomes "LOG\OLD\A.TXT"; one found in the disk
// root keeps its bare name. Any sorting done by listIn holds within one folder, not across the
// joined list.
template <class Entry, class ListIn>
bool IDisk::listBelow(const ZelFileInfo& pattern, ZelList<Entry>& entries, ListIn listIn)
{
    entries.clear();
    ZelString filePattern;
    ZelList<ZelFileInfo> directories;
    if (!listDirectoriesBelow(pattern, filePattern, directories)) {
        return false;
    }
    for (const ZelFileInfo& directory : directories) {
        ZelList<Entry> found;
        if (!listIn(child(directory, filePattern, false), found)) {
            // A folder that cannot be listed is skipped, and the answer stays true.
            continue;
        }
        const ZelString prefix = relativeName(directory);
        for (Entry& entry : found) {
            if (isDotName(entryName(entry))) {
                continue;
            }
            if (!prefix.isEmpty()) {
                setEntryName(entry, prefix + ZelString("\\") + entryName(entry));
            }
            entries.addTail(entry);
        }
    }
    return true;
}

bool IDisk::listDirectories(const ZelFileInfo& directory, ZelList<ZelFileInfo>& directories)
{
    switch (directory.getFileType()) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_RAM:
        return false;
    default:
        DebugInfo::reportAssert(kIDiskSource, 321);
        return false;
    }
    directories.clear();
    if (!isDirectory(directory)) {
        return false;
    }
    // The directory itself comes first and a folder stands before those below it, for example "A",
    // "A\B", "A\B\C", "A\D". listBelow relies on this entry to search the starting folder too.
    directories.addTail(directory);
    return forEachEntry(directory, [&](const ZelString& name) {
        ZelFileInfo entry = child(directory, name, false);
        if (isDirectory(entry)) {
            // A list of its own, because the nested call clears the list it is given and would
            // wipe out the folders gathered so far.
            ZelList<ZelFileInfo> below;
            listDirectories(entry, below);
            for (const ZelFileInfo& info : below) {
                directories.addTail(info);
            }
        }
        return true;
    });
}

bool IDisk::getTotalSpace(const ZelFileInfo& info, double& megabytes)
{
    // Set first, so that an absent disk or an unknown file type leaves 0 and not the caller's old
    // value.
    megabytes = 0;
    return byKind(
        info, 465,
        [&] { return isPresent(info.getDisk()) && m_fileShell->FSH_getDiskSizeMB(info.getRootPath(), megabytes); },
        [&] { return RamDisk::instance()->getTotalSpace(megabytes); });
}

bool IDisk::getFreeSpace(const ZelFileInfo& info, double& megabytes)
{
    megabytes = 0;
    return byKind(
        info, 504,
        [&] { return isPresent(info.getDisk()) && m_fileShell->FSH_getDiskFreeMB(info.getRootPath(), megabytes); },
        [&] { return RamDisk::instance()->getFreeSpace(megabytes); });
}

bool IDisk::getAllocatedSize(const ZelFileInfo& info, std::int32_t size, std::int32_t& allocated)
{
    return byKind(
        info, 545,
        [&] {
            // A negative size is refused because the cast to unsigned would make -1 into
            // 4294967295. On false the caller's figure stays as it was.
            if (!isPresent(info.getDisk()) || size < 0) {
                return false;
            }
            allocated = static_cast<std::int32_t>(
                m_fileShell->FSH_getAllocatedSize(info.getRootPath(), static_cast<std::uint32_t>(size)));
            return true;
        },
        [&] {
            // A RAM file is charged with its plain size, without rounding.
            allocated = size;
            return true;
        });
}

bool IDisk::isApplicationDiskWriteProtected()
{
    return FSH_isApplicationDiskWriteProtected();
}

void IDisk::setApplicationDiskWriteProtected(bool on)
{
    FSH_setApplicationDiskWriteProtected(on);
}

// Whether the disk may be changed, which is a different question from isPresent: the application
// disk is always present but closed while write-protected, and the slots pass here without a look
// at their medium.
bool IDisk::isDiskAvailable(DiskPath disk)
{
    switch (disk) {
    case DISK_APPLICATION:
        return !FSH_isApplicationDiskWriteProtected();
    case DISK_SLOT1:
    case DISK_SLOT2:
        return true;
    case DISK_DATA:
        return m_osShell->OSH_hasDataDisk();
    default:
        return false;
    }
}

bool IDisk::remove(const ZelFileInfo& info)
{
    return byKind(
        info, 741,
        [&] {
            if (!isDiskAvailable(info.getDisk())) {
                DebugInfo::reportAssert(kIDiskSource, 732);
                return false;
            }
            return onPath(info, [this](const ZelString& path) { return m_fileShell->FSH_deleteFile(path); });
        },
        [&] { return RamDisk::instance()->remove(info.getName()); });
}

bool IDisk::rename(const ZelFileInfo& info, const ZelFileInfo& newInfo)
{
    return byKind(
        info, 721,
        [&] {
            // The disk that receives the new name decides. A RAM file is answered with false and
            // no failed check.
            if (!isDiskAvailable(newInfo.getDisk())) {
                DebugInfo::reportAssert(kIDiskSource, 711);
                return false;
            }
            ZelString from = info.getFullPath(false);
            ZelString to = newInfo.getFullPath(false);
            return !from.isEmpty() && !to.isEmpty() && m_fileShell->FSH_renameFile(from, to);
        },
        [] { return false; });
}

// With recursive alone the whole tree goes, the directory included. With recursive and keep the
// directory is emptied but stays. Without recursive only the directory itself is removed, and with
// keep nothing is done and the answer is true.
bool IDisk::removeDirectory(const ZelFileInfo& directory, bool recursive, bool clearReadOnly, bool keep)
{
    if (!isDiskFile(directory, 671)) {
        return false;
    }
    if (!isDiskAvailable(directory.getDisk())) {
        DebugInfo::reportAssert(kIDiskSource, 618);
        return false;
    }
    if (recursive && !keep) {
        // The file shell removes the tree on native names: every entry goes
        // as itself, links are removed and not followed. Read-only files
        // need no clearing to be deleted here.
        if (!isDirectory(directory)) {
            // A directory that is not there counts as removed.
            return true;
        }
        return onPath(directory,
                      [this](const ZelString& path) { return m_fileShell->FSH_removeDirectory(path, true); });
    }
    const bool emptied = !recursive || forEachEntry(directory, [&](const ZelString& name) {
        ZelFileInfo entry = child(directory, name, false);
        if (isDirectory(entry)) {
            // keep is false for the folders below, so they go as whole trees through the branch
            // above; only the top directory stays.
            return removeDirectory(entry, true, clearReadOnly, false);
        }
        if (clearReadOnly) {
            setReadOnly(entry, false);
        }
        ZelString path = entry.getFullPath(false);
        if (!path.isEmpty()) {
            // The result is not used, so a file that cannot be deleted does not end the walk; only
            // a subfolder that fails does.
            m_fileShell->FSH_deleteFile(path);
        }
        return true;
    });
    if (!emptied) {
        return false;
    }
    if (keep || !isDirectory(directory)) {
        return true;
    }
    return onPath(directory,
                  [this](const ZelString& path) { return m_fileShell->FSH_removeDirectory(path, false); });
}

bool IDisk::isReadOnly(const ZelFileInfo& info)
{
    return isDiskFile(info, 685) && onPath(info, [this](const ZelString& path) {
               return (m_fileShell->FSH_getAttributes(path) & FSH_ATTRIBUTE_READONLY) != 0;
           });
}

bool IDisk::setReadOnly(const ZelFileInfo& info, bool readOnly)
{
    return isDiskFile(info, 699) && onPath(info, [&](const ZelString& path) {
               return m_fileShell->FSH_setAttributes(path, readOnly ? FSH_ATTRIBUTE_READONLY : 0);
           });
}

bool IDisk::getDiskSerial(const ZelFileInfo& info, ZelString& serial)
{
    return byKind(
        info, 779, [&] { return isPresent(info.getDisk()) && m_fileShell->FSH_getDiskSerial(info.getDisk(), serial); },
        [] { return false; });
}

bool IDisk::exists(const ZelFileInfo& info)
{
    return byKind(
        info, 796, [&] { return onPath(info, [this](const ZelString& path) { return m_fileShell->FSH_exists(path); }); },
        [&] { return RamDisk::instance()->exists(info.getName()); });
}

int IDisk::formatDrive(char letter, zel::hw::IFormatProgress* progress)
{
    if (letter >= 'a' && letter <= 'z') {
        letter = static_cast<char>(letter - 'a' + 'A');
    }
    // Drive C is never formatted. The '\0' that formatDisk passes for a disk without a root folder
    // is outside A to Z and ends here too.
    if (letter < 'A' || letter > 'Z' || letter == 'C') {
        return -1;
    }
    int result = m_fileShell->FSH_formatDrive(letter, progress);
    // Callers see only 0 to 5 from the shell, or -1 for everything else.
    return result >= 0 && result <= 5 ? result : -1;
}

int IDisk::formatDisk(DiskPath disk, zel::hw::IFormatProgress* progress)
{
    ZelString root(m_osShell->OSH_getDiskPath(disk));
    // The first character of the root folder is taken as the drive letter: "D:\" gives 'D'.
    return formatDrive(root.isEmpty() ? '\0' : root[0], progress);
}

bool IDisk::writeFileNames(const ZelFileInfo& info, ZelText& sink, bool withDate, bool withTime)
{
    return byKind(
        info, 386,
        [&] {
            return onPath(info, [&](const ZelString& pattern) {
                return m_fileShell->FSH_printFileNames(sink, pattern, withDate, withTime);
            });
        },
        [&] { return RamDisk::instance()->writeNames(sink); });
}

bool IDisk::copyDirectory(const ZelFileInfo& source, const ZelFileInfo& target)
{
    if (!isDiskFile(source, 821) || !isDiskFile(target, 826)) {
        return false;
    }
    if (!isDiskAvailable(target.getDisk())) {
        DebugInfo::reportAssert(kIDiskSource, 831);
        return false;
    }
    if (!createDirectory(target, true)) {
        DebugInfo::reportAssert(kIDiskSource, 837);
        return false;
    }
    ZelList<ZelString> names;
    listFileNames(child(source, ZelString("*.*"), false), names, false, false, false);
    // One failure does not stop the copy: the remaining entries are still tried, and false tells
    // that at least one was not copied.
    bool result = true;
    for (const ZelString& name : names) {
        if (isDotName(name)) {
            continue;
        }
        if (isUnreachable(name)) {
            // An entry that cannot be reached makes the copy incomplete and so counts as a
            // failure, whereas forEachEntry passes over it without changing its result.
            result = false;
            continue;
        }
        ZelFileInfo from = child(source, name, false);
        ZelFileInfo to = child(target, name, false);
        if (!isDirectory(from)) {
            // Two selectors are needed because one holds a single object of each kind: with two
            // plain disk files, the second select would close and rename the source.
            FileSelector sourceSelector;
            FileSelector targetSelector;
            ZelFile& sourceFile = sourceSelector.select(from);
            ZelFile& targetFile = targetSelector.select(to);
            if (!targetFile.copyFrom(sourceFile, false)) {
                result = false;
            }
        } else if (!copyDirectory(from, to)) {
            result = false;
        }
    }
    return result;
}
