#include <vector>

#include <gtest/gtest.h>

#include "ZelGeneral/file/StepPause.h"

namespace {

std::vector<bool> pauses(zel::file::StepPause& pause, int steps)
{
    std::vector<bool> out;
    for (int i = 0; i < steps; ++i) {
        out.push_back(pause.step());
    }
    return out;
}

TEST(StepPauseTest, PausesAfterEveryNthStepAndNeverWithoutAnInterval)
{
    zel::file::StepPause pause;
    EXPECT_EQ(pauses(pause, 3), (std::vector<bool>{false, false, false}));
    pause.setInterval(3);
    EXPECT_EQ(pauses(pause, 6), (std::vector<bool>{false, false, true, false, false, true}));
    pause.setInterval(1);
    EXPECT_EQ(pauses(pause, 2), (std::vector<bool>{true, true}));
    pause.setInterval(-1);
    EXPECT_EQ(pauses(pause, 2), (std::vector<bool>{false, false}));
}

} // namespace
