// Tests of ZelString.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "CorePrintCapture.h"
#include "MemoryText.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

namespace {

using texttest::MemoryText;

using ZelStringTest = coretest::CaptureFixture;

} // namespace

TEST_F(ZelStringTest, CapacityRule)
{
    ZelString s31(std::string(31, 'a').c_str());
    EXPECT_EQ(s31.getCapacity(), 32);
    ZelString s32(std::string(32, 'a').c_str());
    EXPECT_EQ(s32.getCapacity(), 64);
    EXPECT_EQ(s31.appendChar('b'), 32);
    EXPECT_EQ(s31.getCapacity(), 64);
    EXPECT_EQ(s31.getLength(), 32);
    ZelString e("");
    EXPECT_EQ(e.getCapacity(), 32);
}

TEST_F(ZelStringTest, EmptyFormsCompareEqual)
{
    ZelString fromNull(static_cast<const char*>(nullptr));
    ZelString def;
    ZelString cleared("abc");
    cleared.clear();
    EXPECT_FALSE(fromNull.hasBuffer());
    EXPECT_EQ(fromNull.getCapacity(), 0);
    EXPECT_TRUE(cleared.hasBuffer());
    EXPECT_TRUE(fromNull == def);
    EXPECT_TRUE(def == cleared);
    EXPECT_TRUE(fromNull == "");
    EXPECT_STREQ(static_cast<const char*>(fromNull), "");
    EXPECT_STREQ(static_cast<const char*>(def), "");
    EXPECT_STREQ(static_cast<const char*>(cleared), "");
    EXPECT_EQ(def.getLength(), 0);
    EXPECT_FALSE(def < fromNull);
}

TEST_F(ZelStringTest, ConstructFromLongAndCopy)
{
    ZelString n(-123456L);
    EXPECT_STREQ(n, "-123456");
    ZelString copy(n);
    EXPECT_STREQ(copy, "-123456");
    EXPECT_EQ(copy.getCapacity(), n.getCapacity());
    ZelString emptyCopy{ZelString()};
    EXPECT_FALSE(emptyCopy.hasBuffer());
}

TEST_F(ZelStringTest, AssignmentRules)
{
    ZelString s("short");
    long cap = s.getCapacity();
    s = "tiny";
    EXPECT_EQ(s.getCapacity(), cap);
    EXPECT_STREQ(s, "tiny");
    s = std::string(40, 'x').c_str();
    EXPECT_EQ(s.getCapacity(), 64);
    ZelString t;
    t = s;
    EXPECT_STREQ(t, s);
    EXPECT_EQ(t.getCapacity(), 64);
    ZelString none;
    t = none;
    EXPECT_STREQ(t, "");
    EXPECT_TRUE(t.hasBuffer());
    ZelString u;
    u = none;
    EXPECT_FALSE(u.hasBuffer());
    ZelString& alias = t;
    t = alias;
    EXPECT_STREQ(t, "");
}

TEST_F(ZelStringTest, SetLength)
{
    ZelString s("abc");
    s.setLength(5);
    EXPECT_EQ(s.getLength(), 0);  // strlen of five NULs
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(static_cast<const char*>(s)[i], '\0');
    }
}

TEST_F(ZelStringTest, Concatenation)
{
    ZelString a("abc");
    ZelString b("def");
    ZelString none;
    EXPECT_STREQ(a + b, "abcdef");
    EXPECT_STREQ(none + b, "def");
    EXPECT_STREQ(a + none, "abc");
    EXPECT_EQ((a + b).getCapacity(), 32);
    ZelString c("x");
    c += b;
    EXPECT_STREQ(c, "xdef");
    c += none;
    EXPECT_STREQ(c, "xdef");
    c += c;
    EXPECT_STREQ(c, "xdefxdef");
    c.append("!");
    c.append("");
    c.append(static_cast<const char*>(nullptr));
    EXPECT_STREQ(c, "xdefxdef!");
    ZelString big(std::string(30, 'q').c_str());
    big += ZelString("1234");
    EXPECT_EQ(big.getLength(), 34);
    EXPECT_EQ(big.getCapacity(), 64);
    ZelString grow;
    grow += ZelString("z");
    EXPECT_STREQ(grow, "z");
}

TEST_F(ZelStringTest, Insert)
{
    ZelString s("abef");
    s.insert(2, ZelString("cd"));
    EXPECT_STREQ(s, "abcdef");
    s.insert(-5, ZelString(">"));
    EXPECT_STREQ(s, ">abcdef");
    s.insert(100, ZelString("<"));
    EXPECT_STREQ(s, ">abcdef<");
    ZelString none;
    none.insert(3, ZelString("new"));
    EXPECT_STREQ(none, "new");
    ZelString big(std::string(31, 'a').c_str());
    big.insert(1, ZelString("XY"));
    EXPECT_EQ(big.getLength(), 33);
    EXPECT_EQ(big.getCapacity(), 64);
    EXPECT_EQ(std::string(big).substr(0, 4), "aXYa");
    ZelString self("ab");
    self.insert(1, self);
    EXPECT_STREQ(self, "aabb");
}

TEST_F(ZelStringTest, MidLeftRight)
{
    ZelString s("abcdef");
    EXPECT_STREQ(s.mid(-3, 2), s.mid(0, 2));
    EXPECT_STREQ(s.mid(2, 100), "cdef");
    EXPECT_STREQ(s.mid(7, 1), "");
    EXPECT_FALSE(s.mid(7, 1).hasBuffer());
    EXPECT_FALSE(s.mid(2, 0).hasBuffer());
    EXPECT_STREQ(s.left(2), "ab");
    EXPECT_STREQ(s.left(100), "abcdef");
    EXPECT_FALSE(s.left(0).hasBuffer());
    EXPECT_STREQ(s.right(2), "ef");
    EXPECT_STREQ(s.right(-1), "");
    EXPECT_EQ(capture.assertCount(), 0);
}

TEST_F(ZelStringTest, Erase)
{
    ZelString s("abcdef");
    s.erase(1, 2);
    EXPECT_STREQ(s, "adef");
    ZelString t("abc");
    t.erase(2, 10);
    EXPECT_STREQ(t, "abc");
    EXPECT_EQ(capture.assertCount(), 1);
    EXPECT_NE(capture.text().find("ASSERT: ZelString.cpp, line: "), std::string::npos);
    t.erase(-1, 1);
    ZelString none;
    none.erase(0, 0);
    EXPECT_EQ(capture.assertCount(), 3);
}

TEST_F(ZelStringTest, HugeCountsAreRangeCheckedWithoutOverflow)
{
    const long huge = std::numeric_limits<long>::max();
    const struct {
        long pos;
        long count;
    } refused[] = {{2, huge}, {1, huge - 1}, {huge, 1}, {huge, huge}};
    for (const auto& c : refused) {
        capture.clear();
        ZelString s("abcdef");
        s.erase(c.pos, c.count);
        EXPECT_STREQ(s, "abcdef") << c.pos << " " << c.count;
        EXPECT_EQ(s.getLength(), 6);
        EXPECT_EQ(capture.assertCount(), 1) << c.pos << " " << c.count;
    }

    const struct {
        long start;
        long count;
        const char* expected;
    } slices[] = {{2, huge, "cdef"}, {0, huge, "abcdef"}, {-5, huge, "abcdef"},
                  {6, huge, ""},     {huge, 1, ""},       {huge, huge, ""}};
    capture.clear();
    const ZelString s("abcdef");
    for (const auto& c : slices) {
        EXPECT_STREQ(s.mid(c.start, c.count), c.expected) << c.start << " " << c.count;
    }
    EXPECT_EQ(capture.assertCount(), 0);
}

TEST_F(ZelStringTest, Trim)
{
    ZelString s("  xx abc  ");
    s.trimLeft(" x");
    EXPECT_STREQ(s, "abc  ");
    s.trimRight(" ");
    EXPECT_STREQ(s, "abc");
    ZelString all("    ");
    all.trimRight(" ");
    EXPECT_STREQ(all, "");
    ZelString all2("    ");
    all2.trimLeft(" ");
    EXPECT_STREQ(all2, "");
}

TEST_F(ZelStringTest, Replace)
{
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {{"a\\b\\c", "\\", "/", "a/b/c"}, {"aXbX", "X", "XX", "aXXbXX"}, {"abab", "ab", "", ""},
                 {"abc", "", "x", "abc"}};
    for (const auto& c : cases) {
        ZelString s(c.text);
        s.replace(ZelString(c.from), ZelString(c.to));
        EXPECT_STREQ(s, c.expected) << c.text << " " << c.from << " " << c.to;
    }
    ZelString u("a.b.c");
    u.replace('.', '-');
    EXPECT_STREQ(u, "a-b-c");
}

TEST_F(ZelStringTest, FindAndFindChar)
{
    ZelString s("abcabc");
    long i = -1;
    EXPECT_TRUE(s.findChar('b', 0, i));
    EXPECT_EQ(i, 1);
    EXPECT_TRUE(s.findChar('b', 2, i));
    EXPECT_EQ(i, 4);
    EXPECT_TRUE(s.findChar('a', 0, i, true));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(s.findChar('a', 4, i, true));
    EXPECT_FALSE(s.findChar('a', 6, i));
    EXPECT_FALSE(s.findChar('a', -1, i));
    EXPECT_TRUE(s.find("ca", 0, i));
    EXPECT_EQ(i, 2);
    EXPECT_TRUE(s.find(ZelString("bc"), 2, i));
    EXPECT_EQ(i, 4);
    EXPECT_FALSE(s.find("zz", 0, i));
    EXPECT_FALSE(s.find(static_cast<const char*>(nullptr), 0, i));
    EXPECT_FALSE(s.find("a", 6, i));
    ZelString none;
    EXPECT_FALSE(none.find("a", 0, i));
}

TEST_F(ZelStringTest, IndexOperator)
{
    ZelString s("abc");
    EXPECT_EQ(s[0], 'a');
    EXPECT_EQ(s[2L], 'c');
    s[1] = 'X';
    EXPECT_STREQ(s, "aXc");
    EXPECT_EQ(capture.assertCount(), 0);
    EXPECT_EQ(s[3], '\0');
    EXPECT_EQ(capture.assertCount(), 1);
    char& bad = s[-1];
    bad = 'Q';
    EXPECT_EQ(s[static_cast<std::size_t>(99)], '\0');
    const ZelString& cs = s;
    EXPECT_EQ(cs[10], '\0');
    EXPECT_EQ(capture.assertCount(), 4);
}

TEST_F(ZelStringTest, AsciiAndCase)
{
    ZelString s("Hello World");
    EXPECT_TRUE(s.isAscii());
    s.toUpper();
    EXPECT_STREQ(s, "HELLO WORLD");
    s.toLower();
    EXPECT_STREQ(s, "hello world");
    ZelString u("\xc3\xa5");
    EXPECT_FALSE(u.isAscii());
    EXPECT_TRUE(ZelString().isAscii());
}

TEST_F(ZelStringTest, FormatLimits)
{
    ZelString s("old");
    std::string t1023(1023, 'y');
    EXPECT_EQ(s.format("%s", t1023.c_str()), 1023);
    EXPECT_EQ(s.getLength(), 1023);
    EXPECT_EQ(s.getCapacity(), 1024);
    EXPECT_EQ(capture.assertCount(), 0);
    ZelString k("keep");
    std::string t1024(1024, 'y');
    EXPECT_EQ(k.format("%s", t1024.c_str()), -1);
    EXPECT_STREQ(k, "keep");
    EXPECT_EQ(capture.assertCount(), 1);
    ZelString f;
    f.format("%d-%s-%.2f", 7, "x", 1.5);
    EXPECT_STREQ(f, "7-x-1.50");
}

TEST_F(ZelStringTest, FormatIsSafeBetweenThreads)
{
    // Each thread formats its own text of many conversions over and over;
    // with a shared scratch buffer the texts would garble each other.
    constexpr int kThreads = 8;
    std::atomic<int> bad{0};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &bad, &ready] {
            const int digit = t;
            std::string expected;
            for (int k = 0; k < 100; ++k) {
                expected += std::to_string(digit * 1111111111LL / 1000) + ",";
            }
            const long long n = digit * 1111111111LL / 1000;
            ++ready;
            while (ready.load() < kThreads) {
            }
            for (int i = 0; i < 1500; ++i) {
                ZelString s;
                s.format("%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,"
                         "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,"
                         "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,"
                         "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,"
                         "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,"
                         "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,"
                         "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,"
                         "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,"
                         "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,"
                         "%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,",
                         n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n,
                         n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n,
                         n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n,
                         n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n,
                         n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n);
                if (expected != static_cast<const char*>(s)) {
                    ++bad;
                }
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(bad.load(), 0);
}

TEST_F(ZelStringTest, DecimalAndHex)
{
    EXPECT_TRUE(ZelString("  -5").isDecimal());
    EXPECT_TRUE(ZelString("+1").isDecimal());
    EXPECT_FALSE(ZelString("\t5").isDecimal());
    EXPECT_FALSE(ZelString("- 5").isDecimal());
    EXPECT_TRUE(ZelString(" fF").isHex());
    EXPECT_FALSE(ZelString("-f").isHex());
    EXPECT_FALSE(ZelString().isDecimal());
}

TEST_F(ZelStringTest, ToLongAndFriends)
{
    long v = 0;
    EXPECT_TRUE(ZelString(" 1f").toLong(&v, 16));
    EXPECT_EQ(v, 31);
    EXPECT_FALSE(ZelString("-1f").toLong(&v, 16));
    EXPECT_FALSE(ZelString("12").toLong(&v, 3));
    EXPECT_TRUE(ZelString(" +42").toLong(&v, 10));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(ZelString("12abc").toLong(&v, 10));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(ZelString("0x1F").toLong(&v, 0));
    EXPECT_EQ(v, 31);
    EXPECT_TRUE(ZelString("101").toLong(&v, 2));
    EXPECT_EQ(v, 5);
    EXPECT_FALSE(ZelString("abc").toLong(&v, 10));
    int i = 0;
    EXPECT_TRUE(ZelString("-7").toInt(&i));
    EXPECT_EQ(i, -7);
    unsigned long ul = 0;
    EXPECT_TRUE(ZelString("4000000000").toULong(&ul));
    EXPECT_EQ(ul, 4000000000ul);
    unsigned int ui = 0;
    EXPECT_TRUE(ZelString("ff").toUInt(&ui, 16));
    EXPECT_EQ(ui, 255u);
}

TEST_F(ZelStringTest, NumbersThatDoNotFitAreRefused)
{
    struct Case {
        const char* text;
        int base;
    };
    for (const Case& c : {Case{"4294967297", 10}, Case{"2147483648", 10}, Case{"-2147483649", 10},
                          Case{"-88888888888888888888", 10}, Case{"100000000", 16}, Case{"0x80000000", 0}}) {
        int i = 5;
        EXPECT_FALSE(ZelString(c.text).toInt(&i, c.base)) << c.text;
        EXPECT_EQ(i, 5) << c.text;
    }
    int i = 0;
    EXPECT_TRUE(ZelString("2147483647").toInt(&i));
    EXPECT_EQ(i, 2147483647);
    EXPECT_TRUE(ZelString("-2147483648").toInt(&i));
    EXPECT_EQ(i, -2147483647 - 1);

    long l = 5;
    EXPECT_FALSE(ZelString("-88888888888888888888").toLong(&l));
    EXPECT_FALSE(ZelString("99999999999999999999").toLong(&l));
    EXPECT_EQ(l, 5);
    unsigned long ul = 5;
    EXPECT_FALSE(ZelString("99999999999999999999").toULong(&ul));
    EXPECT_EQ(ul, 5u);

    unsigned int ui = 5;
    EXPECT_FALSE(ZelString("4294967296").toUInt(&ui));
    EXPECT_FALSE(ZelString("-4294967296").toUInt(&ui));
    EXPECT_EQ(ui, 5u);
    EXPECT_TRUE(ZelString("4294967295").toUInt(&ui));
    EXPECT_EQ(ui, 4294967295u);
    EXPECT_TRUE(ZelString("-1").toUInt(&ui));
    EXPECT_EQ(ui, 4294967295u);
}

TEST_F(ZelStringTest, FloatRecognition)
{
    for (const char* yes : {"1.", ".5", "1e5", "-2.5E-3", " 3", "+4.0d2", "12x"}) {
        EXPECT_TRUE(ZelString(yes).isFloat()) << yes;
    }
    for (const char* no : {".", "+", "1e", "abc", "", "1e+", "-.e1"}) {
        EXPECT_FALSE(ZelString(no).isFloat()) << no;
    }
    double d = 0;
    EXPECT_TRUE(ZelString("-2.5E-3").toDouble(&d));
    EXPECT_DOUBLE_EQ(d, -0.0025);
    EXPECT_FALSE(ZelString("x").toDouble(&d));
}

TEST_F(ZelStringTest, ComparisonIsUnsignedBytewise)
{
    EXPECT_TRUE(ZelString("abc") < ZelString("abd"));
    EXPECT_TRUE(ZelString("ab") < ZelString("abc"));
    EXPECT_TRUE(ZelString("z") < ZelString("\xe0"));
    EXPECT_FALSE(ZelString("abc") < ZelString("abc"));
    EXPECT_TRUE(ZelString("a") != ZelString("b"));
    EXPECT_TRUE(ZelString() < ZelString("a"));
}

TEST_F(ZelStringTest, StreamRoundTrip)
{
    MemoryText text;
    ZelString s("hello");
    EXPECT_EQ(s.serialize(text, true), 9);
    ASSERT_EQ(text.bytes.size(), 9u);
    EXPECT_EQ(text.bytes[0], 5);
    EXPECT_EQ(text.bytes[1], 0);
    EXPECT_EQ(text.bytes[4], 'h');
    ZelString none;
    EXPECT_EQ(none.serialize(text, true), 4);
    ZelString back("previous text");
    EXPECT_EQ(back.serialize(text, false), 9);
    EXPECT_TRUE(back == s);
    ZelString back2("x");
    EXPECT_EQ(back2.serialize(text, false), 4);
    EXPECT_STREQ(back2, "");
    // A failed read of the length gives the empty text.
    ZelString back3("y");
    EXPECT_EQ(back3.serialize(text, false), 4);
    EXPECT_STREQ(back3, "");
}

TEST_F(ZelStringTest, StreamLoadCostsNoMoreThanTheStreamHolds)
{
    // Length field, then what follows it; the answer counts the bytes taken.
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        long used;
        const char* text;
    } cases[] = {
        {"cut short", {5, 0, 0, 0, 'a', 'b'}, 6, "ab"},
        {"huge length", {0, 0, 0, 0x40, 'z'}, 5, "z"},
        {"largest length", {0xFF, 0xFF, 0xFF, 0x7F, 'y', 'x'}, 6, "yx"},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 'q'}, 4, ""},
        {"NUL inside", {5, 0, 0, 0, 'a', 0, 'b', 'c', 'd', 'e'}, 9, "a"},
    };
    for (const auto& c : cases) {
        for (const bool presized : {false, true}) {
            MemoryText text;
            text.bytes = c.bytes;
            ZelString s;
            if (presized) {
                s = "some text held before";
            }
            EXPECT_EQ(s.serialize(text, false), c.used) << c.name;
            EXPECT_STREQ(s, c.text) << c.name;
            EXPECT_LE(s.getCapacity(), 64) << c.name;
            EXPECT_EQ(text.position, static_cast<std::int32_t>(c.used)) << c.name;
        }
    }
    EXPECT_EQ(capture.assertCount(), 0);
}

TEST_F(ZelStringTest, LongStreamTextsLoadWhole)
{
    // Around the size read at a time, into strings with and without room.
    for (const std::size_t length : {4095u, 4096u, 4097u, 10000u}) {
        std::string expected(length, ' ');
        for (std::size_t i = 0; i < length; ++i) {
            expected[i] = static_cast<char>('a' + i % 26);
        }
        MemoryText text;
        ZelString(expected.c_str()).serialize(text, true);
        for (const long room : {0L, 20000L}) {
            text.position = 0;
            ZelString back;
            back.setLength(room);
            EXPECT_EQ(back.serialize(text, false), static_cast<long>(length + 4)) << length;
            EXPECT_EQ(std::string(back.c_str()), expected) << length;
            EXPECT_EQ(back.getCapacity(), room > 0 ? ZelString::capacityFor(room) : ZelString::capacityFor(length));
        }
    }
}

TEST_F(ZelStringTest, BufferForm)
{
    unsigned char buffer[8];
    ZelString s("abc");
    EXPECT_EQ(s.serialize(buffer, 8, true), 4);
    EXPECT_EQ(std::memcmp(buffer, "abc", 4), 0);
    EXPECT_EQ(s.serialize(buffer, 0, true), 0);
    EXPECT_EQ(capture.assertCount(), 1);
    EXPECT_EQ(s.serialize(buffer, 3, true), 1);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(capture.assertCount(), 2);
    ZelString none;
    EXPECT_EQ(none.serialize(buffer, 8, true), 1);

    unsigned char in[5] = {'w', 'x', 'y', 'z', 'q'};
    ZelString r;
    EXPECT_EQ(r.serialize(in, 5, false), 5);
    EXPECT_STREQ(r, "wxyz");
    unsigned char in2[5] = {'a', 0, 'c', 0, 0};
    EXPECT_EQ(r.serialize(in2, 5, false), 2);
    EXPECT_STREQ(r, "a");
    EXPECT_EQ(r.serialize(in2, 0, false), 1);
    EXPECT_STREQ(r, "a");
    EXPECT_EQ(capture.assertCount(), 3);
}
