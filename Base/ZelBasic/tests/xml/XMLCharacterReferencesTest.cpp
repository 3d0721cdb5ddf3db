/*
 * Checks escape() and decode() against literal texts and then as a pair, where decoding must
 * restore every nonzero byte that was escaped.
 */
#include "ZelBasic/xml/XMLCharacterReferences.h"

#include <gtest/gtest.h>

#include <string>

TEST(XMLCharacterReferences, EscapesSpecialControlAndHighBytes)
{
    EXPECT_STREQ(XMLCharacterReferences::escape("a\"b&c'd<e>f").c_str(), "a&quot;b&amp;c&apos;d&lt;e&gt;f");
    // Tab, newline and 0x1F become decimal references, while the blank and 0x7F stay as they are.
    EXPECT_STREQ(XMLCharacterReferences::escape("\t\n\x1f \x7f").c_str(), "&#9;&#10;&#31; \x7f");
    // High bytes are escaped one by one, so a two-byte UTF-8 character gives two references.
    EXPECT_STREQ(XMLCharacterReferences::escape("\xc3\xa9").c_str(), "&#195;&#169;");
    EXPECT_STREQ(XMLCharacterReferences::escape("abcdef", 3).c_str(), "abc");
}

TEST(XMLCharacterReferences, DecodesReferencesAndLeavesOtherTextAlone)
{
    // References up to 255 give one raw byte, larger ones UTF-8: 0xE9 becomes one byte, 0x20AC
    // three. Malformed, zero, surrogate and oversized references stay as text.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a&amp;b", "a&b"},
        {"&quot;&apos;&lt;&gt;", "\"'<>"},
        {"&#195;&#169;", "\xc3\xa9"},
        {"&#xE9;&#233;", "\xe9\xe9"},
        {"&#x20AC;", "\xe2\x82\xac"},
        {"&#128512;", "\xf0\x9f\x98\x80"},
        {"a & b", "a & b"},
        {"&amp", "&amp"},
        {"&unknown;", "&unknown;"},
        {"&#;&#x;&#0;&#12a;", "&#;&#x;&#0;&#12a;"},
        {"&#99999999999;", "&#99999999999;"},
        {"&#xD800;", "&#xD800;"},
        {"&&amp;", "&&"},
    };
    for (const auto& c : cases) {
        const std::string in(c.in);
        EXPECT_STREQ(XMLCharacterReferences::decode(in.c_str(), static_cast<long>(in.size())).c_str(), c.out)
            << c.in;
    }
}

TEST(XMLCharacterReferences, DecodeUndoesEscapeForEveryByte)
{
    std::string all;
    // Starts at 1 because a zero byte would end the C string.
    for (int c = 1; c < 256; ++c) {
        all.push_back(static_cast<char>(c));
    }
    const ZelString escaped = XMLCharacterReferences::escape(all.c_str());
    EXPECT_STREQ(XMLCharacterReferences::decode(escaped.c_str(), escaped.getLength()).c_str(), all.c_str());
}
