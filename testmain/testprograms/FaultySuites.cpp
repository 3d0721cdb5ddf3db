// A test program with a suite that interrupts the run by hand when
// TESTMAIN_INTERRUPT is set (and passes), one that passes, one with a case
// that fails beside one that passes, and one whose case is killed by a
// signal.
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Ctrl-C reaches the whole process group; here the running program's alone.
TEST(InterruptingSuite, InterruptsTheRun)
{
    if (std::getenv("TESTMAIN_INTERRUPT") != nullptr) {
        ::kill(::getppid(), SIGINT);
    }
}

TEST(PassingSuite, Passes)
{
}

TEST(FailingSuite, Passes)
{
}

TEST(FailingSuite, Fails)
{
    ADD_FAILURE() << "the failing case";
}

TEST(DyingSuite, IsKilled)
{
    std::raise(SIGKILL);
}

} // namespace
