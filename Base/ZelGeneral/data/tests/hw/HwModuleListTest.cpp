/*
 * Saves a list of module ids to a byte buffer and loads it back, then does the same with buffers
 * that are too short or carry an impossible count. Both directions return the number of bytes
 * used.
 */
#include "ZelGeneral/hw/HwModuleList.h"

#include <gtest/gtest.h>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"

namespace {

std::vector<std::int32_t> idsOf(const HwModuleList& list)
{
    std::vector<std::int32_t> ids;
    for (auto* node = list.getHead(); node != nullptr; node = node->next) {
        ids.push_back(node->value);
    }
    return ids;
}

} // namespace

TEST(HwModuleListTest, RawFormIsCountThenIdsLittleEndianAndLoadsBack)
{
    HwModuleList list;
    list.addTail(3);
    list.addTail(7);
    std::vector<unsigned char> buffer(16, 0xEE);
    // Four bytes of count and two ids of four bytes make 12; the last four bytes keep their
    // filling.
    EXPECT_EQ(12, list.serialize(buffer.data(), static_cast<long>(buffer.size()), true));
    EXPECT_EQ((std::vector<unsigned char>{2, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE}), buffer);

    HwModuleList loaded;
    // Loading replaces the contents, so 99 must be gone afterwards.
    loaded.addTail(99);
    EXPECT_EQ(12, loaded.serialize(buffer.data(), 12, false));
    EXPECT_EQ((std::vector<std::int32_t>{3, 7}), idsOf(loaded));
}

TEST(HwModuleListTest, ShortBuffersAreReportedAndNeverOverrun)
{
    HwModuleList list;
    list.addTail(3);
    list.addTail(7);
    std::vector<unsigned char> buffer(10, 0xEE);
    FailedChecks checks;
    // Ten bytes hold the count and one whole id, 4 + 4 = 8; the second id would need bytes 8 to
    // 11.
    EXPECT_EQ(8, list.serialize(buffer.data(), 10, true));
    EXPECT_FALSE(checks.empty());
    EXPECT_EQ(0xEE, buffer[8]);

    // A count far beyond the buffer takes the ids that are there.
    std::vector<unsigned char> hostile{0xFF, 0xFF, 0xFF, 0x7F, 5, 0, 0, 0, 6, 0};
    checks.clear();
    HwModuleList loaded;
    EXPECT_EQ(8, loaded.serialize(hostile.data(), static_cast<long>(hostile.size()), false));
    EXPECT_EQ((std::vector<std::int32_t>{5}), idsOf(loaded));
    EXPECT_EQ(1u, checks.count());

    std::vector<unsigned char> negative{0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0};
    // The count reads as -1: only its four bytes are used, and the 5 loaded before is cleared.
    EXPECT_EQ(4, loaded.serialize(negative.data(), static_cast<long>(negative.size()), false));
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(0, loaded.serialize(negative.data(), 3, false));
}
