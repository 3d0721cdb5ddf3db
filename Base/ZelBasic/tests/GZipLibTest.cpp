/*
 * Runs GZipLib on real files in a temporary folder and checks its output, return values, write
 * results and failed-check reports. Generated bytes go to the plain file, compressFile turns that
 * into the packed one, and decompressFile writes the restored one for comparison. The failure
 * tests put a FailedChecks object in place just before the calls under test and read from it what
 * was reported. Where a report's line is compared, it tells which check fired.
 */
#include "ZelBasic/GZipLib.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"

namespace {

// Byte i is (7i + i/1000) mod 256, so byte 1 is 7 and byte 1000 is 7001 mod 256 = 89. The pattern
// shifts by one every 1000 bytes, and equal sizes give equal data. Size 0 gives an empty string.
std::string patterned(std::size_t size)
{
    std::string data;
    for (std::size_t i = 0; i < size; ++i) {
        data.push_back(static_cast<char>((i * 7 + i / 1000) & 0xFF));
    }
    return data;
}

// Asks the system's gunzip to test the file, as a judge independent of GZipLib. The path is put in
// single quotes for the shell and must not contain one itself. If gunzip cannot be run, the exit
// status is not 0 and the answer is false.
bool gunzipAccepts(const std::string& path)
{
    const std::string command = "gunzip -t '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

} // namespace

class GZipLibTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in order of declaration, and the paths
    // below call folder.file().
    TempFolder folder;
    GZipLib zip;
    std::string plain = folder.file("plain.bin");
    std::string packed = folder.file("plain.bin.gz");
    std::string restored = folder.file("restored.bin");
};

TEST_F(GZipLibTest, RoundTripsEmptyAndMultiBlockFilesAsStandardGzip)
{
    // Besides the empty file, three full blocks and 17 bytes make the copy loop run several times
    // and end on a partly filled block.
    for (std::size_t size : {std::size_t{0}, std::size_t{GZipLib::kBlockSize} * 3 + 17}) {
        const std::string data = patterned(size);
        TempFolder::writeFile(plain, data);
        ASSERT_TRUE(zip.compressFile(plain.c_str(), packed.c_str(), 6));
        const std::string gz = TempFolder::readFile(packed);
        ASSERT_GE(gz.size(), 2u);
        // 0x1F 0x8B are the two bytes that open every gzip stream.
        EXPECT_EQ(static_cast<unsigned char>(gz[0]), 0x1F);
        EXPECT_EQ(static_cast<unsigned char>(gz[1]), 0x8B);
        EXPECT_TRUE(gunzipAccepts(packed));
        ASSERT_TRUE(zip.decompressFile(packed.c_str(), restored.c_str()));
        EXPECT_EQ(TempFolder::readFile(restored), data);
    }
}

TEST_F(GZipLibTest, LevelsOutsideTheRangeAreClamped)
{
    const std::string data = patterned(100000);
    TempFolder::writeFile(plain, data);
    const struct {
        int given, used;
    } cases[] = {{0, 1}, {10, 9}};
    for (const auto& c : cases) {
        ASSERT_TRUE(zip.compressFile(plain.c_str(), packed.c_str(), c.given));
        // The second compression overwrites the same packed file, so the first result has to be
        // read before it. Equal bytes show that level 0 works as 1 and level 10 as 9.
        const std::string byGiven = TempFolder::readFile(packed);
        ASSERT_TRUE(zip.compressFile(plain.c_str(), packed.c_str(), c.used));
        EXPECT_EQ(byGiven, TempFolder::readFile(packed)) << "level " << c.given;
    }
}

TEST_F(GZipLibTest, MissingSourceReportsOnlyWhenDecompressing)
{
    FailedChecks capture;
    // The two directions differ for a missing source: compressing just returns false,
    // decompressing also makes one report.
    EXPECT_FALSE(zip.compressFile(folder.file("none").c_str(), packed.c_str(), 6));
    EXPECT_TRUE(capture.reports().empty());
    EXPECT_FALSE(zip.decompressFile(folder.file("none").c_str(), restored.c_str()));
    ASSERT_EQ(capture.reports().size(), 1u);
    EXPECT_EQ(capture.reports()[0].line, 101);
}

TEST_F(GZipLibTest, TheDestinationsWriteResultTellsAFullDisk)
{
    TempFolder::writeFile(plain, patterned(100000));
    ASSERT_TRUE(zip.compressFile(plain.c_str(), packed.c_str(), 6));
    EXPECT_EQ(zip.getWriteResult(), 0);
    ASSERT_TRUE(zip.decompressFile(packed.c_str(), restored.c_str()));
    EXPECT_EQ(zip.getWriteResult(), 0);

    FailedChecks capture;
    // On Linux /dev/full can be opened, but writing to it fails with ENOSPC. The failure thus
    // comes from the write and not from the open.
    EXPECT_FALSE(zip.compressFile(plain.c_str(), "/dev/full", 6));
    EXPECT_EQ(zip.getWriteResult(), ENOSPC);
    EXPECT_FALSE(zip.decompressFile(packed.c_str(), "/dev/full"));
    EXPECT_EQ(zip.getWriteResult(), ENOSPC);
    // A call that stops before it writes tells nothing.
    EXPECT_FALSE(zip.compressFile(folder.file("none").c_str(), packed.c_str(), 6));
    // The -1 also shows that the ENOSPC of the previous call is not carried over.
    EXPECT_EQ(zip.getWriteResult(), -1);
}

TEST_F(GZipLibTest, CorruptGzipDataFailsWithAReport)
{
    TempFolder::writeFile(plain, patterned(50000));
    ASSERT_TRUE(zip.compressFile(plain.c_str(), packed.c_str(), 6));
    std::string gz = TempFolder::readFile(packed);
    // Starts behind the 10-byte header, so the file is still recognised as gzip and the damage
    // lies in the compressed data.
    for (std::size_t i = 20; i < 200; ++i) {
        gz[i] = static_cast<char>(gz[i] ^ 0x5A);
    }
    TempFolder::writeFile(packed, gz);
    FailedChecks capture;
    EXPECT_FALSE(zip.decompressFile(packed.c_str(), restored.c_str()));
    EXPECT_FALSE(capture.reports().empty());
}

TEST_F(GZipLibTest, InputThatIsNoWholeGzipStreamFailsWithAReport)
{
    const std::string data = patterned(50000);
    TempFolder::writeFile(plain, data);
    ASSERT_TRUE(zip.compressFile(plain.c_str(), packed.c_str(), 6));
    const std::string gz = TempFolder::readFile(packed);
    std::string badCrc = gz;
    // A gzip stream ends in 8 bytes: the CRC-32 and then the data length, 4 bytes each with the
    // lowest first. Flipping one bit at size - 8 spoils just the checksum, and at size - 4 just
    // the length, while the data still unpacks.
    badCrc[gz.size() - 8] = static_cast<char>(badCrc[gz.size() - 8] ^ 1);
    std::string badLength = gz;
    badLength[gz.size() - 4] = static_cast<char>(badLength[gz.size() - 4] ^ 1);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"plain file", data},
        {"empty file", ""},
        {"text", "not packed at all\n"},
        {"cut in the data", gz.substr(0, gz.size() / 2)},
        {"cut in the trailer", gz.substr(0, gz.size() - 3)},
        {"header only", gz.substr(0, 10)},
        {"wrong checksum", badCrc},
        {"wrong length", badLength},
    };
    const std::string damaged = folder.file("damaged.gz");
    for (const auto& c : cases) {
        TempFolder::writeFile(damaged, c.bytes);
        // A new capture for each case, so a report from an earlier case cannot satisfy this one.
        FailedChecks capture;
        EXPECT_FALSE(zip.decompressFile(damaged.c_str(), restored.c_str())) << c.name;
        EXPECT_FALSE(capture.reports().empty()) << c.name;
    }
}

TEST_F(GZipLibTest, UnwritableDestinationFailsWithAReport)
{
    TempFolder::writeFile(plain, "x");
    // A valid packed file is needed so that the decompression below gets past its source and fails
    // at the destination.
    ASSERT_TRUE(zip.compressFile(plain.c_str(), packed.c_str(), 6));
    FailedChecks capture;
    EXPECT_FALSE(zip.compressFile(plain.c_str(), folder.file("no/such/dir.gz").c_str(), 6));
    EXPECT_FALSE(zip.decompressFile(packed.c_str(), folder.file("no/such/dir").c_str()));
    ASSERT_EQ(capture.reports().size(), 2u);
    EXPECT_EQ(capture.reports()[0].line, 58);
    EXPECT_EQ(capture.reports()[1].line, 107);
}
