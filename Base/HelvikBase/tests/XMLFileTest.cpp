/*
 * Writes XML through XMLFile and compares the exact bytes on a test disk, then reads a prepared
 * file back element by element. Each test gets its own shell and disks from the fixture, and
 * file() makes the disk file that an XMLFile works on.
 */
#include "HelvikBase/XMLFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HelvikTestSupport.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"

namespace {

class XMLFileTest : public ::testing::Test {
protected:
    std::shared_ptr<ZelFile> file(const char* name)
    {
        // The file is opened in DISK_SLOT1, which the tests reach as number 2 in disks.read and
        // disks.write.
        ZelFileInfo info(FILE_TYPE_DISK, DISK_SLOT1, ZelString(name), FORMAT_STANDARD, false, &disks);
        return std::make_shared<ZelDiskFile>(info, std::make_shared<IDisk>(nullptr, &disks));
    }

    // Declared before disks, so it is built first and destroyed last.
    helviktest::Shell shell;
    helviktest::TestDisks disks;
};

TEST_F(XMLFileTest, IndentedTagsFollowTheDepth)
{
    XMLFile xml(file("A.XML"), true);
    ASSERT_TRUE(xml.openForWriting());
    xml.writeStartTag("outer");
    xml.writeStartTag("inner");
    xml.writeElement("value", "12");
    xml.writeEndTag("inner");
    xml.writeEndTag("outer");
    EXPECT_EQ(0, xml.getDepth());
    // An end tag too many is still written, without indent, and the depth stays at 0 instead of
    // going negative.
    xml.writeEndTag("extra");
    EXPECT_EQ(0, xml.getDepth());
    EXPECT_TRUE(xml.close());
    EXPECT_EQ("<outer>\r\n\t<inner>\r\n\t\t<value>12</value>\r\n\t</inner>\r\n</outer>\r\n</extra>\r\n",
              disks.read(2, "A.XML"));

    // Without the second argument the lines get no tabs, whatever the depth.
    XMLFile flat(file("B.XML"));
    ASSERT_TRUE(flat.openForWriting());
    flat.writeStartTag("outer");
    flat.writeElement("name", "x");
    flat.writeEndTag("outer");
    flat.close();
    EXPECT_EQ("<outer>\r\n<name>x</name>\r\n</outer>\r\n", disks.read(2, "B.XML"));
}

TEST_F(XMLFileTest, ElementsAreReadFromOneOrSeveralLines)
{
    // The reads below go forward through this text, so their order must match that of the
    // elements. One line ends in a bare LF, the others in CR LF.
    disks.write(2, "r.xml",
                "<root>\r\n"
                "  <long>\r\n"
                "    <name>Single</name>\r\n"
                "    <value>  -42 </value>\r\n"
                "  </long>\n"
                "<name/>\r\n"
                "<name>split\r\n"
                "\t  over  \r\n"
                "\r\n"
                "  lines </name>\r\n"
                "<value>abc</value>\r\n"
                "<value>1.5e2</value>\r\n"
                "<value>12x</value>\r\n"
                "<name>never ends\r\n");
    XMLFile xml(file("r.xml"));
    ASSERT_TRUE(xml.openForReading());
    ASSERT_TRUE(xml.findStartTag("long"));
    ZelString text;
    ASSERT_TRUE(xml.readElement("name", text));
    EXPECT_STREQ("Single", text.c_str());
    std::int32_t number = 0;
    ASSERT_TRUE(xml.readLong("value", number));
    EXPECT_EQ(-42, number);
    // The element without content must replace the "Single" left in text by the earlier read.
    ASSERT_TRUE(xml.readElement("name", text));
    EXPECT_STREQ("", text.c_str());
    ASSERT_TRUE(xml.readElement("name", text));
    // Each line is trimmed and joined to the next by one space; the blank line adds nothing.
    EXPECT_STREQ("split over lines", text.c_str());
    // A value to recognise: the failed read must leave it alone. It still uses up the "abc"
    // element, as the next read gets 1.5e2.
    number = 7;
    EXPECT_FALSE(xml.readLong("value", number));
    EXPECT_EQ(7, number);
    double real = 0.0;
    ASSERT_TRUE(xml.readDouble("value", real));
    EXPECT_DOUBLE_EQ(150.0, real);
    // Trailing letters make the whole number invalid; 12 is not taken from "12x".
    EXPECT_FALSE(xml.readDouble("value", real));
    EXPECT_FALSE(xml.readElement("name", text));
    // The tag exists near the top, but the search does not start over from there.
    EXPECT_FALSE(xml.findStartTag("long"));
    xml.close();

    XMLFile missing(file("none.xml"));
    EXPECT_FALSE(missing.openForReading());
    EXPECT_FALSE(missing.readElement("name", text));
}

} // namespace
