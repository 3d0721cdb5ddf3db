// The framework strings through the binary archives: the bytes of
// std::string and std::u16string, without class information.
#include <string>

#include <gtest/gtest.h>

#include "ZelBasicTest/ArchiveBytes.h"
#include "ZelBasic/serialization/ZelStringSerialization.h"

using archivetest::bytes;
using archivetest::read;
using archivetest::write;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;

TEST(ZelStringSerialization, WritesTheBytesOfStandardStringsAndReadsThemBack)
{
    const ZelString narrow("abc");
    const ZelStringUC wide(u"\u00E9x");
    const ZelString empty;
    // Writing narrow a second time checks that a repeated string goes out in full, not as a
    // reference to the first.
    const std::string data = write([&](IOutputArchive& ar) { ar << narrow << wide << empty << narrow; });
    // A little-endian 32-bit count comes before each text. The wide count is in UTF-16 units, so 2
    // is followed by four bytes, and the empty string is its zero count alone.
    EXPECT_EQ(bytes({3, 0, 0, 0, 0x61, 0x62, 0x63, 2, 0, 0, 0, 0xE9, 0, 0x78, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0x61, 0x62,
                     0x63}),
              data);

    // Three targets start with text, so loading must replace it, even when the stored count is
    // zero.
    ZelString narrowBack("stale");
    ZelStringUC wideBack(u"stale");
    ZelString emptyBack("stale");
    ZelString again;
    read(data, [&](IInputArchive& ar) { ar >> narrowBack >> wideBack >> emptyBack >> again; });
    EXPECT_STREQ("abc", narrowBack.c_str());
    EXPECT_EQ(std::u16string(u"\u00E9x"), std::u16string(wideBack.c_str()));
    EXPECT_TRUE(emptyBack.isEmpty());
    EXPECT_STREQ("abc", again.c_str());
}
