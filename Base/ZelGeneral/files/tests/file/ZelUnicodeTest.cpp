#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "file/FileTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelFileUC.h"

namespace {

class ZelUnicodeTest : public ::testing::Test {
protected:
    std::unique_ptr<ZelDiskFileUC> file(const char* name, ZelFileFormat format = FORMAT_STANDARD)
    {
        ZelFileInfo info(FILE_TYPE_DISK, DISK_SLOT1, ZelString(name), format, false, &disks);
        return std::make_unique<ZelDiskFileUC>(info, std::make_shared<IDisk>(nullptr, &disks));
    }
    // The first line of a file holding the bytes, and the format found.
    std::u16string firstLine(const std::string& bytes, ZelFileFormat& format)
    {
        disks.write(2, "R.TXT", bytes);
        auto f = file("R.TXT");
        EXPECT_TRUE(f->open(1));
        ZelStringUC line;
        f->readLine(line, false);
        format = f->getFileInfo().getFormat();
        return std::u16string(line.c_str());
    }

    TestDisks disks;
    FailedChecks checks;
};

TEST_F(ZelUnicodeTest, ReadingDetectsTheEncoding)
{
    struct Case {
        std::string bytes;
        std::u16string line;
        ZelFileFormat format;
    };
    const Case cases[] = {
        {std::string("\xFF\xFE" "A\0\r\0\n\0", 8), u"A", FORMAT_UNICODE},
        {"\xEF\xBB\xBF" "A\n", u"A", FORMAT_UTF8},
        {"A\n", u"A", FORMAT_UTF8},
        {"\xF0\x9F\x98\x80" "A", u"A", FORMAT_UTF8},
        {"\xC3\xA9\xE2\x80\xA0\x80x\r\n", u"\u00e9\u2020x", FORMAT_UTF8},
        {std::string("\xFF\xFE" "A\0\xFF\xFE" "B\0", 8), u"AB", FORMAT_UNICODE},
        {"\xFE\xFF" "A\n", u"A", FORMAT_UTF8},
    };
    for (const Case& c : cases) {
        ZelFileFormat format = FORMAT_NONE;
        std::u16string line = firstLine(c.bytes, format);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(format, c.format);
    }
}

TEST_F(ZelUnicodeTest, WritingUsesTheFormat)
{
    auto wide = file("W.TXT");
    ASSERT_TRUE(wide->open(2));
    EXPECT_TRUE(wide->writeLine(ZelStringUC(u"A"), true));
    wide->close();
    EXPECT_EQ(disks.read(2, "W.TXT"), std::string("\xFF\xFE" "A\0\r\0\n\0", 8));
    EXPECT_EQ(wide->getFileInfo().getFormat(), FORMAT_UNICODE);

    ASSERT_TRUE(wide->open(4));
    EXPECT_TRUE(wide->writeLine("B", false));
    wide->close();
    EXPECT_EQ(disks.read(2, "W.TXT"), std::string("\xFF\xFE" "A\0\r\0\n\0B\0", 10));

    auto utf8 = file("U.TXT", FORMAT_UTF8);
    ASSERT_TRUE(utf8->open(2));
    EXPECT_TRUE(utf8->writeLine(ZelStringUC(u"\u00e9\u2020"), false));
    utf8->close();
    EXPECT_EQ(disks.read(2, "U.TXT"), "\xC3\xA9\xE2\x80\xA0");

    auto appended = file("NEW.TXT");
    ASSERT_TRUE(appended->open(4));
    EXPECT_TRUE(appended->writeLine(ZelString("\xC3\xA9"), false));
    appended->close();
    EXPECT_EQ(disks.read(2, "NEW.TXT"), std::string("\xFF\xFE\xE9\0", 4));

    ASSERT_TRUE(appended->open(1));
    EXPECT_FALSE(appended->writeLine(u"x", true));
    EXPECT_TRUE(checks.has("ZelUnicode", 167));
    appended->close();
    EXPECT_FALSE(appended->open(3));
    EXPECT_TRUE(checks.has("ZelDiskFileUC", 67));
}

TEST_F(ZelUnicodeTest, LimitedBuffers)
{
    disks.write(2, "B.TXT", "ABCD\n\xC3\xA9\xC3\xA9\n");
    auto f = file("B.TXT");
    ASSERT_TRUE(f->open(1));
    char16_t wide[3];
    ASSERT_TRUE(f->readLine(wide, 3, false));
    EXPECT_EQ(std::u16string(wide), u"AB");
    ASSERT_TRUE(f->readLine(wide, 3, false));
    EXPECT_EQ(std::u16string(wide), u"CD");
    ASSERT_TRUE(f->readLine(wide, 3, false));
    EXPECT_EQ(std::u16string(wide), u"");
    char narrow[4];
    EXPECT_FALSE(f->readLine(narrow, sizeof narrow, false));
    EXPECT_FALSE(f->readLine(narrow, sizeof narrow, false));
}

TEST(ZelRamFileUC, RoundTripOnTheRamDisk)
{
    ZelRamFileUC out(ZelString("UCTEST.TXT"));
    ASSERT_TRUE(out.open(2));
    EXPECT_TRUE(out.writeLine(ZelStringUC(u"gr\u00fc\u00df"), true));
    out.close();
    EXPECT_EQ(out.getSize(), 14u);

    ZelRamFileUC in(ZelString("UCTEST.TXT"));
    ASSERT_TRUE(in.open(1));
    EXPECT_EQ(in.getFileInfo().getFormat(), FORMAT_UNICODE);
    ZelString line;
    ASSERT_TRUE(in.readLine(line, false));
    EXPECT_EQ(line, "gr\xC3\xBC\xC3\x9F");
    EXPECT_FALSE(in.readLine(line, false));
    in.close();
    EXPECT_TRUE(in.remove());
}

} // namespace
