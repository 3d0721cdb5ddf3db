// A /dev/shm without room for the bus's objects: a connect is refused with
// a line that says so, instead of a SIGBUS at the first write into a page
// that was never reserved, and leaves no object behind. Each case runs in a
// child process with a mount namespace of its own, whose /dev/shm is a
// small tmpfs (skipped where no mount namespace can be made).
#include "NetBlockLayout.h"
#include "NetTable.h"

#include <trevo/Trevo.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace trevo::test {
namespace {

constexpr std::size_t kPage = 4096;

// How the child ended its connect.
enum ChildStatus : int {
    kConnected = 10,
    kRefusedNothingLeft = 11,
    kRefusedObjectsLeft = 12,
    kNoMountNamespace = 77,
};

bool shmIsEmpty()
{
    DIR* folder = ::opendir("/dev/shm");
    if (folder == nullptr) {
        return false;
    }
    bool empty = true;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        empty = empty && (name == "." || name == "..");
    }
    ::closedir(folder);
    return empty;
}

// The child: its own /dev/shm of that many bytes, one connect; its standard
// error goes to the pipe.
[[noreturn]] void connectInSmallShm(std::size_t bytes, int errorPipe)
{
    const std::string size = "size=" + std::to_string(bytes);
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", "/dev/shm", "tmpfs", 0, size.c_str()) != 0) {
        ::_exit(kNoMountNamespace);
    }
    ::dup2(errorPipe, STDERR_FILENO);
    ::setenv("TREVO_NAMESPACE", "nospace", 1);
    const TrevoHandle handle = TrevoConnect("MAIN_0");
    if (handle != TREVO_FAILURE) {
        TrevoDisconnect(handle);
        ::_exit(kConnected);
    }
    ::_exit(shmIsEmpty() ? kRefusedNothingLeft : kRefusedObjectsLeft);
}

struct ChildEnd {
    int status = -1; // the exit status, or -signal
    std::string said;
};

ChildEnd runInSmallShm(std::size_t bytes)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        connectInSmallShm(bytes, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    ChildEnd end;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        end.said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child) {
        end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return end;
}

std::size_t pagesOf(std::size_t bytes)
{
    return (bytes + kPage - 1) / kPage * kPage;
}

TEST(NoSpaceTest, AConnectWithoutRoomInDevShmIsRefusedPlainly)
{
    const std::size_t table = pagesOf(sizeof(NetTableLayout));
    const std::size_t block = pagesOf(sizeof(NetBlockLayout));
    struct Case {
        const char* what;
        std::size_t bytes;
        int status;
        const char* said;
    };
    for (const Case& c : {
             Case{"room for the table, not for the frame block", table + block - kPage, kRefusedNothingLeft,
                  "/dev/shm/nospace.SharedFile0"},
             Case{"room for both", table + block + 16 * kPage, kConnected, ""},
         }) {
        const ChildEnd end = runInSmallShm(c.bytes);
        if (end.status == kNoMountNamespace) {
            GTEST_SKIP() << "no mount namespace with a tmpfs of its own can be made here";
        }
        EXPECT_EQ(c.status, end.status) << c.what << "\n" << end.said;
        if (c.said[0] != '\0') {
            EXPECT_NE(std::string::npos,
                      end.said.find("Trevo: no space in /dev/shm for the bus object " + std::string(c.said)))
                << c.what << "\n"
                << end.said;
        }
    }
}

} // namespace
} // namespace trevo::test
