// A test program with a suite that passes, one with a case that fails beside
// one that passes, and one whose case is killed by a signal.
#include <csignal>

#include <gtest/gtest.h>

namespace {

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
