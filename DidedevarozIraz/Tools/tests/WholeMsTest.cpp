/*
 * Checks that wholeMs cuts towards zero instead of rounding: 2.9999 s gives 2999, and -0.0015 s
 * gives -1, not -2.
 */
#include "Tools/WholeMs.h"

#include <gtest/gtest.h>

TEST(WholeMsTest, CutsOffTheFractionOfAMillisecond)
{
    const struct {
        double seconds;
        std::int32_t ms;
    } cases[] = {
        {0.0, 0}, {1.5, 1500}, {2.9999, 2999}, {0.0019, 1}, {300.0, 300000}, {-0.0015, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.ms, ruDedu::tools::wholeMs(c.seconds)) << c.seconds;
    }
}
