/*
 * Pins the numeric values and counts of the symbol and picture ids, so a shifted enumerator shows
 * up as a failure. Each family runs without gaps: -10000 plus 37 pictures ends at -9964, and 1001
 * plus 37 machine symbols ends at 1037.
 */
#include "RBInterface/SymbolIds.h"

#include <gtest/gtest.h>

#include "RBInterface/RunTimePictureIds.h"

TEST(SymbolIdsTest, EachFamilyCountsFromItsBase)
{
    EXPECT_EQ(-10000, BMP_ADMIN_DATE);
    EXPECT_EQ(-9998, BMP_ADMIN_SAVE);
    EXPECT_EQ(-9989, BMP_SYMB_MAIL);
    EXPECT_EQ(-9968, BMP_IO_MONITOR);
    EXPECT_EQ(-9964, BMP_OPSIM_LEVER_BUTTON);
    EXPECT_EQ(37, BasePictureCount);

    EXPECT_EQ(-20000, RIG_SYMB_0);
    EXPECT_EQ(-19930, RIG_SYMB_70);
    EXPECT_EQ(-19922, RIG_SYMB_78);
    EXPECT_EQ(-19883, RIG_SYMB_117);
    EXPECT_EQ(118, RigSymbolCount);

    EXPECT_EQ(1, RB_SYMB_0);
    EXPECT_EQ(16, RB_SYMB_15);
    EXPECT_EQ(62, RB_SYMB_61);
    EXPECT_EQ(62, RaiseBoringSymbolCount);

    EXPECT_EQ(1001, KM_SYMB_0);
    EXPECT_EQ(1014, KM_SYMB_13);
    EXPECT_EQ(1037, KM_SYMB_36);
    EXPECT_EQ(37, MachineSymbolCount);
}

TEST(SymbolIdsTest, RunTimePicturesFollowTheNamedOnes)
{
    // Expects the process's first two takes, right after BMP_OPSIM_LEVER_BUTTON at -9964.
    EXPECT_EQ(-9963, takeRunTimePictureId());
    EXPECT_EQ(-9962, takeRunTimePictureId());
}
