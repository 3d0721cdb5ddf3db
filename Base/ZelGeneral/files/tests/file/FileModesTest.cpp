#include <gtest/gtest.h>

#include "ZelGeneral/file/FileModes.h"

namespace {

TEST(FileModesTest, EachModeReadsWritesOrNeither)
{
    struct Case {
        int mode;
        bool reads;
        bool writes;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false},
                          {4, false, true},  {5, true, false}, {6, false, true}, {7, false, false},
                          {8, false, true},  {9, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(zel::file::isReadMode(c.mode), c.reads) << c.mode;
        EXPECT_EQ(zel::file::isWriteMode(c.mode), c.writes) << c.mode;
    }
}

} // namespace
