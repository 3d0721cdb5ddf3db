#include "ZelBasic/ZelFileData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/StringText.h"

namespace {

ZelFileData sample()
{
    ZelFileData data;
    data.setName("LOG_0001.TXT");
    data.setWritable(true);
    data.setSize(123456);
    data.setAttributes(ZelFileData::Archive | ZelFileData::Hidden);
    ZelSystemTime time(2021, 6, 30, 14, 5, 9);
    data.setTime(time);
    return data;
}

void expectSameEntry(const ZelFileData& read, const ZelFileData& written)
{
    EXPECT_EQ(read.getName(), written.getName());
    EXPECT_EQ(read.isWritable(), written.isWritable());
    EXPECT_EQ(read.getSize(), written.getSize());
    EXPECT_EQ(read.getAttributes(), 0);
    EXPECT_EQ(read.getTime().year, written.getTime().year);
    EXPECT_EQ(read.getTime().month, written.getTime().month);
    EXPECT_EQ(read.getTime().day, written.getTime().day);
    EXPECT_EQ(read.getTime().hour, written.getTime().hour);
    EXPECT_EQ(read.getTime().minute, written.getTime().minute);
    EXPECT_EQ(read.getTime().second, written.getTime().second);
}

} // namespace

TEST(ZelFileData, AttributeLettersInFixedOrder)
{
    const struct {
        std::uint16_t attributes;
        const char* text;
    } cases[] = {{0x13, "rhd"}, {0x21, "ra"}, {0, ""}, {0x37, "rhsda"}};
    ZelFileData data;
    for (const auto& c : cases) {
        data.setAttributes(c.attributes);
        EXPECT_STREQ(data.getAttributeText(), c.text);
    }
}

TEST(ZelFileData, BufferFormRoundTripsAndLaysOutTheFields)
{
    const ZelFileData written = sample();
    ZelFileData source = written;
    unsigned char buffer[64] = {};
    const long used = source.serialize(buffer, sizeof buffer, true);
    ASSERT_EQ(used, 13 + 8 + 6);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer), "LOG_0001.TXT");
    EXPECT_EQ(std::vector<unsigned char>(buffer + 13, buffer + 21),
              (std::vector<unsigned char>{1, 0, 0, 0, 0x40, 0xE2, 0x01, 0}));
    ZelFileData read;
    read.setAttributes(0x10);
    ASSERT_EQ(read.serialize(buffer, used, false), used);
    expectSameEntry(read, written);
}

TEST(ZelFileData, StreamFormRoundTrips)
{
    ZelFileData written = sample();
    texttest::StringText stream;
    const long used = written.serialize(stream, true);
    EXPECT_EQ(used, 4 + 12 + 8 + 6);
    stream.input = stream.output;
    ZelFileData read;
    ASSERT_EQ(read.serialize(stream, false), used);
    expectSameEntry(read, written);
    texttest::StringText cut(stream.output.substr(0, 20));
    EXPECT_EQ(read.serialize(cut, false), 0);
}

TEST(ZelFileData, StreamFormCountsANameCutByANul)
{
    // The name ends at the NUL; the answer still counts every byte taken.
    ZelFileData written = sample();
    texttest::StringText stream;
    const long used = written.serialize(stream, true);
    stream.input = stream.output;
    stream.input[4 + 3] = '\0';
    ZelFileData read;
    EXPECT_EQ(read.serialize(stream, false), used);
    EXPECT_EQ(stream.position, static_cast<std::size_t>(used));
    EXPECT_EQ(read.getName(), "LOG");
    EXPECT_EQ(read.getSize(), written.getSize());
    EXPECT_EQ(read.getTime().second, written.getTime().second);
}

TEST(ZelFileData, TooSmallBufferFailsCleanly)
{
    ZelFileData data = sample();
    FailedChecks capture;
    // One byte short of name, NUL, 8 and 6 bytes; the guard byte stays.
    std::vector<unsigned char> buffer(28, 0xCC);
    EXPECT_EQ(data.serialize(buffer.data(), 26, true), 0);
    EXPECT_EQ(buffer[0], 0xCC);
    EXPECT_EQ(buffer[27], 0xCC);
    // Loading from a buffer whose name runs into the fixed fields.
    std::vector<unsigned char> noNul(20, 'x');
    ZelFileData read;
    EXPECT_EQ(read.serialize(noNul.data(), 20, false), 0);
    EXPECT_EQ(read.serialize(noNul.data(), 14, false), 0);
    EXPECT_EQ(capture.reports().size(), 3u);
    EXPECT_TRUE(read.getName().isEmpty());
}
