#include "SharedMemory.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace trevo {

namespace {

// As long as the other waits of the bus: a process that stopped (or hangs)
// while it holds the lock fails the open instead of holding up this one.
constexpr std::chrono::milliseconds kFileLockLimit {2000};
constexpr std::chrono::milliseconds kFileLockRetry {1};

bool lockWhole(int fd, int kind = LOCK_EX)
{
    auto deadline = std::chrono::steady_clock::now() + kFileLockLimit;
    while (::flock(fd, kind | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kFileLockRetry);
    }
    return true;
}

void setFailure(SharedMemory::Failure* failure, SharedMemory::Failure value)
{
    if (failure != nullptr) {
        *failure = value;
    }
}

// Gives the object its size with every page of it reserved: a size set
// alone (ftruncate) leaves the pages to be found at the first write, and a
// page that /dev/shm has no room for then ends the process with SIGBUS.
// No room is said here, on the standard error.
bool reserve(int fd, const std::string& name, std::size_t size, SharedMemory::Failure* failure)
{
    int error = 0;
    do {
        error = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    } while (error == EINTR);
    if (error == ENOSPC) {
        setFailure(failure, SharedMemory::Failure::NoSpace);
        std::fprintf(stderr,
                     "Trevo: no space in /dev/shm for the bus object /dev/shm%s of %zu bytes: "
                     "make room there (df /dev/shm)\n",
                     name.c_str(), size);
    }
    return error == 0;
}

}  // namespace

std::unique_ptr<SharedMemory> SharedMemory::open(const std::string& name, std::size_t size, Mode mode,
                                                 Failure* failure)
{
    setFailure(failure, Failure::Other);
    int flags = O_RDWR | O_CLOEXEC;
    if (mode == Mode::OpenOrCreate) {
        flags |= O_CREAT;
    } else if (mode == Mode::CreateNew) {
        flags |= O_CREAT | O_EXCL;
    }
    int fd = ::shm_open(name.c_str(), flags, 0666);
    if (fd < 0) {
        if (errno == ENOENT) {
            setFailure(failure, Failure::Missing);
        }
        return nullptr;
    }
    bool ok = mode != Mode::OpenOrCreate || lockWhole(fd);
    struct stat st {};
    ok = ok && ::fstat(fd, &st) == 0;
    if (ok && static_cast<std::size_t>(st.st_size) < size) {
        if (mode == Mode::OpenExisting && st.st_size == 0) {
            setFailure(failure, Failure::Empty);
        }
        ok = mode != Mode::OpenExisting && reserve(fd, name, size, failure);
        // An object that nobody gave a size is this open's to take away.
        if (!ok && mode != Mode::OpenExisting && st.st_size == 0) {
            ::shm_unlink(name.c_str());
        }
    }
    void* data = ok ? ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    if (data == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    setFailure(failure, Failure::None);
    return std::unique_ptr<SharedMemory>(new SharedMemory(fd, data, size));
}

void SharedMemory::unlink(const std::string& name)
{
    ::shm_unlink(name.c_str());
}

bool SharedMemory::isUnused(const std::string& name)
{
    int fd = ::shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    bool unused = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unused;
}

SharedMemory::SharedMemory(int fd, void* data, std::size_t size) : m_fd(fd), m_data(data), m_size(size) {}

SharedMemory::~SharedMemory()
{
    ::munmap(m_data, m_size);
    ::close(m_fd);
}

void SharedMemory::unlockFile()
{
    ::flock(m_fd, LOCK_UN);
}

bool SharedMemory::lockShared()
{
    return lockWhole(m_fd, LOCK_SH);
}

bool SharedMemory::isNamed(const std::string& name) const
{
    int fd = ::shm_open(name.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    struct stat named {};
    struct stat mapped {};
    bool same = ::fstat(fd, &named) == 0 && ::fstat(m_fd, &mapped) == 0 && named.st_dev == mapped.st_dev &&
                named.st_ino == mapped.st_ino;
    ::close(fd);
    return same;
}

}  // namespace trevo
