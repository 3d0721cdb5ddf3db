// The ports and the loopback address of this test process's own, for the
// servers that a test, or the programs it starts, listen on: test programs
// run side by side (two test runs at once, the suites of one "ctest -j")
// never share them. A process's ports are kTestPortCount in a row from a
// first port that its process id chooses; a test keeps to those.
#ifndef ZELBASICTEST_TESTPORTS_H
#define ZELBASICTEST_TESTPORTS_H

#include <unistd.h>

#include <string>

constexpr int kTestPortCount = 16;

// The port at the offset (0 to kTestPortCount - 1) of the process's own,
// all of them from 20000 to 65000.
inline int testPort(int offset = 0)
{
    return 20000 + static_cast<int>(::getpid() % 2812) * kTestPortCount + offset;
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
