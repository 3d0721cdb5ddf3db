// The byte layout of the binary archives: header, primitive widths, strings
// and collection counts, and the round trip of every primitive.
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/vector.hpp>
#include <gtest/gtest.h>

#include "ZelBasicTest/ArchiveBytes.h"
#include "ZelBasicTest/FailedChecks.h"

using archivetest::bytes;
using archivetest::header;
using archivetest::read;
using archivetest::write;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;

TEST(BinaryArchiveLayout, HeaderIsWrittenOnlyWithoutNoHeaderFlag)
{
    // The writers put nothing into the archive, so the output is the header or nothing. Bit 1
    // alone decides: flags 0 and 2 leave it clear and give the header, flags 1 and 3 set it and
    // give an empty string.
    EXPECT_EQ(header(), write([](IOutputArchive&) {}, 0));
    EXPECT_EQ(header(), write([](IOutputArchive&) {}, 2));
    EXPECT_EQ("", write([](IOutputArchive&) {}, 3));
    EXPECT_EQ("", write([](IOutputArchive&) {}, 1));
    // 36 is the sum of 4 length bytes, the 22 characters of the signature and the 10 bytes after
    // it.
    EXPECT_EQ(36u, header().size());
}

TEST(BinaryArchiveLayout, PrimitivesHaveFixedLittleEndianWidths)
{
    struct Case {
        const char* name;
        std::string expected;
        // A plain function pointer, so a writer in the table cannot capture anything; each one
        // builds its values itself.
        void (*writer)(IOutputArchive&);
    };
    // Lengths count characters, not bytes: the wstring of two characters has length 2 followed by
    // four bytes. A wide character takes two bytes in the archive whatever the size of wchar_t in
    // memory, and save_binary adds no length at all. The double 1.0 is 0x3FF0000000000000, so its
    // F0 3F come last.
    const Case cases[] = {
        {"bool", bytes({1, 0}), [](IOutputArchive& ar) { ar << true << false; }},
        {"char", bytes({0x41, 0xFF, 0x7F}),
         [](IOutputArchive& ar) { ar << 'A' << static_cast<signed char>(-1) << static_cast<unsigned char>(0x7F); }},
        {"short", bytes({0xFE, 0xFF, 0x34, 0x12}),
         [](IOutputArchive& ar) { ar << static_cast<short>(-2) << static_cast<unsigned short>(0x1234); }},
        {"protocol long", bytes({0xFE, 0xFF, 0xFF, 0xFF}), [](IOutputArchive& ar) { ar << std::int32_t(-2); }},
        {"unsigned long", bytes({0x78, 0x56, 0x34, 0x12}), [](IOutputArchive& ar) { ar << std::uint32_t(0x12345678); }},
        {"wchar_t", bytes({0xE9, 0x00}), [](IOutputArchive& ar) { ar << wchar_t(0x00E9); }},
        {"char16_t", bytes({0xAC, 0x20}), [](IOutputArchive& ar) { ar << char16_t(0x20AC); }},
        {"int64", bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         [](IOutputArchive& ar) { ar << std::int64_t(-2); }},
        {"uint64", bytes({8, 7, 6, 5, 4, 3, 2, 1}), [](IOutputArchive& ar) { ar << std::uint64_t(0x0102030405060708ull); }},
        {"long long", bytes({1, 0, 0, 0, 0, 0, 0, 0}), [](IOutputArchive& ar) { ar << 1ll; }},
        {"float", bytes({0x00, 0x00, 0x80, 0x3F}), [](IOutputArchive& ar) { ar << 1.0f; }},
        {"double", bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), [](IOutputArchive& ar) { ar << 1.0; }},
        {"string", bytes({3, 0, 0, 0, 0x61, 0x62, 0x63}), [](IOutputArchive& ar) { ar << std::string("abc"); }},
        {"empty string", bytes({0, 0, 0, 0}), [](IOutputArchive& ar) { ar << std::string(); }},
        {"wstring", bytes({2, 0, 0, 0, 0xE9, 0, 0x41, 0}), [](IOutputArchive& ar) { ar << std::wstring(L"\u00E9A"); }},
        {"u16string", bytes({1, 0, 0, 0, 0xAC, 0x20}), [](IOutputArchive& ar) { ar << std::u16string(u"\u20AC"); }},
        {"binary", bytes({9, 8}), [](IOutputArchive& ar) { const char raw[] = {9, 8}; ar.save_binary(raw, 2); }},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining cases run after a mismatch, and the name tells which row
        // failed.
        EXPECT_EQ(c.expected, write(c.writer)) << c.name;
    }
}

TEST(BinaryArchiveLayout, CollectionCountsAndItemVersionsAreFourBytes)
{
    const std::vector<std::int32_t> values{5, -1};
    const std::string data = write([&](IOutputArchive& ar) { ar << values; });
    // count 2, item version 0, then the items.
    EXPECT_EQ(bytes({2, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), data);

    std::vector<std::int32_t> loaded;
    read(data, [&](IInputArchive& ar) { ar >> loaded; });
    EXPECT_EQ(values, loaded);
}

TEST(BinaryArchiveLayout, EveryPrimitiveRoundTrips)
{
    const std::string data = write(
        [](IOutputArchive& ar) {
            // The values are picked to expose a wrong width or sign: 200 and 60000 do not fit the
            // signed types of their size, 0xFFFF is the largest wchar_t that two bytes can hold,
            // and the lone surrogate 0xD800 shows that a char16_t passes as a bare code unit.
            ar << true << 'x' << static_cast<signed char>(-5) << static_cast<unsigned char>(200)
               << static_cast<short>(-300) << static_cast<unsigned short>(60000) << wchar_t(0xFFFF)
               << char16_t(0xD800) << std::numeric_limits<std::int32_t>::min()
               << std::numeric_limits<std::uint32_t>::max() << std::numeric_limits<std::int64_t>::min()
               << std::numeric_limits<std::uint64_t>::max() << -1ll << 2ull << 1.5f << -2.25
               << std::string("text") << std::wstring(L"wide") << std::u16string(u"utf16");
        },
        0);
    read(
        data,
        [](IInputArchive& ar) {
            // Each variable starts with a value other than the one written, so a read that leaves
            // its target untouched fails the comparison.
            bool b = false;
            char c = 0;
            signed char sc = 0;
            unsigned char uc = 0;
            short s = 0;
            unsigned short us = 0;
            wchar_t w = 0;
            char16_t u = 0;
            std::int32_t i = 0;
            std::uint32_t ui = 0;
            std::int64_t l = 0;
            std::uint64_t ul = 0;
            long long ll = 0;
            unsigned long long ull = 0;
            float f = 0;
            double d = 0;
            std::string str;
            std::wstring wstr;
            std::u16string ustr;
            // The bytes carry no type or name for a primitive, so the order and types here must
            // match the writer's exactly; one wrong width would shift every value behind it.
            ar >> b >> c >> sc >> uc >> s >> us >> w >> u >> i >> ui >> l >> ul >> ll >> ull >> f >> d >> str >> wstr
                >> ustr;
            EXPECT_TRUE(b);
            EXPECT_EQ('x', c);
            EXPECT_EQ(-5, sc);
            EXPECT_EQ(200, uc);
            EXPECT_EQ(-300, s);
            EXPECT_EQ(60000, us);
            EXPECT_EQ(wchar_t(0xFFFF), w);
            EXPECT_EQ(char16_t(0xD800), u);
            EXPECT_EQ(std::numeric_limits<std::int32_t>::min(), i);
            EXPECT_EQ(std::numeric_limits<std::uint32_t>::max(), ui);
            EXPECT_EQ(std::numeric_limits<std::int64_t>::min(), l);
            EXPECT_EQ(std::numeric_limits<std::uint64_t>::max(), ul);
            EXPECT_EQ(-1, ll);
            EXPECT_EQ(2u, ull);
            // 1.5 and -2.25 have exact binary forms, so plain equality holds after the round trip.
            EXPECT_EQ(1.5f, f);
            EXPECT_EQ(-2.25, d);
            EXPECT_EQ("text", str);
            EXPECT_EQ(L"wide", wstr);
            EXPECT_EQ(u"utf16", ustr);
        },
        0);
}

TEST(BinaryArchiveLayout, WideCharacterBeyondSixteenBitsIsRefused)
{
    // 0x1F600 needs 17 bits. Where wchar_t has 32 bits it arrives whole, and cutting it to two
    // bytes would silently store 0xF600, hence the exception.
    EXPECT_THROW(write([](IOutputArchive& ar) { ar << wchar_t(0x1F600); }), boost::archive::archive_exception);
    // With a 32-bit wchar_t this literal is a single character, so the string path has to make the
    // same range check as the single character above.
    EXPECT_THROW(write([](IOutputArchive& ar) { ar << std::wstring(L"\U0001F600"); }),
                 boost::archive::archive_exception);
}

TEST(BinaryArchiveLayout, ReportsFlagsAndLibraryVersion)
{
    std::ostringstream out;
    zel::serialization::BinaryOutputArchive oa(out, 3);
    EXPECT_EQ(3u, oa.get_flags());
    // Flags 3 write no header, so the version has to be known without one; 10 is also what the
    // header carries at offset 26.
    EXPECT_EQ(boost::serialization::library_version_type(10), oa.get_library_version());

    // An empty stream is enough here, because an input archive with the no-header flag must open
    // without reading a header.
    std::istringstream in("");
    zel::serialization::BinaryInputArchive ia(in, 3);
    EXPECT_EQ(3u, ia.get_flags());
    EXPECT_EQ(boost::serialization::library_version_type(10), ia.get_library_version());
}

TEST(BinaryArchiveLayout, OutputStreamThatRefusesBytesIsAnError)
{
    char storage[2];
    // A stream buffer whose put area is the two bytes of storage. It does not override overflow,
    // and the default one reports failure, so the third byte is refused. storage is declared first
    // and therefore outlives the buffer.
    struct FixedBuffer : std::streambuf {
        FixedBuffer(char* begin, std::size_t size) { setp(begin, begin + size); }
    } buffer(storage, sizeof(storage));
    std::ostream stream(&buffer);
    zel::serialization::BinaryOutputArchive ar(stream, 3);
    IOutputArchive& iar = ar;
    // The short fills both bytes exactly and must still succeed; an exception here would end the
    // test as a failure. The int32 after it finds no room left.
    iar << static_cast<short>(1);
    EXPECT_EQ(boost::archive::archive_exception::output_stream_error,
              archivetest::archiveFailure([&] { iar << std::int32_t(1); }).code);
}

TEST(BinaryArchiveLayout, LostFinalFlushIsReported)
{
    // On Linux this device opens normally but fails each write for lack of space. The 104 bytes of
    // the string, 4 for the length and 100 characters, fit in the file stream's buffer, so the
    // failure appears at the flush and not at the insertion.
    std::ofstream full("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.is_open());
    // Must be created before the inner scope, because the report it collects arises when that
    // scope ends and destroys the archive.
    FailedChecks checks;
    {
        zel::serialization::BinaryOutputArchive ar(full, 3);
        static_cast<IOutputArchive&>(ar) << std::string(100, 'x');
    }
    EXPECT_FALSE(checks.reports().empty());
}
