#include "Hw/ProgramLibrary.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstring>

namespace ProgramLibrary {

std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return std::string();
    }
    const std::string text(path, static_cast<std::size_t>(length));
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

void* load(const char* fileName)
{
    if (fileName == nullptr || fileName[0] == '\0' || std::strchr(fileName, '/') != nullptr) {
        return nullptr;
    }
    const std::string folder = programFolder();
    if (folder.empty()) {
        return nullptr;
    }
    // A path with a '/' is opened as it is: the loader searches nothing.
    return ::dlopen((folder + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* resolve(void* library, const char* entryName)
{
    if (library == nullptr || entryName == nullptr) {
        return nullptr;
    }
    return ::dlsym(library, entryName);
}

} // namespace ProgramLibrary
