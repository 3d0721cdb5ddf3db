/*
 * Feeds terminal input bytes to the decoder and checks the key records that come out. Finished
 * keys are appended to the caller's vector, while an unfinished sequence stays in the decoder
 * until more bytes or a flush arrive. The flush decides what the rest means: a lone ESC becomes a
 * key, a cut-off sequence is dropped.
 */
#include "Hw/ConsoleKeyDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Decodes the bytes as one read, then ends the read.
std::vector<OSH_ConsoleKey> decode(const std::string& bytes)
{
    ConsoleKeyDecoder decoder;
    std::vector<OSH_ConsoleKey> keys;
    decoder.feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), keys);
    decoder.flush(keys);
    return keys;
}

TEST(ConsoleKeyDecoderTest, SequencesAndCharactersGiveTheConsoleKeyCodes)
{
    // Kind 1 goes with Windows virtual-key codes, such as 38 for the up arrow, and kind 0 with
    // character codes. The bytes e2 82 ac carry the bits 2, 02 and 2c, which join to 0x20AC.
    const struct {
        const char* bytes;
        std::int32_t kind;
        std::uint16_t code;
    } cases[] = {
        {"\x1b[A", 1, 38},   {"\x1b[B", 1, 40},   {"\x1b[C", 1, 39},   {"\x1b[D", 1, 37},
        {"\x1bOA", 1, 38},   {"\x1b[H", 1, 36},   {"\x1b[F", 1, 35},   {"\x1b[1~", 1, 36},
        {"\x1b[4~", 1, 35},  {"\x1b[2~", 1, 45},  {"\x1b[3~", 1, 46},  {"\x1b[5~", 1, 33},
        {"\x1b[6~", 1, 34},  {"\x1bOP", 1, 112},  {"\x1bOS", 1, 115},  {"\x1b[15~", 1, 116},
        {"\x1b[17~", 1, 117}, {"\x1b[24~", 1, 123}, {"\x1b[1;5A", 1, 38}, {"\x1b", 0, 27},
        {"\x12", 0, 18},     {"\x11", 0, 17},     {"\x7f", 0, 8},      {"\r", 0, 13},
        {"\n", 0, 13},       {"a", 0, 'a'},       {"\xc3\xa4", 0, 0xE4}, {"\xe2\x82\xac", 0, 0x20AC},
    };
    for (const auto& c : cases) {
        const std::vector<OSH_ConsoleKey> keys = decode(c.bytes);
        // The message starts at the second byte, which keeps a leading ESC out of the printed
        // text.
        ASSERT_EQ(keys.size(), 1u) << c.bytes + 1;
        EXPECT_EQ(keys[0].kind, c.kind) << c.bytes + 1;
        EXPECT_EQ(keys[0].code, c.code) << c.bytes + 1;
        EXPECT_EQ(keys[0].released, 0);
    }
}

TEST(ConsoleKeyDecoderTest, MixedInputAndSequencesSplitAcrossReads)
{
    // The first of the two ESC bytes in a row is a key of its own, code 27, and the second opens
    // the sequence for code 40.
    const std::vector<OSH_ConsoleKey> keys = decode("x\x1b[Ay\x1b\x1b[B");
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0].code, 'x');
    EXPECT_EQ(keys[1].code, 38);
    EXPECT_EQ(keys[2].code, 'y');
    EXPECT_EQ(keys[3].code, 27);
    EXPECT_EQ(keys[3].kind, 0);
    EXPECT_EQ(keys[4].code, 40);

    ConsoleKeyDecoder decoder;
    std::vector<OSH_ConsoleKey> split;
    const unsigned char first[] = {0x1b, '['};
    const unsigned char second[] = {'5', '~'};
    decoder.feed(first, sizeof first, split);
    EXPECT_TRUE(split.empty());
    EXPECT_TRUE(decoder.isPending());
    decoder.feed(second, sizeof second, split);
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].code, 33);
    EXPECT_FALSE(decoder.isPending());
}

TEST(ConsoleKeyDecoderTest, UnknownAndUnfinishedSequencesAreDropped)
{
    EXPECT_TRUE(decode("\x1b[99~").empty());
    EXPECT_TRUE(decode("\x1b[Z").empty());
    EXPECT_TRUE(decode("\x1b[12").empty());
    // The overlong sequence must be swallowed up to its '~'; otherwise some of the digits would
    // show up as typed characters.
    EXPECT_TRUE(decode("\x1b[" + std::string(100, '1') + "~").empty());
    // The control byte 0x01 breaks the sequence off and is lost with it, but decoding goes on at
    // 'z'.
    const std::vector<OSH_ConsoleKey> afterBroken = decode("\x1b[1\x01z");
    ASSERT_EQ(afterBroken.size(), 1u);
    EXPECT_EQ(afterBroken[0].code, 'z');
    EXPECT_TRUE(decode("\xc3").empty());
    // 0xc3 needs a continuation byte and 'q' is not one, so the lead byte is dropped and 'q' still
    // counts.
    const std::vector<OSH_ConsoleKey> badUtf8 = decode("\xc3q");
    ASSERT_EQ(badUtf8.size(), 1u);
    EXPECT_EQ(badUtf8[0].code, 'q');
}

} // namespace
