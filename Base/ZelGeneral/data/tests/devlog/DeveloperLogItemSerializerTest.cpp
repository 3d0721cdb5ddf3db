/*
 * Checks the bytes that DeveloperLogItemSerializer writes and reads: two numbers of four bytes,
 * low byte first, then the date and the text, each closed by a NUL. The same call serves both
 * directions, with true for writing and false for reading, and returns the number of bytes used.
 * Marker bytes put into a buffer or item beforehand show what was left untouched.
 */
#include "ZelGeneral/devlog/DeveloperLogItemSerializer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/devlog/DeveloperLogItem.h"

using zel::devlog::DeveloperLogItem;
using zel::devlog::DeveloperLogItemSerializer;

namespace {

// The texts passed have to fit the item's fields, including their NUL.
DeveloperLogItem itemOf(std::int32_t number, std::uint32_t ticks, const char* dateTime, const char* text)
{
    DeveloperLogItem item{};
    item.number = number;
    item.tickCount = ticks;
    std::strcpy(item.dateTime, dateTime);
    std::strcpy(item.text, text);
    return item;
}

} // namespace

TEST(DeveloperLogItemSerializerTest, NumbersThenDateAndTextEachWithTheirNul)
{
    DeveloperLogItem item = itemOf(3, 258, "2024-01-02 03:04:05", "abc");
    std::vector<unsigned char> bytes(512, 0xAA);
    // Two numbers take 8 bytes, the date 19 + 1 and the text 3 + 1, which makes 32. The ticks 258
    // are 1 * 256 + 2 and so appear as 2, 1, 0, 0.
    ASSERT_EQ(32, DeveloperLogItemSerializer(&item).serialize(bytes.data(), 512, true));

    std::vector<unsigned char> expected = {3, 0, 0, 0, 2, 1, 0, 0};
    for (char c : std::string("2024-01-02 03:04:05")) {
        expected.push_back(static_cast<unsigned char>(c));
    }
    expected.push_back(0);
    expected.insert(expected.end(), {'a', 'b', 'c', 0});
    EXPECT_EQ(expected, std::vector<unsigned char>(bytes.begin(), bytes.begin() + 32));
    EXPECT_EQ(0xAA, bytes[32]);

    DeveloperLogItem read{};
    ASSERT_EQ(32, DeveloperLogItemSerializer(&read).serialize(bytes.data(), 512, false));
    EXPECT_EQ(3, read.number);
    EXPECT_EQ(258u, read.tickCount);
    EXPECT_STREQ("2024-01-02 03:04:05", read.dateTime);
    EXPECT_STREQ("abc", read.text);
}

TEST(DeveloperLogItemSerializerTest, ATextIsCutToTheRoomLeftAndNoRoomIsAFailedCheck)
{
    DeveloperLogItem item = itemOf(-1, 7, "2024-01-02 03:04:05", "abc");
    unsigned char bytes[16];
    std::memset(bytes, 0xAA, sizeof bytes);
    FailedChecks checks;
    // The numbers use 8 of the 12 bytes. The date gets the other 4, cut to "202" and its NUL, and
    // the text finds no room, which is the one failed check.
    EXPECT_EQ(12, DeveloperLogItemSerializer(&item).serialize(bytes, 12, true));
    const unsigned char expected[12] = {0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, '2', '0', '2', 0};
    EXPECT_EQ(0, std::memcmp(expected, bytes, 12));
    EXPECT_EQ(0xAA, bytes[12]);
    EXPECT_EQ(1u, checks.count());

    // Without room for the numbers the texts still get what there is.
    checks.clear();
    // Neither number fits into 2 bytes, giving two failed checks. The date becomes "2" and a NUL,
    // and the text fails as the third.
    EXPECT_EQ(2, DeveloperLogItemSerializer(&item).serialize(bytes, 2, true));
    EXPECT_EQ('2', bytes[0]);
    EXPECT_EQ(0, bytes[1]);
    EXPECT_EQ(3u, checks.count());
}

// A text longer than the entry's field (bytes from a damaged store) keeps
// what the field holds; the next text is still found after its NUL.
TEST(DeveloperLogItemSerializerTest, ReadingKeepsTheFieldsWithinTheirSize)
{
    std::vector<unsigned char> bytes = {1, 0, 0, 0, 2, 0, 0, 0};
    bytes.insert(bytes.end(), 100, 'x');
    bytes.push_back(0);
    bytes.insert(bytes.end(), {'a', 'b', 0});
    bytes.resize(512, 0xEE);

    DeveloperLogItem item{};
    // Filled with a non-zero byte so that a missing NUL would show in the comparisons below.
    std::memset(&item, 0x55, sizeof item);
    // All 101 bytes of the long text are consumed, though the field keeps fewer, so "ab" is still
    // found behind it.
    EXPECT_EQ(8 + 101 + 3, DeveloperLogItemSerializer(&item).serialize(bytes.data(), 512, false));
    EXPECT_EQ(std::string(DeveloperLogItem::kDateTimeSize - 1, 'x'), item.dateTime);
    EXPECT_STREQ("ab", item.text);
    EXPECT_EQ(1, item.number);
    EXPECT_EQ(2u, item.tickCount);

    // A text without its NUL ends where the buffer does.
    DeveloperLogItem cut{};
    const unsigned char open[12] = {1, 0, 0, 0, 2, 0, 0, 0, 'q', 'r', 's', 't'};
    FailedChecks checks;
    // The last of the four characters gives way to the NUL, leaving "qrs". Nothing is left for the
    // second text, which becomes empty and counts as the failed check.
    EXPECT_EQ(12, DeveloperLogItemSerializer(&cut).serialize(const_cast<unsigned char*>(open), 12, false));
    EXPECT_STREQ("qrs", cut.dateTime);
    EXPECT_STREQ("", cut.text);
    EXPECT_EQ(1u, checks.count());
}
