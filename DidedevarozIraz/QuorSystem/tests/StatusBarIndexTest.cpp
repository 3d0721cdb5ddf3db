/*
 * Checks how a status bar index numbers the kinds 0 to 10 when four of them, 1, 8, 9 and 10, may
 * be absent. Present kinds are numbered without gaps in the order of their kind, and an absent or
 * unknown kind gives -1 and two failed checks.
 */
#include "QuorSystem/StatusBarIndex.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZelBasicTest/FailedChecks.h"

TEST(StatusBarIndexTest, PositionsCountThePresentKinds)
{
    struct Case {
        bool kind1;
        bool kind8;
        bool kind9;
        bool kind10;
        std::vector<std::int32_t> positions;  // kinds 0 .. 10
        std::int32_t count;
    };
    // In the first row kind 1 is absent, so kinds 2 to 7 move down to positions 1 to 6 and the
    // count is 7.
    const Case cases[] = {
        {false, false, false, false, {0, -1, 1, 2, 3, 4, 5, 6, -1, -1, -1}, 7},
        {true, false, true, true, {0, 1, 2, 3, 4, 5, 6, 7, -1, 8, 9}, 10},
        {true, false, false, true, {0, 1, 2, 3, 4, 5, 6, 7, -1, -1, 8}, 9},
        {true, true, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
        {false, true, false, false, {0, -1, 1, 2, 3, 4, 5, 6, 7, -1, -1}, 8},
    };
    for (const Case& c : cases) {
        StatusBarIndex index(c.kind1, c.kind8, c.kind9, c.kind10);
        FailedChecks checks;
        std::size_t absent = 0;
        for (std::int32_t kind = 0; kind <= 10; ++kind) {
            EXPECT_EQ(c.positions[kind], index.getIndex(kind)) << kind;
            absent += c.positions[kind] < 0 ? 1 : 0;
        }
        EXPECT_EQ(c.count, index.getCount());
        // The first row has four absent kinds, hence eight failed checks.
        EXPECT_EQ(2 * absent, checks.count());
    }
}

TEST(StatusBarIndexTest, KindsOutsideTheBarAreReportedTwice)
{
    StatusBarIndex index(true, true, true, true);
    FailedChecks checks;
    EXPECT_EQ(-1, index.getIndex(11));
    EXPECT_EQ(-1, index.getIndex(-1));
    EXPECT_EQ(4u, checks.count());
    // Of the two reports for a kind, just one carries this text.
    EXPECT_EQ(1u, checks.count("StatusBarIndex.cpp(11)"));
    EXPECT_EQ(1u, checks.count("StatusBarIndex.cpp(-1)"));
}
