#include <gtest/gtest.h>

#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DbMessage.h"
#include "database/DbMessageOf.h"

namespace {

std::vector<unsigned char> dbFrameOf(DbMessage message)
{
    unsigned char bytes[8] = {};
    const long length = message.serialize(bytes, 8, true);
    return std::vector<unsigned char>(bytes, bytes + length);
}

} // namespace

TEST(DbMessageTest, FreshMessage)
{
    const DbMessage m;
    EXPECT_EQ(0, m.length);
    EXPECT_EQ(255, m.type);
    EXPECT_EQ(0, m.unit);
    EXPECT_EQ(-1, m.id);
    EXPECT_EQ(0, m.index);
}

TEST(DbMessageTest, ValueUpdateFrameAndBack)
{
    const std::vector<unsigned char> frame = dbFrameOf(dbMessageOf(3, 2, -33, 5, {7, 0, 0, 0}));
    EXPECT_EQ((std::vector<unsigned char>{0x32, 0xFF, 0xDF, 0x05, 0x07, 0x00, 0x00, 0x00}), frame);

    DbMessage back;
    std::vector<unsigned char> bytes = frame;
    EXPECT_EQ(8, back.serialize(bytes.data(), 8, false));
    EXPECT_EQ(3, back.type);
    EXPECT_EQ(2, back.unit);
    EXPECT_EQ(-33, back.id);
    EXPECT_EQ(5, back.index);
    EXPECT_EQ(4, back.length);
    EXPECT_EQ(7, back.data[0]);
}

TEST(DbMessageTest, FrameLengthFollowsTheType)
{
    struct Case {
        std::int32_t type;
        std::int32_t length;
        std::size_t frame;
    };
    const Case cases[] = {{0, 4, 8}, {2, 2, 6}, {3, 1, 5}, {4, 1, 5}, {5, 1, 5}, {6, 1, 5},
                          {1, 4, 4}, {1, 0, 4}, {7, 4, 1}, {8, 0, 1}, {0, 0, 4}};
    for (const Case& c : cases) {
        DbMessage m = dbMessageOf(c.type, 0, 1, 0, {});
        m.length = c.length;
        EXPECT_EQ(c.frame, dbFrameOf(m).size()) << c.type << "/" << c.length;
    }
    EXPECT_EQ(std::vector<unsigned char>{0x70}, dbFrameOf(dbMessageOf(7, 0, 1, 0, {})));
    EXPECT_EQ(std::vector<unsigned char>{0x83}, dbFrameOf(dbMessageOf(8, 3, 1, 0, {})));
}

TEST(DbMessageTest, OnlyTheLowBitsOfUnitAndIndexTravel)
{
    const std::vector<unsigned char> frame = dbFrameOf(dbMessageOf(1, 17, 0x1234, 300, {}));
    EXPECT_EQ((std::vector<unsigned char>{0x11, 0x12, 0x34, 300 & 0xFF}), frame);
    DbMessage back;
    std::vector<unsigned char> bytes = frame;
    back.serialize(bytes.data(), 4, false);
    EXPECT_EQ(1, back.unit);
    EXPECT_EQ(44, back.index);
    EXPECT_EQ(0, back.length);
    EXPECT_EQ(0x1234, back.id);
}

TEST(DbMessageTest, StartUpMessagesReadOneByte)
{
    unsigned char bytes[8] = {0x72, 9, 9, 9, 9, 9, 9, 9};
    DbMessage back;
    EXPECT_EQ(1, back.serialize(bytes, 8, false));
    EXPECT_EQ(7, back.type);
    EXPECT_EQ(2, back.unit);
    EXPECT_EQ(-1, back.id) << "nothing else is taken";
}

TEST(DbMessageTest, UnknownTypesAndBadFramesAreRefused)
{
    {
        FailedChecks checks;
        DbMessage fresh;
        unsigned char bytes[8] = {};
        EXPECT_EQ(4, fresh.serialize(bytes, 8, true)) << "type 255";
        EXPECT_EQ(1u, checks.count());
    }
    {
        FailedChecks checks;
        DbMessage tooLong = dbMessageOf(3, 0, 1, 0, {});
        tooLong.length = 6;
        unsigned char bytes[8] = {};
        EXPECT_EQ(4, tooLong.serialize(bytes, 8, true));
        EXPECT_EQ(1u, checks.count());
    }
    struct Case {
        std::vector<unsigned char> frame;
    };
    const Case cases[] = {{{0x90, 1, 2, 3}}, {{0x30, 1}}, {{0x30, 0, 1, 2, 3, 4, 5, 6, 7}}, {{}}};
    for (const Case& c : cases) {
        FailedChecks checks;
        DbMessage back;
        std::vector<unsigned char> bytes = c.frame;
        bytes.push_back(0);
        const long count = static_cast<long>(c.frame.size());
        EXPECT_EQ(count, back.serialize(bytes.data(), count, false));
        EXPECT_EQ(255, back.type);
        EXPECT_EQ(-1, back.id);
        EXPECT_EQ(0, back.length);
        EXPECT_EQ(1u, checks.count()) << count;
    }
}
