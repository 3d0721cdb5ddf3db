#include "Hw/NvArea.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"

using zel::memory::NvArea;

namespace {

// Five elements of 4 bytes from offset 100.
const NvArea kArea{5, 100, 4};

TEST(NvAreaTest, TheWholeAreaOrAnElementWithinIt)
{
    struct Case {
        const char* what;
        std::int32_t element;
        bool whole;
        std::int32_t start;
        std::int32_t length;
    };
    const Case cases[] = {
        {"whole", 0, true, 100, 20},
        {"whole, the element ignored", -3, true, 100, 20},
        {"first element", 0, false, 100, 4},
        {"last element", 4, false, 116, 4},
    };
    FailedChecks asserts;
    for (const Case& c : cases) {
        std::int32_t start = -1;
        std::int32_t length = -1;
        EXPECT_TRUE(kArea.locate(c.element, c.whole, "Memory", 7, start, length)) << c.what;
        EXPECT_EQ(start, c.start) << c.what;
        EXPECT_EQ(length, c.length) << c.what;
    }
    EXPECT_TRUE(asserts.empty());
    EXPECT_EQ(kArea.size(), 20);
}

TEST(NvAreaTest, AnElementOutsideIsReportedWithItsNumberAndLeavesTheOutputs)
{
    FailedChecks asserts;
    for (std::int32_t element : {-1, 5}) {
        std::int32_t start = -1;
        std::int32_t length = -1;
        EXPECT_FALSE(kArea.locate(element, false, "Memory", 7, start, length)) << element;
        EXPECT_EQ(start, -1);
        EXPECT_EQ(length, -1);
    }
    EXPECT_EQ(asserts.texts(), (std::vector<std::string>{"Memory(-1)@7", "Memory(5)@7"}));
}

TEST(NvAreaTest, TheShapeIsTheElementSizeAndCount)
{
    EXPECT_TRUE(kArea.hasShape(4, 5));
    EXPECT_FALSE(kArea.hasShape(5, 4));
    EXPECT_FALSE(kArea.hasShape(4, 6));
}

} // namespace
