// The file shell: directories and listings.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "FileShellPath.h"
#include "LocalTimeFields.h"
#include "Hw/LocalTimeRecord.h"
#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"

namespace {

const char kFileShellDirectoriesSource[] = "file_shell_nt";
constexpr std::size_t kMaxRemovePath = 1000;
constexpr std::size_t kCurrentDirectorySize = 260;

using zel::hw::fsh::Entry;

bool withinMask(std::uint16_t attributes, std::uint16_t mask)
{
    return (attributes & FSH_ATTRIBUTE_MASK & ~mask) == 0;
}

ZelString nameLine(const Entry& entry, bool withDate, bool withTime)
{
    ZelString line(entry.name.c_str());
    if (withDate || withTime) {
        OSH_LocalTime time;
        zel::hw::toLocalTime(entry.lastWriteSeconds, 0, time);
        ZelString column;
        if (withDate) {
            column.format("\t%04d-%02d-%02d", time.year, time.month, time.day);
            line += column;
        }
        if (withTime) {
            column.format("\t%02d:%02d:%02d", time.hour, time.minute, time.second);
            line += column;
        }
    }
    return line;
}

ZelFileData fileData(const Entry& entry)
{
    ZelFileData data;
    data.setWritable((entry.attributes & FSH_ATTRIBUTE_READONLY) == 0);
    data.setAttributes(entry.attributes);
    data.setName(ZelString(entry.name.c_str()));
    data.setSize(static_cast<std::uint32_t>(entry.size));
    OSH_LocalTime time;
    zel::hw::toLocalTime(entry.lastWriteSeconds, 0, time);
    data.setTime(OSH_toSystemTime(time));
    return data;
}

// The matching entries; false when there are none.
bool matching(const char* pattern, std::vector<Entry>& entries)
{
    return zel::hw::fsh::listEntries(pattern, entries) && !entries.empty();
}

bool isDotEntry(const std::string& name)
{
    return name == "." || name == "..";
}

bool removeEmptyFolder(const std::string& native)
{
    if (::rmdir(native.c_str()) != 0) {
        DebugInfo::reportAssertValue(kFileShellDirectoriesSource, 104, errno);
        return false;
    }
    return true;
}

// Removes the folder with everything in it, on native names throughout: an
// entry's name is never read as a framework path again, and symbolic links
// are removed, not followed.
bool removeTree(const std::string& native)
{
    DIR* directory = ::opendir(native.c_str());
    if (directory == nullptr) {
        return removeEmptyFolder(native);
    }
    bool removed = true;
    while (struct dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (isDotEntry(name)) {
            continue;
        }
        const std::string full = native + "/" + name;
        if (full.size() > kMaxRemovePath) {
            DebugInfo::reportAssert(kFileShellDirectoriesSource, 127);
            removed = false;
            break;
        }
        struct stat status;
        if (::lstat(full.c_str(), &status) != 0) {
            removed = false;
            break;
        }
        removed = S_ISDIR(status.st_mode) ? removeTree(full) : ::unlink(full.c_str()) == 0;
        if (!removed) {
            break;
        }
    }
    ::closedir(directory);
    return removed && removeEmptyFolder(native);
}

} // namespace

bool FSH_createDirectory(const char* path)
{
    std::string native = zel::hw::fsh::resolveForCreation(path);
    if (::mkdir(native.c_str(), 0777) == 0) {
        return true;
    }
    int error = errno;
    struct stat status;
    if (error == EEXIST && ::stat(native.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return true;
    }
    DebugInfo::reportAssertValue(kFileShellDirectoriesSource, 86, error);
    return false;
}

bool FSH_removeDirectory(const char* path, bool recursive)
{
    std::string folder = zel::hw::fsh::resolve(path);
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    struct stat status;
    if (recursive && ::lstat(folder.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // Emptying a link would empty the folder it points to.
        DebugInfo::reportAssertValue(kFileShellDirectoriesSource, 104, ENOTDIR);
        return false;
    }
    return recursive ? removeTree(folder) : removeEmptyFolder(folder);
}

int FSH_setCurrentDirectory(const char* path)
{
    return ::chdir(zel::hw::fsh::resolve(path).c_str()) == 0 ? 0 : -1;
}

bool FSH_getCurrentDirectory(ZelString& directory)
{
    char buffer[kCurrentDirectorySize];
    if (::getcwd(buffer, sizeof buffer) == nullptr) {
        DebugInfo::reportAssert(kFileShellDirectoriesSource, 593);
        return false;
    }
    directory = buffer;
    return true;
}

bool FSH_listFileNames(ZelList<ZelString>& names, const char* pattern, bool withDate, bool withTime, bool sorted)
{
    std::vector<Entry> entries;
    if (!matching(pattern, entries)) {
        return false;
    }
    names.clear();
    for (const Entry& entry : entries) {
        ZelString line = nameLine(entry, withDate, withTime);
        if (sorted) {
            names.addSorted(line);
        } else {
            names.addTail(line);
        }
    }
    return true;
}

bool FSH_printFileNames(ZelText& sink, const char* pattern, bool withDate, bool withTime)
{
    std::vector<Entry> entries;
    if (!matching(pattern, entries)) {
        return false;
    }
    for (const Entry& entry : entries) {
        sink.writeLine(nameLine(entry, withDate, withTime), true);
    }
    return true;
}

bool FSH_listFileInfos(ZelList<ZelFileData>& list, const char* pattern, std::uint16_t mask)
{
    std::vector<Entry> entries;
    if (!matching(pattern, entries)) {
        return false;
    }
    list.clear();
    for (const Entry& entry : entries) {
        if (withinMask(entry.attributes, mask)) {
            list.addTail(fileData(entry));
        }
    }
    return true;
}

bool FSH_listDirectories(ZelList<ZelFileData>& list, const char* pattern, std::uint16_t mask)
{
    std::vector<Entry> entries;
    if (!matching(pattern, entries)) {
        return false;
    }
    list.clear();
    bool listed = false;
    for (const Entry& entry : entries) {
        if ((entry.attributes & FSH_ATTRIBUTE_DIRECTORY) != 0 && !isDotEntry(entry.name) &&
            withinMask(entry.attributes, mask)) {
            list.addTail(fileData(entry));
            listed = true;
        }
    }
    return listed;
}

bool FSH_countFiles(std::int32_t& counter, const char* pattern, std::uint16_t mask)
{
    std::vector<Entry> entries;
    if (!matching(pattern, entries)) {
        return false;
    }
    for (const Entry& entry : entries) {
        if ((entry.attributes & FSH_ATTRIBUTE_DIRECTORY) == 0 && withinMask(entry.attributes, mask)) {
            ++counter;
        }
    }
    return true;
}
