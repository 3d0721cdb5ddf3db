// What the machine functions' rig answers from the context's thread.
#include <thread>

#include <gtest/gtest.h>

#include "MiscTest/MachineCycleRig.h"

namespace {

TEST(MachineCycleRigTest, FromContextAnswersWhatTheFunctionReturnsOnTheContextsThread)
{
    kmtest::MachineCycleRig rig;
    const std::thread::id context = rig.fromContext([] { return std::this_thread::get_id(); });
    EXPECT_NE(std::thread::id(), context);
    EXPECT_NE(std::this_thread::get_id(), context);
}

} // namespace
