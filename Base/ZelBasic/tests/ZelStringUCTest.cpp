#include "ZelBasic/ZelStringUC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/StringText.h"

using texttest::StringText;

namespace {
std::u16string units(const ZelStringUC& s)
{
    return std::u16string(s.c_str());
}
} // namespace

TEST(ZelStringUCTest, Utf8DecodingKeepsOneUnitPerCharacterAndDropsTheRest)
{
    const struct {
        const char* utf8;
        std::u16string expected;
    } cases[] = {
        {"\xC3\xA9", u"\u00E9"},
        {"a\xE2\x82\xAC" "b", u"a\u20ACb"},
        {"x\xF0\x9F\x98\x80y", u"xy"},       // four-byte sequence dropped whole
        {"x\x80y", u"xy"},                   // lone continuation byte
        {"x\xFE\xFFy", u"xy"},
        {"ab\xE2\x82", u"ab"},               // cut off by the end of the text
        {"", u""},
    };
    for (const auto& c : cases) {
        ZelStringUC s(ZelString(c.utf8));
        EXPECT_EQ(units(s), c.expected) << c.utf8;
        EXPECT_TRUE(s.hasBuffer());
    }

    ZelStringUC accented(u"\u00E9\u20AC");
    ZelString out;
    EXPECT_EQ(accented.toUtf8(out), 2);
    EXPECT_EQ(std::string(out.c_str()), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(ZelStringUC::utf8Length(accented), 5);

    ZelString untouched("keep");
    EXPECT_EQ(ZelStringUC().toUtf8(untouched), 0);
    EXPECT_EQ(untouched, "keep");
}

TEST(ZelStringUCTest, NarrowingAndHexDump)
{
    ZelStringUC ab(u"AB");
    ZelString hex("old");
    ab.toHexString(hex);
    EXPECT_EQ(hex, "0041,0042");
    ZelStringUC().toHexString(hex);
    EXPECT_EQ(hex, "");

    ZelStringUC polish(u"x\u0141");
    ZelString latin;
    EXPECT_FALSE(polish.toLatin1(latin));
    EXPECT_EQ(latin, "xA");
    EXPECT_TRUE(ZelStringUC(u"\u00E9").toLatin1(latin));
    EXPECT_EQ(static_cast<unsigned char>(latin[0]), 0xE9);

    FailedChecks capture;
    char buffer[3] = {'?', '?', '?'};
    EXPECT_TRUE(ab.narrow(buffer, 3));
    EXPECT_STREQ(buffer, "AB");
    EXPECT_FALSE(ZelStringUC(u"ABC").narrow(buffer, 3));
    EXPECT_STREQ(buffer, "AB");
    EXPECT_EQ(capture.reports().size(), 1u);
}

TEST(ZelStringUCTest, CapacityFollowsTheRuleOf32Units)
{
    ZelStringUC s(std::u16string(31, u'x').c_str());
    EXPECT_EQ(s.getCapacity(), 32);
    EXPECT_EQ(s.appendChar(u'y'), 32);
    EXPECT_EQ(s.getCapacity(), 64);
    EXPECT_EQ(ZelStringUC(std::u16string(32, u'x').c_str()).getCapacity(), 64);
    s.setLength(5);
    EXPECT_EQ(s.getLength(), 0);
    EXPECT_EQ(s.getCapacity(), 64);

    ZelStringUC a(u"abc");
    ZelStringUC big(std::u16string(40, u'z').c_str());
    a = big;
    EXPECT_EQ(a.getCapacity(), 64);
    EXPECT_EQ(a, big);
    const ZelStringUC empty;
    a = empty;
    EXPECT_EQ(a, u"");
    EXPECT_EQ(a.getCapacity(), 64);
}

TEST(ZelStringUCTest, EditingAndSearching)
{
    ZelStringUC s(u"a\\b\\c");
    s.replace(ZelStringUC(u"\\"), ZelStringUC(u"\\\\"));
    EXPECT_EQ(units(s), u"a\\\\b\\\\c");

    ZelStringUC t(u"held");
    t.insert(2, ZelStringUC(u"llo wor"));
    EXPECT_EQ(units(t), u"hello world");
    t.insert(-4, ZelStringUC(u">"));
    t.insert(99, ZelStringUC(u"<"));
    EXPECT_EQ(units(t), u">hello world<");
    t.insert(3, t);
    EXPECT_EQ(units(t), u">he>hello world<llo world<");
    t += t;
    EXPECT_EQ(t.getLength(), 52);

    ZelStringUC w(u"abcdef");
    EXPECT_EQ(units(w.mid(2, 100)), u"cdef");
    EXPECT_EQ(w.mid(-3, 2), w.mid(0, 2));
    EXPECT_FALSE(w.mid(7, 1).hasBuffer());
    EXPECT_EQ(units(w.left(3)), u"abc");
    EXPECT_EQ(units(ZelStringUC(u"ab") + ZelStringUC() + ZelStringUC(u"cd")), u"abcd");

    long index = -1;
    EXPECT_TRUE(w.find(ZelStringUC(u"de"), 1, index));
    EXPECT_EQ(index, 3);
    index = -1;
    EXPECT_FALSE(w.find(ZelStringUC(u"ab"), 1, index));
    EXPECT_FALSE(w.findChar(u'a', 6, index));
    EXPECT_TRUE(w.findChar(u'f', 2, index));
    EXPECT_EQ(index, 5);

    FailedChecks capture;
    w.erase(2, 10);
    w.erase(-1, 1);
    EXPECT_EQ(units(w), u"abcdef");
    EXPECT_EQ(w[6], 0);
    EXPECT_EQ(w[-1], 0);
    w.replace(ZelStringUC(), ZelStringUC(u"x"));
    EXPECT_EQ(capture.reports().size(), 5u);
    w.erase(1, 4);
    EXPECT_EQ(units(w), u"af");
    w[1] = u'b';
    EXPECT_EQ(units(w), u"ab");

    ZelStringUC mixed(u"stra\u00DFe");
    EXPECT_FALSE(mixed.isAscii());
    EXPECT_TRUE(ZelStringUC().isAscii());
    ZelStringUC lower(u"abc1");
    lower.toUpper();
    EXPECT_EQ(units(lower), u"ABC1");
}

TEST(ZelStringUCTest, ComparisonIsByUnsigned16BitCharacters)
{
    EXPECT_TRUE(ZelStringUC(u"a") < ZelStringUC(u"\uFFFF"));
    EXPECT_FALSE(ZelStringUC(u"\uFFFF") < ZelStringUC(u"a"));
    EXPECT_TRUE(ZelStringUC(u"ab") < ZelStringUC(u"abc"));
    ZelStringUC cleared(u"x");
    cleared.clear();
    EXPECT_EQ(ZelStringUC(), ZelStringUC(u""));
    EXPECT_EQ(ZelStringUC(static_cast<const char16_t*>(nullptr)), cleared);
    EXPECT_TRUE(ZelStringUC(u"a") != u"b");
}

TEST(ZelStringUCTest, FormatsThrough16BitText)
{
    ZelStringUC s;
    EXPECT_EQ(s.format(u"%d|%5.1f|%-4s|%hs|%c|%04X|%%|%lu", -42, 3.14159, u"\u00E9t", "\xE2\x82\xAC", u'\u0141',
                       0xBEEF, 7ul),
              27);
    EXPECT_EQ(units(s), u"-42|  3.1|\u00E9t  |\u20AC|\u0141|BEEF|%|7");
    s.format(u"%*s|%.2s|%s|%hs", 4, u"ab", u"xyz", static_cast<const char16_t*>(nullptr), "");
    EXPECT_EQ(units(s), u"  ab|xy|(null)|");
    // The length modifiers, single and doubled, narrow each value to their type.
    EXPECT_EQ(s.format(u"%hhd|%hd|%ld|%lld|%hhu", 300, 70000, -5L, 1LL << 40, 257u), 26);
    EXPECT_EQ(units(s), u"44|4464|-5|1099511627776|1");

    const std::u16string exact(1023, u'x');
    EXPECT_EQ(s.format(u"%s", exact.c_str()), 1023);
    EXPECT_EQ(s.getLength(), 1023);
    EXPECT_EQ(s.getCapacity(), 1024);

    FailedChecks capture;
    s = u"kept";
    const std::u16string tooLong(1024, u'y');
    EXPECT_EQ(s.format(u"%s", tooLong.c_str()), -1);
    EXPECT_EQ(s.format(u"%1020d", 5), 1020);
    EXPECT_EQ(s.format(u"%1024d", 5), -1);
    s = u"kept";
    int written = 0;
    EXPECT_EQ(s.format(u"ab%n", &written), -1);
    EXPECT_EQ(s.format(u"ab%"), -1);
    EXPECT_EQ(units(s), u"kept");
    EXPECT_EQ(capture.reports().size(), 4u);
}

TEST(ZelStringUCTest, StreamFormIsLengthAndLittleEndianUnits)
{
    StringText text;
    ZelStringUC s(u"A\u20AC");
    EXPECT_EQ(s.serialize(text, true), 8);
    EXPECT_EQ(text.output, std::string("\x02\x00\x00\x00" "A\x00\xAC\x20", 8));
    ZelStringUC none;
    EXPECT_EQ(none.serialize(text, true), 4);
    EXPECT_EQ(text.output.size(), 12u);

    text.input = text.output;
    ZelStringUC back(u"old text");
    EXPECT_EQ(back.serialize(text, false), 8);
    EXPECT_EQ(back, s);
    EXPECT_EQ(back.serialize(text, false), 4);
    EXPECT_EQ(back, u"");

    // A 40-character string read into a 32-unit buffer grows it to 64.
    StringText forty;
    ZelStringUC(std::u16string(40, u'q').c_str()).serialize(forty, true);
    forty.input = forty.output;
    ZelStringUC small(u"abc");
    ASSERT_EQ(small.getCapacity(), 32);
    EXPECT_EQ(small.serialize(forty, false), 84);
    EXPECT_EQ(small.getLength(), 40);
    EXPECT_EQ(small.getCapacity(), 64);
}

TEST(ZelStringUCTest, LongTextsRoundTripThroughTheStream)
{
    // Around and beyond the 4096 units read at a time.
    for (const std::size_t length : {4095u, 4096u, 4097u, 5000u, 8193u, 20000u}) {
        std::u16string text(length, u'a');
        for (std::size_t i = 0; i < length; ++i) {
            text[i] = static_cast<char16_t>(u'A' + i % 26 + (i % 7 == 0 ? 0x400 : 0));
        }
        StringText stream;
        ZelStringUC(text.c_str()).serialize(stream, true);
        stream.input = stream.output;
        ZelStringUC back(u"old");
        EXPECT_EQ(back.serialize(stream, false), static_cast<long>(2 * length + 4)) << length;
        EXPECT_EQ(units(back), text) << length;
        EXPECT_EQ(back.getLength(), static_cast<long>(length));
    }
}

TEST(ZelStringUCTest, DamagedStreamIsReported)
{
    FailedChecks capture;
    StringText cut(std::string("\x05\x00\x00\x00" "a\x00" "b\x00", 8));
    ZelStringUC s;
    EXPECT_EQ(s.serialize(cut, false), 8);
    EXPECT_EQ(units(s), u"ab");
    EXPECT_EQ(capture.reports().size(), 1u);

    // A huge length costs no more than the data that is there.
    StringText huge(std::string("\xFF\xFF\xFF\x0F" "z\x00", 6));
    EXPECT_EQ(s.serialize(huge, false), 6);
    EXPECT_EQ(units(s), u"z");
    EXPECT_LE(s.getCapacity(), 4096 + 32);

    StringText negative(std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(s.serialize(negative, false), 4);
    EXPECT_EQ(units(s), u"");
    EXPECT_EQ(capture.reports().size(), 3u);
}

TEST(ZelStringUCTest, BufferFormEndsWithAZeroUnit)
{
    unsigned char buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    EXPECT_EQ(ZelStringUC(u"AB").serialize(buffer, sizeof buffer, true), 6);
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 7),
              (std::vector<unsigned char>{0x41, 0, 0x42, 0, 0, 0, 0xEE}));
    EXPECT_EQ(ZelStringUC().serialize(buffer, sizeof buffer, true), 2);

    ZelStringUC back;
    const unsigned char stored[] = {0x41, 0, 0xAC, 0x20, 0, 0, 0x43, 0};
    EXPECT_EQ(back.serialize(const_cast<unsigned char*>(stored), sizeof stored, false), 6);
    EXPECT_EQ(units(back), u"A\u20AC");

    // Without a 0 unit the reading stops at the end of the buffer.
    const unsigned char open[] = {0x41, 0, 0x42, 0, 0x43};
    EXPECT_EQ(back.serialize(const_cast<unsigned char*>(open), sizeof open, false), 4);
    EXPECT_EQ(units(back), u"AB");

    FailedChecks capture;
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    EXPECT_EQ(ZelStringUC(u"ABC").serialize(buffer, 5, true), 4);
    EXPECT_EQ(buffer[4], 0xEE);
    EXPECT_FALSE(capture.reports().empty());
}
