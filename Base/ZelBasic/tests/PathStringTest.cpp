#include "ZelBasic/PathString.h"

#include <gtest/gtest.h>

#include "ZelBasic/ZelStringUC.h"

TEST(PathStringTest, JoinPutsOneBackslashBetween)
{
    const struct {
        const char* left;
        const char* right;
        const char* joined;
    } cases[] = {
        {"C:\\LOG", "a.db", "C:\\LOG\\a.db"},
        {"C:\\LOG\\", "a.db", "C:\\LOG\\a.db"},
        {"", "a.db", "a.db"},
        {"C:\\LOG", "", "C:\\LOG\\"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathString::join(PathString(std::string(c.left)), PathString(ZelString(c.right))).getPath(),
                  c.joined)
            << c.left << " + " << c.right;
    }
}

TEST(PathStringTest, TakesTheFrameworkStrings)
{
    EXPECT_EQ(PathString(ZelStringUC(u"LOG\\\u00E9.db")).getPath(), "LOG\\\xC3\xA9.db");
    EXPECT_EQ(PathString(ZelStringUC()).getPath(), "");
    EXPECT_EQ(PathString(ZelString()).toZelString(), "");
    EXPECT_EQ(PathString(std::string("x\\y")).toZelString(), "x\\y");
}
