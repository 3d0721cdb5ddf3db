#include "ZelGeneralTest/Recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(RecorderTest, ValuesAddedOnAnotherThreadAreAwaitedInTheirOrder)
{
    zeltest::Recorder<int> recorder;
    std::thread adder([&] {
        for (int value = 1; value <= 3; ++value) {
            recorder.add(value);
        }
    });
    EXPECT_TRUE(recorder.waitFor(3));
    adder.join();
    EXPECT_EQ(recorder.values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(recorder.valuesOnce(3), (std::vector<int>{1, 2, 3}));
}

TEST(RecorderTest, AWaitBeyondWhatCameEndsWithThePatienceAndClearEmpties)
{
    zeltest::Recorder<int> recorder{std::chrono::milliseconds(0)};
    EXPECT_FALSE(recorder.waitFor(1));
    recorder.add(7);
    EXPECT_TRUE(recorder.waitFor(1));
    EXPECT_FALSE(recorder.waitFor(2));
    EXPECT_EQ(recorder.valuesOnce(2), std::vector<int>{7});
    recorder.clear();
    EXPECT_TRUE(recorder.values().empty());
}

} // namespace
