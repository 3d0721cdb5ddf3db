// The ports and the loopback address of this test process's own, for the
// servers that a test, or the programs it starts, listen on: test programs
// run side by side (two test runs at once, the suites of one "ctest -j")
// never share them. A process's ports are a block of kTestPortCount in a
// row that it owns; a test keeps to those.
//
// The blocks lie from 20000 up to below Linux's automatic client ports
// (the first of /proc/sys/net/ipv4/ip_local_port_range, 32768 when it
// cannot be read), where no connection of a client takes one of them
// first. The first call of testPort takes the block: from the one that the
// process id chooses on, the first whose lock file in the temporary folder
// ("kalder-test-port-<first port>.lock") the process locks (an exclusive
// flock, held to the end of the process, a crash included) and each of
// whose ports can be bound on 127.0.0.1 by TCP and by UDP at that moment.
// A child forked once the block is taken keeps it; the programs a test
// starts get their ports from it (the lock's descriptor closes on exec). The
// Helvik window tests' scripts take theirs by the same rule (take_test_ports
// in xvfb_helpers.sh).
#ifndef ZELBASICTEST_TESTPORTS_H
#define ZELBASICTEST_TESTPORTS_H

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

constexpr int kTestPortCount = 16;
constexpr int kTestPortsFirst = 20000;

namespace testports {

// The end of the test ports: the first automatic client port.
inline int automaticPortsFirst()
{
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int first = 0;
    return range >> first && first > 0 ? first : 32768;
}

// The port of 127.0.0.1.
inline sockaddr_in loopbackEndPoint(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket of the type can be bound to the port on 127.0.0.1 now.
inline bool portBindable(int port, int type)
{
    const int probe = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return false;
    }
    const sockaddr_in address = loopbackEndPoint(port);
    const bool bound = ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return bound;
}

inline bool blockBindable(int first)
{
    for (int port = first; port < first + kTestPortCount; ++port) {
        if (!portBindable(port, SOCK_STREAM) || !portBindable(port, SOCK_DGRAM)) {
            return false;
        }
    }
    return true;
}

inline std::string blockLockFile(int first)
{
    return (std::filesystem::temp_directory_path() / ("kalder-test-port-" + std::to_string(first) + ".lock")).string();
}

// The descriptor that holds the block's lock; -1 when another process
// holds it (or the file cannot be opened).
inline int lockBlock(int first)
{
    const int lock = ::open(blockLockFile(first).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        return -1;
    }
    return lock;
}

// Takes a block for the calling process, from the block that the number
// chooses on (wrapping round), and answers its first port; the lock's
// descriptor stays open to the end of the process. Throws when every block
// is locked or busy.
inline int takeBlock(unsigned long chooser)
{
    const auto blocks =
        static_cast<unsigned long>(std::max(0, automaticPortsFirst() - kTestPortsFirst) / kTestPortCount);
    for (unsigned long tried = 0; tried < blocks; ++tried) {
        const int first = kTestPortsFirst + static_cast<int>((chooser + tried) % blocks) * kTestPortCount;
        const int lock = lockBlock(first);
        if (lock < 0) {
            continue;
        }
        if (blockBindable(first)) {
            return first;
        }
        ::close(lock);
    }
    throw std::runtime_error("no free block of test ports from " + std::to_string(kTestPortsFirst) + " up");
}

} // namespace testports

// The port at the offset (0 to kTestPortCount - 1) of the process's own.
inline int testPort(int offset = 0)
{
    static const int first = testports::takeBlock(static_cast<unsigned long>(::getpid()));
    return first + offset;
}

// 127.a.b.c of the process id (all of 127.0.0.0/8 is the loopback), never
// 127.0.0.1: for a program whose ports are fixed and whose address is an
// option.
inline std::string testLoopbackAddress()
{
    const auto id = static_cast<unsigned long>(::getpid());
    return "127." + std::to_string(1 + (id >> 16) % 255) + "." + std::to_string((id >> 8) & 0xFF) + "." +
           std::to_string(id & 0xFF);
}

#endif
