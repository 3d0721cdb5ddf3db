/*
 * Drives the XML parser step by step over in-memory text. The parser reads the stream in pieces,
 * and the text not yet consumed travels from call to call in pending, which every step takes and
 * updates. An element is read in a fixed order: its start tag, optionally its attributes, the end
 * of that tag, the value and the end tag. Most tests check the return values, and several also
 * check what is left in pending.
 */
#include "ZelBasic/xml/ZelXMLParser.h"

#include <gtest/gtest.h>

#include <string>

#include "ZelBasicTest/StringText.h"

using texttest::StringText;

namespace {

struct ZelXMLParserTest : ::testing::Test {
    ZelXMLParser parser;
    // Belongs to the stream being read. Each test starts with it empty, but a test that changes
    // streams must not carry markup over from the old one.
    ZelString pending;
};

} // namespace

TEST_F(ZelXMLParserTest, DeclarationNeedsVersionOneAndUtf8InAnyCase)
{
    // A comment before the declaration and a line break inside it are accepted. A missing
    // encoding, another version or a missing closing mark is refused.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", true},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", true},
        {"<!-- first -->\n<?xml version=\"1.0\"\n   encoding=\"UTF-8\"?>\n", true},
        {"<?xml version=\"1.1\" encoding=\"UTF-8\"?>\n", false},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", false},
        {"<?xml version=\"1.0\"?>\n", false},
        {"<?other version=\"1.0\" encoding=\"UTF-8\"?>\n", false},
        {"<root/>\n", false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        StringText stream(c.text);
        // A row may leave text behind, which would otherwise be read ahead of the next row's
        // stream.
        pending.clear();
        EXPECT_EQ(parser.readDeclaration(stream, pending), c.accepted) << c.text;
    }
}

TEST_F(ZelXMLParserTest, CommentsOverSeveralLinesArePassedOver)
{
    StringText stream("<a>\r\n  <!-- one\r\n two\r\n three --><b>x</b>\r\n<!-- --> <!-- -->\r\n</a>\r\n");
    ZelString name;
    ASSERT_TRUE(parser.peekStartTag(stream, name, pending));
    EXPECT_EQ(name, "a");
    ASSERT_TRUE(parser.readStartTag("b", stream, pending));
    // Only the tag name is consumed. The closing bracket stays for checkStartTagEnd(), which has
    // to run before the value is read.
    EXPECT_EQ(pending, ">x</b>");
    bool empty = false;
    ASSERT_TRUE(parser.checkStartTagEnd(pending, empty));
    ZelString value;
    ASSERT_TRUE(parser.readTextValue(stream, value, pending));
    EXPECT_EQ(value, "x");
    ASSERT_TRUE(parser.readEndTag("b", stream, pending));
    // Two comments and a blank stand before this end tag and must be passed over as well.
    EXPECT_TRUE(parser.readEndTag("a", stream, pending));
}

TEST_F(ZelXMLParserTest, CommentThatNeverEndsEndsTheInput)
{
    StringText stream("<a>\n<!-- open\nstill open\n");
    ZelString name;
    ASSERT_TRUE(parser.peekStartTag(stream, name, pending));
    // The search for the comment's end uses up the remaining lines, so no further tag is found.
    EXPECT_FALSE(parser.peekStartTag(stream, name, pending));
}

TEST_F(ZelXMLParserTest, AttributesContinuingOnTheNextLineAreCollected)
{
    StringText stream("<m id=\"7\"\n\tname=\"x &amp; y\"\n\tslot=\"2\"/>\n");
    ZelString name;
    ASSERT_TRUE(parser.peekStartTag(stream, name, pending));
    ZelString attributes;
    // Collects attributes across three lines and stops at the tag's end, which stays in pending.
    ASSERT_TRUE(parser.readAttributeText(stream, pending, attributes));
    EXPECT_EQ(pending, "/>");
    ZelString value;
    ASSERT_TRUE(ZelXMLParser::findAttribute(attributes, "name", value));
    // The value comes back decoded: the stored text is "x &amp; y".
    EXPECT_EQ(value, "x & y");
    ASSERT_TRUE(ZelXMLParser::findAttribute(attributes, "slot", value));
    EXPECT_EQ(value, "2");
    ASSERT_TRUE(ZelXMLParser::findAttribute(attributes, "id", value));
    EXPECT_EQ(value, "7");
    // 7 occurs only as the value of id, and a value must not be taken for an attribute name.
    EXPECT_FALSE(ZelXMLParser::findAttribute(attributes, "7", value));
    bool empty = false;
    // A self-closing tag returns false with empty set to true, since no content or end tag
    // follows; callers need both results.
    EXPECT_FALSE(parser.checkStartTagEnd(pending, empty));
    EXPECT_TRUE(empty);
}

TEST_F(ZelXMLParserTest, TextValuesMustEndOnTheirLineButMayBeLong)
{
    // Longer than the stream's line pieces: the pieces are joined.
    const std::string longValue(1000, 'v');
    StringText stream("<n>" + longValue + "</n>\r\n<n>broken\r\nvalue</n>\r\n");
    ZelString name;
    ZelString value;
    bool empty = false;
    ASSERT_TRUE(parser.peekStartTag(stream, name, pending));
    ASSERT_TRUE(parser.checkStartTagEnd(pending, empty));
    ASSERT_TRUE(parser.readTextValue(stream, value, pending));
    EXPECT_EQ(std::string(value.c_str()), longValue);
    ASSERT_TRUE(parser.readEndTag("n", stream, pending));
    ASSERT_TRUE(parser.peekStartTag(stream, name, pending));
    ASSERT_TRUE(parser.checkStartTagEnd(pending, empty));
    // The second value contains a line break, so it is refused although its end tag follows on the
    // next line.
    EXPECT_FALSE(parser.readTextValue(stream, value, pending));
}

TEST_F(ZelXMLParserTest, ValuesOfSeveralMegabytesOnOneLineAreReadWhole)
{
    std::string big(4 * 1024 * 1024, ' ');
    for (std::size_t i = 0; i < big.size(); ++i) {
        // The repeating alphabet makes a lost or repeated piece visible, unless its length is a
        // multiple of 26.
        big[i] = static_cast<char>('a' + i % 26);
    }
    ZelString name;
    ZelString value;
    bool empty = false;

    StringText text("<n>" + big + "</n>\r\n");
    ASSERT_TRUE(parser.peekStartTag(text, name, pending));
    ASSERT_TRUE(parser.checkStartTagEnd(pending, empty));
    ASSERT_TRUE(parser.readTextValue(text, value, pending));
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of text.
    EXPECT_TRUE(std::string(value.c_str()) == big);
    // Also consumes the end tag, so that pending holds no markup when the next stream starts.
    EXPECT_TRUE(parser.readEndTag("n", text, pending));

    StringText attribute("<m big=\"" + big + "\"\n id=\"7\"/>\n");
    ASSERT_TRUE(parser.peekStartTag(attribute, name, pending));
    ZelString attributes;
    ASSERT_TRUE(parser.readAttributeText(attribute, pending, attributes));
    ASSERT_TRUE(ZelXMLParser::findAttribute(attributes, "big", value));
    EXPECT_TRUE(std::string(value.c_str()) == big);
    ASSERT_TRUE(ZelXMLParser::findAttribute(attributes, "id", value));
    EXPECT_EQ(value, "7");
}

TEST_F(ZelXMLParserTest, TextValuesAreDecodedAndKeepTheirBlanks)
{
    StringText stream("<n>  a&amp;b </n>\n");
    ZelString name;
    ZelString value;
    bool empty = false;
    ASSERT_TRUE(parser.peekStartTag(stream, name, pending));
    ASSERT_TRUE(parser.checkStartTagEnd(pending, empty));
    ASSERT_TRUE(parser.readTextValue(stream, value, pending));
    // Blanks on both sides belong to the value, and only the reference is decoded.
    EXPECT_EQ(value, "  a&b ");
    EXPECT_EQ(pending, "</n>");
}

TEST_F(ZelXMLParserTest, BooleanValuesAreExact)
{
    const struct {
        const char* text;
        bool ok;
        bool value;
    } cases[] = {{"true</b>", true, true}, {"1</b>", true, true}, {"false</b>", true, false},
                 {"0</b>", true, false}, {"TRUE</b>", false, false}, {"yes</b>", false, false},
                 {"</b>", false, false}};
    for (const auto& c : cases) {
        // The stream is empty, so the value has to come from pending alone.
        StringText stream;
        pending = c.text;
        // Starts as the opposite of the expected value, so an accepted row passes only if the
        // parser really writes its result.
        bool value = !c.value;
        EXPECT_EQ(parser.readBoolValue(stream, value, pending), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(pending, "</b>");
        }
    }
    // The second argument selects digits instead of words: true gives "1" with it, false gives
    // "false" without it.
    EXPECT_STREQ(ZelXMLParser::boolText(true, true), "1");
    EXPECT_STREQ(ZelXMLParser::boolText(false, false), "false");
}

TEST_F(ZelXMLParserTest, SkipToEndTagPassesOverManyLines)
{
    std::string text = "<u>\n";
    for (int i = 0; i < 50; ++i) {
        // Each line is longer than 250 characters, and the skipped tags have other names, so only
        // the end tag of u may stop the skip.
        text += "\t<deep a=\"1\">" + std::string(250, 'x') + "</deep>\n";
    }
    text += "</u><next/>\n";
    StringText stream(text);
    ZelString name;
    ASSERT_TRUE(parser.peekStartTag(stream, name, pending));
    ASSERT_TRUE(parser.skipToEndTag("u", stream, pending));
    // The tag after the skipped element stands on the same line and must still be available.
    ASSERT_TRUE(parser.peekStartTag(stream, name, pending));
    EXPECT_EQ(name, "next");
    StringText unclosed("<u>\nno end\n");
    // Peeking at next consumed only its name, so the rest of that tag has to be dropped before
    // another stream is read.
    pending.clear();
    ASSERT_TRUE(parser.peekStartTag(unclosed, name, pending));
    EXPECT_FALSE(parser.skipToEndTag("u", unclosed, pending));
}

TEST_F(ZelXMLParserTest, EndTagsAndOtherStartTagsArePutBack)
{
    StringText stream("</a>\n");
    ZelString name;
    EXPECT_FALSE(parser.peekStartTag(stream, name, pending));
    // The refused end tag is still there, so a caller can go on with readEndTag().
    EXPECT_EQ(pending, "</a>");
    EXPECT_FALSE(parser.readEndTag("b", stream, pending));
    pending = "<c x=\"1\">";
    EXPECT_FALSE(parser.readStartTag("d", stream, pending));
    // Succeeds only because the failed attempt to read d left the tag of c in place.
    EXPECT_TRUE(parser.readStartTag("c", stream, pending));
    // What remains now is the attribute text of c, not an end tag.
    EXPECT_FALSE(parser.readEndTag("c", stream, pending));
}
