#include "FileShellPath.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "Hw/file_shell.h"

namespace zel::hw::fsh {

namespace {

bool entryExists(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

// The name of an entry of the folder equal to part without regard to case;
// false when none.
bool findWithoutCase(const std::string& folder, const std::string& part, std::string& found)
{
    DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr) {
        return false;
    }
    bool hit = false;
    while (struct dirent* entry = ::readdir(directory)) {
        if (::strcasecmp(entry->d_name, part.c_str()) == 0) {
            found = entry->d_name;
            hit = true;
            break;
        }
    }
    ::closedir(directory);
    return hit;
}

std::string translate(const char* path)
{
    std::string native(path != nullptr ? path : "");
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

// Walks the parts; resolved receives the path up to the first part that
// exists in no case, the remainder is appended unchanged.
std::string resolveNative(const std::string& native)
{
    std::string resolved;
    std::size_t position = 0;
    if (!native.empty() && native[0] == '/') {
        resolved = "/";
        position = 1;
    }
    bool matching = true;
    while (position <= native.size()) {
        std::size_t next = native.find('/', position);
        if (next == std::string::npos) {
            next = native.size();
        }
        std::string part = native.substr(position, next - position);
        std::string candidate = resolved + part;
        if (matching && !part.empty() && part != "." && part != ".." && !entryExists(candidate)) {
            std::string found;
            if (findWithoutCase(resolved, part, found)) {
                candidate = resolved + found;
            } else {
                matching = false;
            }
        }
        resolved = candidate;
        if (next < native.size()) {
            resolved += '/';
        }
        position = next + 1;
    }
    return resolved;
}

bool matchFrom(const char* pattern, const char* name)
{
    while (*pattern != '\0') {
        if (*pattern == '*') {
            while (*pattern == '*') {
                ++pattern;
            }
            if (*pattern == '\0') {
                return true;
            }
            for (const char* rest = name; *rest != '\0'; ++rest) {
                if (matchFrom(pattern, rest)) {
                    return true;
                }
            }
            return false;
        }
        if (*name == '\0') {
            return false;
        }
        if (*pattern != '?' &&
            std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name))) {
            return false;
        }
        ++pattern;
        ++name;
    }
    return *name == '\0';
}

} // namespace

std::string resolve(const char* path)
{
    return resolveNative(translate(path));
}

std::string resolveForCreation(const char* path)
{
    std::string resolved = resolve(path);
    if (!FSH_isUpperCaseNames() || entryExists(resolved)) {
        return resolved;
    }
    std::size_t slash = resolved.find_last_of('/');
    std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    for (std::size_t i = start; i < resolved.size(); ++i) {
        resolved[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(resolved[i])));
    }
    return resolved;
}

std::string sameFolderName(const std::string& native, const char* path)
{
    std::string name = translate(path);
    std::size_t nameSlash = name.find_last_of('/');
    if (nameSlash != std::string::npos) {
        name.erase(0, nameSlash + 1);
    }
    if (FSH_isUpperCaseNames()) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    std::size_t slash = native.find_last_of('/');
    return slash == std::string::npos ? name : native.substr(0, slash + 1) + name;
}

void splitPattern(const std::string& pattern, std::string& folder, std::string& namePattern)
{
    std::size_t slash = pattern.find_last_of('/');
    if (slash == std::string::npos) {
        folder = ".";
        namePattern = pattern;
    } else {
        folder = slash == 0 ? "/" : pattern.substr(0, slash);
        namePattern = pattern.substr(slash + 1);
    }
}

bool matchWildcard(const char* pattern, const char* name)
{
    if (matchFrom(pattern, name)) {
        return true;
    }
    std::size_t length = std::strlen(pattern);
    if (length >= 2 && std::strcmp(pattern + length - 2, ".*") == 0 && std::strchr(name, '.') == nullptr) {
        return matchFrom(std::string(pattern, length - 2).c_str(), name);
    }
    return false;
}

bool statNoFollow(const char* native, struct stat& status)
{
    struct stat link;
    if (::lstat(native, &link) != 0) {
        return false;
    }
    if (!S_ISLNK(link.st_mode)) {
        status = link;
        return true;
    }
    // A link shows its target's size and times but is never a folder, so
    // that no walk leaves the tree through it; a dangling one shows itself.
    if (::stat(native, &status) != 0) {
        status = link;
    }
    status.st_mode = (status.st_mode & ~static_cast<mode_t>(S_IFMT)) | S_IFREG;
    return true;
}

std::uint16_t attributesOf(const std::string& name, const struct stat& status)
{
    std::uint16_t attributes = 0;
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        attributes |= FSH_ATTRIBUTE_READONLY;
    }
    if (!name.empty() && name[0] == '.' && name != "." && name != "..") {
        attributes |= FSH_ATTRIBUTE_HIDDEN;
    }
    if (S_ISDIR(status.st_mode)) {
        attributes |= FSH_ATTRIBUTE_DIRECTORY;
    }
    return attributes;
}

bool listEntries(const char* pattern, std::vector<Entry>& entries)
{
    entries.clear();
    std::string native = translate(pattern != nullptr && *pattern != '\0' ? pattern : "*.*");
    std::string folder;
    std::string namePattern;
    splitPattern(native, folder, namePattern);
    folder = resolveNative(folder);
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return false;
    }
    while (struct dirent* entry = ::readdir(directory)) {
        if (!matchWildcard(namePattern.c_str(), entry->d_name)) {
            continue;
        }
        struct stat status;
        if (!statNoFollow((folder + "/" + entry->d_name).c_str(), status)) {
            continue;
        }
        entries.push_back(Entry{entry->d_name, attributesOf(entry->d_name, status),
                                static_cast<std::uint64_t>(status.st_size),
                                static_cast<std::int64_t>(status.st_mtim.tv_sec)});
    }
    ::closedir(directory);
    auto rank = [](const std::string& name) { return name == "." ? 0 : name == ".." ? 1 : 2; };
    std::sort(entries.begin(), entries.end(), [&rank](const Entry& a, const Entry& b) {
        if (rank(a.name) != rank(b.name)) {
            return rank(a.name) < rank(b.name);
        }
        int order = ::strcasecmp(a.name.c_str(), b.name.c_str());
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return true;
}

} // namespace zel::hw::fsh
