/*
 * Keeps a program from running twice in one folder, and a module from running twice on one net,
 * through exclusive flock locks on small files. A claim takes the folder lock, then the bus lock
 * if a module is named, and keeps the descriptors open in a shared list, since closing one would
 * drop its lock. A locked file is given its holder's process id, which a refused claim reads back
 * for its message. Release removes the file names and leaves the locks themselves to the end of
 * the process.
 */
#include "Hw/os_shell_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

struct HeldLock {
    std::string path;
    int fd;
};

std::mutex s_instanceMutex;
// Guarded by s_instanceMutex; holdsLock expects its caller to have taken it.
std::vector<HeldLock> s_heldLocks;

// Blanks and separators of a net name or namespace as '_', for one file
// name.
std::string fileNamePart(const std::string& text)
{
    std::string part = text;
    for (char& c : part) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        c = plain ? c : '_';
    }
    return part;
}

// Reads through the descriptor whose lock was just refused: flock is advisory, so the read still
// works. A file with "1234\n" gives 1234; an empty one gives 0 and so the general answer.
std::string holderOf(int fd)
{
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    const long pid = n > 0 ? std::strtol(text, nullptr, 10) : 0;
    if (pid <= 0) {
        return "another process";
    }
    // The holder's program name, when it can be read.
    char program[64] = {};
    const int comm = ::open(("/proc/" + std::to_string(pid) + "/comm").c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t length = comm >= 0 ? ::read(comm, program, sizeof program - 1) : -1;
    if (comm >= 0) {
        ::close(comm);
    }
    std::string name = length > 0 ? std::string(program, static_cast<std::size_t>(length)) : std::string();
    if (!name.empty() && name.back() == '\n') {
        name.pop_back();
    }
    return "process " + std::to_string(pid) + (name.empty() ? std::string() : " " + name);
}

std::string busNamespace()
{
    const char* space = std::getenv("TREVO_NAMESPACE");
    return space != nullptr ? space : "";
}

constexpr int kInstanceFileUnwritable = -2;

// The exclusive lock of the file; the open file, or -1 with the holder, or
// kInstanceFileUnwritable when its folder cannot be written at all. A file
// removed or replaced between the open and the lock is opened again.
int lockInstanceFile(const std::string& path, std::string& holder)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        // No O_TRUNC here: the file may belong to a running holder whose id must stay readable.
        // O_CLOEXEC keeps an executed program from inheriting the descriptor, and with it the
        // lock.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            holder = std::strerror(errno);
            return errno == EROFS || errno == EACCES || errno == EPERM ? kInstanceFileUnwritable : -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            holder = errno == EWOULDBLOCK ? holderOf(fd) : std::strerror(errno);
            ::close(fd);
            return -1;
        }
        struct stat opened {};
        struct stat named {};
        // A holder that ends removes the name, so this lock may sit on a file that no path leads
        // to, while a newcomer creates and locks a fresh one. Equal inode and device numbers show
        // that the path still names the locked file.
        if (::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
            opened.st_dev == named.st_dev) {
            // Without the id only a refused claim's message lacks it.
            const std::string pid = std::to_string(::getpid()) + "\n";
            if (::ftruncate(fd, 0) == 0) {
                (void)!::pwrite(fd, pid.data(), pid.size(), 0);
            }
            return fd;
        }
        ::close(fd);
    }
    holder = "a file replaced again and again";
    return -1;
}

bool holdsLock(const std::string& path)
{
    for (const HeldLock& lock : s_heldLocks) {
        if (lock.path == path) {
            return true;
        }
    }
    return false;
}

} // namespace

// All or nothing: a refusal fills reason and gives back what this call had taken. Paths already
// held are skipped, so a repeated claim succeeds. A null moduleName asks for the folder lock
// alone; otherwise netName must not be null either.
bool OSH_claimInstance(const char* program, const char* netName, const char* moduleName, std::string& reason)
{
    std::lock_guard<std::mutex> guard(s_instanceMutex);
    const std::string folderPath = std::string(program) + ".lock";
    // Namespace "lab", net "CAN 1" and module "Axis" give "/dev/shm/kalder-lab.CAN_1.Axis.lock".
    const std::string busPath = moduleName == nullptr ? std::string()
                                                      : "/dev/shm/kalder-" + fileNamePart(busNamespace()) + "." +
                                                            fileNamePart(netName) + "." + fileNamePart(moduleName) +
                                                            ".lock";
    std::vector<HeldLock> taken;
    std::string holder;
    for (const std::string& path : {folderPath, busPath}) {
        if (path.empty() || holdsLock(path)) {
            continue;
        }
        const int fd = lockInstanceFile(path, holder);
        if (fd == kInstanceFileUnwritable && path == folderPath) {
            // No program can keep its files in a folder it cannot write: the
            // start fails there on its own, naming the file it needs.
            continue;
        }
        if (fd < 0) {
            char folder[4096] = {};
            if (::getcwd(folder, sizeof folder - 1) == nullptr) {
                std::strcpy(folder, ".");
            }
            reason = path == folderPath
                         ? std::string("another ") + program + " runs in the working folder " + folder + " (" +
                               holder + ", " + folderPath + ")"
                         : std::string("module ") + moduleName + " already runs on net " + netName + " of " +
                               OSH_busName() + " (" + holder + ", " + busPath + ")";
            // The name goes before the descriptor, so the file is still locked while it vanishes;
            // a rival that already has it open then sees the mismatch in lockInstanceFile and
            // opens again.
            for (const HeldLock& lock : taken) {
                ::unlink(lock.path.c_str());
                ::close(lock.fd);
            }
            return false;
        }
        taken.push_back(HeldLock{path, fd});
    }
    s_heldLocks.insert(s_heldLocks.end(), taken.begin(), taken.end());
    return true;
}

std::string OSH_busName()
{
    const std::string space = busNamespace();
    return space.empty() ? std::string("the default bus") : "the bus \"" + space + "\"";
}

void OSH_releaseInstance()
{
    std::lock_guard<std::mutex> guard(s_instanceMutex);
    for (const HeldLock& lock : s_heldLocks) {
        ::unlink(lock.path.c_str());
    }
}
