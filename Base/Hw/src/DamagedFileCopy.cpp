#include "Hw/DamagedFileCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zel::hw {

std::string keepDamagedCopy(const std::string& name, int file, std::string& reason)
{
    std::string copyName;
    int copy = -1;
    for (int number = 1; copy < 0 && number <= 99; ++number) {
        copyName = name + ".damaged" + (number > 1 ? std::to_string(number) : std::string());
        copy = ::open(copyName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (copy < 0 && errno != EEXIST) {
            break;
        }
    }
    if (copy < 0) {
        reason = std::strerror(errno);
        return std::string();
    }
    char buffer[65536];
    off_t at = 0;
    ssize_t got = 0;
    bool written = true;
    while (written && (got = ::pread(file, buffer, sizeof buffer, at)) > 0) {
        written = ::write(copy, buffer, static_cast<std::size_t>(got)) == got;
        at += got;
    }
    if (got < 0 || !written || ::fsync(copy) != 0) {
        reason = std::strerror(errno != 0 ? errno : EIO);
        ::close(copy);
        ::unlink(copyName.c_str());
        return std::string();
    }
    ::close(copy);
    return copyName;
}

std::string keepDamagedCopy(const std::string& name, std::string& reason)
{
    const int file = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        reason = std::strerror(errno);
        return std::string();
    }
    const std::string copyName = keepDamagedCopy(name, file, reason);
    ::close(file);
    return copyName;
}

} // namespace zel::hw
