#include "SharedMemory.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trevo {

namespace {

bool lockWhole(int fd)
{
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<SharedMemory> SharedMemory::open(const std::string& name, std::size_t size, Mode mode)
{
    int flags = O_RDWR | O_CLOEXEC;
    if (mode == Mode::OpenOrCreate) {
        flags |= O_CREAT;
    } else if (mode == Mode::CreateNew) {
        flags |= O_CREAT | O_EXCL;
    }
    int fd = ::shm_open(name.c_str(), flags, 0666);
    if (fd < 0) {
        return nullptr;
    }
    bool ok = mode != Mode::OpenOrCreate || lockWhole(fd);
    struct stat st {};
    ok = ok && ::fstat(fd, &st) == 0;
    if (ok && static_cast<std::size_t>(st.st_size) < size) {
        ok = mode != Mode::OpenExisting && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    }
    void* data = ok ? ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    if (data == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<SharedMemory>(new SharedMemory(fd, data, size));
}

void SharedMemory::unlink(const std::string& name)
{
    ::shm_unlink(name.c_str());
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

}  // namespace trevo
