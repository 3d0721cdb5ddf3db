/*
 * Checks the checksum that an XML file carries in one of its own elements. The tests build a
 * document with an empty crc element, compute its CRC-32 with zlib, put that value into the
 * element and expect verify() to accept the file. Changed contents, malformed values and a missing
 * file must each give their own result code.
 */
#include "ZelBasic/xml/XmlFileCheckSum.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ZelBasicTest/TempFolder.h"

namespace {

std::uint32_t referenceCrc(const std::string& text)
{
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// The document with the checksum element emptied, and with the value filled in.
std::string document(const std::string& value, const std::string& lineEnd = "\r\n")
{
    // The lineEnd parameter changes only the line breaks, so two variants with the same elements
    // still differ in their bytes.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + lineEnd + "<cfg>" + lineEnd + "\t<speed>12</speed>" +
           lineEnd + "\t<crc>" + value + "</crc>" + lineEnd + "\t<note>" + std::string(400, 'n') + "</note>" +
           lineEnd + "</cfg>" + lineEnd;
}

// Uppercase without leading zeros; a 32-bit value needs at most eight digits, so the buffer is
// large enough.
std::string hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

} // namespace

class XmlFileCheckSumTest : public ::testing::Test {
protected:
    int verify(const std::string& contents, bool decimal = false)
    {
        // Replaces the file on each call, so one test can verify many contents under the same
        // path.
        TempFolder::writeFile(path, contents);
        XmlFileCheckSum check("crc", decimal);
        return check.verify(path.c_str());
    }
    TempFolder folder;
    // Must stay below folder: members are initialized in declaration order, and this initializer
    // calls folder.file().
    std::string path = folder.file("sealed.xml");
};

TEST_F(XmlFileCheckSumTest, SealedFilesVerifyInBothBases)
{
    // Computed over the document with an empty element, because the stored value cannot be part of
    // its own checksum.
    const std::uint32_t crc = referenceCrc(document(""));
    EXPECT_EQ(verify(document(hex(crc))), XmlFileCheckSum::Valid);
    EXPECT_EQ(verify(document(std::to_string(crc)), true), XmlFileCheckSum::Valid);

    // The element's own text does not enter the checksum.
    XmlFileCheckSum check("crc", false);
    std::uint32_t computed = 0;
    ASSERT_TRUE(check.computeChecksum(path.c_str(), computed));
    EXPECT_EQ(computed, crc);
}

TEST_F(XmlFileCheckSumTest, AnyChangeOutsideTheElementIsAMismatch)
{
    const std::uint32_t crc = referenceCrc(document(""));
    std::string changed = document(hex(crc));
    // The first "12" is the speed value, which stands before the crc element, so 12 becomes 32 and
    // the stored checksum stays intact.
    changed[changed.find("12")] = '3';
    EXPECT_EQ(verify(changed), XmlFileCheckSum::Mismatch);
    // Binary reading: other line ends give another checksum.
    EXPECT_EQ(verify(document(hex(crc), "\n")), XmlFileCheckSum::Mismatch);
    // The same line ends verify once the checksum is computed over them.
    EXPECT_EQ(verify(document(hex(referenceCrc(document("", "\n"))), "\n")), XmlFileCheckSum::Valid);
}

TEST_F(XmlFileCheckSumTest, BadElementsGiveTheirCodes)
{
    // The length is judged before the digits: nine hexadecimal or eleven decimal characters are
    // too long. 9999999999 has an allowed ten digits but exceeds the 32-bit maximum 4294967295, so
    // it counts as not a number. In the first row the empty crc element decides, although a filled
    // one follows.
    const struct {
        std::string contents;
        bool decimal;
        int result;
    } cases[] = {
        {"<a>\n<crc/>\n<crc>1</crc>\n</a>\n", false, XmlFileCheckSum::EmptyOrTooLong},
        {"<a><crc></crc></a>\n", false, XmlFileCheckSum::EmptyOrTooLong},
        {"<a><crc>12345678901</crc></a>\n", true, XmlFileCheckSum::EmptyOrTooLong},
        {"<a><crc>123456789</crc></a>\n", false, XmlFileCheckSum::EmptyOrTooLong},
        {"<a><crc>\n1234</crc></a>\n", false, XmlFileCheckSum::MissingOrNotANumber},
        {"<a></a>\n", false, XmlFileCheckSum::MissingOrNotANumber},
        {"<a><crc>12G4</crc></a>\n", false, XmlFileCheckSum::MissingOrNotANumber},
        {"<a><crc>12a4</crc></a>\n", true, XmlFileCheckSum::MissingOrNotANumber},
        {"<a><crc>9999999999</crc></a>\n", true, XmlFileCheckSum::MissingOrNotANumber},
        {"<a><crc>-1</crc></a>\n", true, XmlFileCheckSum::MissingOrNotANumber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verify(c.contents, c.decimal), c.result) << c.contents;
    }
}

TEST_F(XmlFileCheckSumTest, MissingFileCannotBeOpenedButReadOnlyFilesCanBeChecked)
{
    XmlFileCheckSum check("crc", false);
    EXPECT_EQ(check.verify(folder.file("none.xml").c_str()), XmlFileCheckSum::CannotOpen);
    const std::string sealed = document(hex(referenceCrc(document(""))));
    TempFolder::writeFile(path, sealed);
    // Leaves only read permission for the owner, so verify() has to manage without opening the
    // file for writing.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(check.verify(path.c_str()), XmlFileCheckSum::Valid);
    // A second check with the same object starts from a fresh register.
    EXPECT_EQ(check.verify(path.c_str()), XmlFileCheckSum::Valid);
}
