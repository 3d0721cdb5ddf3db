// Name handling of the file shell: translation of the framework's names to
// the file system's, case-insensitive matching of existing name parts and
// wildcard rules of listings.
#ifndef HW_SRC_FILESHELLPATH_H
#define HW_SRC_FILESHELLPATH_H

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zel::hw::fsh {

// The native path of a framework name: '\' becomes '/', and every part that
// does not exist as written takes the name of an existing entry that differs
// only in case.
std::string resolve(const char* path);

// The same, for a path about to be created: with the upper-case switch on
// the last part is upper-cased unless an entry of that name already exists.
std::string resolveForCreation(const char* path);

// The native path beside an existing entry under the last part of a
// framework name as written (upper-cased with the switch on): the target of
// a rename that only changes the letter case.
std::string sameFolderName(const std::string& native, const char* path);

// Splits a native pattern at its last '/': folder ("." when none) and the
// name pattern.
void splitPattern(const std::string& pattern, std::string& folder, std::string& namePattern);

// Wildcard match of the listings: '*' any run, '?' one character, letters
// compared without case; a pattern ending in ".*" also matches the name
// without a dot.
bool matchWildcard(const char* pattern, const char* name);

// One entry of a folder listing.
struct Entry {
    std::string name;
    std::uint16_t attributes;
    std::uint64_t size;
    std::int64_t lastWriteSeconds;
};

// The entries of the folder that match the pattern (which may carry a
// folder), "." and ".." first, then in name order; symbolic links are
// listed as files (statNoFollow). False when the folder cannot be read; the
// list may then be empty.
bool listEntries(const char* pattern, std::vector<Entry>& entries);

// The status of a native path without following a final symbolic link
// into a folder: a link reports its target's size and times as a plain
// file (its own status when dangling). False when the path does not exist.
bool statNoFollow(const char* native, struct stat& status);

// Attribute bits of an entry from its status.
std::uint16_t attributesOf(const std::string& name, const struct stat& status);

} // namespace zel::hw::fsh

#endif
