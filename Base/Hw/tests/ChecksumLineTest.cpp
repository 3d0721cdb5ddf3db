/*
 * Seals small text files with checksum lines of two forms, then changes the files and checks which
 * of them the verifying calls still accept. The fixture writes a file through its temporary
 * directory, and the checksum calls reach it by the same bare name. Appending computes a value
 * over the lines before the seal, and verifying computes it again from the file. Line ends count
 * as CR LF in that value, whatever the file itself holds.
 */
#include "Hw/ChecksumLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Hw/file_shell.h"
#include "HwTest/FileSizeLimit.h"
#include "TempDirectory.h"
#include "ZelBasic/Crc32.h"

namespace {

class ChecksumLineTest : public ::testing::Test {
protected:
    // The file after sealing with form B.
    std::string sealB(const std::string& content)
    {
        dir.writeFile("CFG.TXT", content);
        EXPECT_TRUE(appendChecksumB("CFG.TXT"));
        return dir.readFile("CFG.TXT");
    }

    TempDirectory dir;
};

TEST_F(ChecksumLineTest, FormBSealIsTheStandardCrcOverCrLfLines)
{
    // The value is the common CRC-32 of "abc\r\nline two\r\n", as any tool gives it.
    EXPECT_EQ(sealB("abc\nline two\n"), "abc\nline two\nCHECKSUM                 428EFB0A\r\n");
    // Both files give 428EFB0A because a bare LF is counted as CR LF, while the bytes already in
    // the file stay as they were.
    EXPECT_EQ(sealB("abc\r\nline two\r\n"), "abc\r\nline two\r\nCHECKSUM                 428EFB0A\r\n");
}

TEST_F(ChecksumLineTest, EachFormAcceptsOnlyItsOwnSeal)
{
    sealB("x = 1\r\n");
    EXPECT_TRUE(verifyChecksumB("CFG.TXT"));
    EXPECT_FALSE(verifyChecksumA("CFG.TXT"));

    dir.writeFile("DB.TXT", "x = 1\r\n");
    ASSERT_TRUE(appendChecksumA("DB.TXT"));
    // The content "x = 1\r\n" is 7 characters long, so the seal has to begin at index 7, with
    // nothing in between.
    EXPECT_EQ(dir.readFile("DB.TXT").find(";CHECKSUM      =     "), 7u);
    EXPECT_TRUE(verifyChecksumA("DB.TXT"));
    EXPECT_FALSE(verifyChecksumB("DB.TXT"));
}

TEST_F(ChecksumLineTest, SecondPolynomialIsAccepted)
{
    Crc32 crc(CHECKSUM_A_SECOND_POLYNOMIAL);
    // The file below holds "a\n", yet the value is taken over the three bytes "a\r\n", the form in
    // which the line is counted.
    crc.update("a\r\n", 3);
    char line[64];
    std::snprintf(line, sizeof line, ";CHECKSUM      =     %X\r\n", static_cast<unsigned>(crc.getCrc()));
    dir.writeFile("DB.TXT", std::string("a\n") + line);
    EXPECT_TRUE(verifyChecksumA("DB.TXT"));
}

TEST_F(ChecksumLineTest, EditsBeforeTheChecksumLineAreFoundEditsAfterItAreNot)
{
    const std::string sealed = sealB("alpha\r\nbeta\r\n");
    std::string edited = sealed;
    // Index 2 is the 'p' of "alpha", well before the checksum line.
    edited[2] = 'X';
    dir.writeFile("CFG.TXT", edited);
    EXPECT_FALSE(verifyChecksumB("CFG.TXT"));
    dir.writeFile("CFG.TXT", sealed + "added later\r\n");
    EXPECT_TRUE(verifyChecksumB("CFG.TXT"));
}

TEST_F(ChecksumLineTest, LastLineWithoutLineEndIsEndedBeforeTheSeal)
{
    const std::string sealed = sealB("alpha\r\nomega");
    EXPECT_NE(sealed.find("omega\r\nCHECKSUM "), std::string::npos);
    EXPECT_TRUE(verifyChecksumB("CFG.TXT"));
    // A last line may end in a lone CR or a lone LF, or the file may be empty; sealing and
    // verifying must still agree on the counted bytes.
    for (const char* content : {"a=1\r\nb=2\r", "a=1\nb=2\n", "a=1\r", "\r", ""}) {
        sealB(content);
        EXPECT_TRUE(verifyChecksumB("CFG.TXT")) << content;
    }
}

TEST_F(ChecksumLineTest, UnsealedMissingAndMalformedFilesFail)
{
    // 123456789 has nine hex digits, one more than a 32-bit value can have.
    const struct {
        const char* content;
    } cases[] = {
        {"no checksum here\r\n"},
        {"a\r\nCHECKSUM\r\n"},
        {"a\r\nCHECKSUM XYZ\r\n"},
        {"a\r\nCHECKSUM 123456789\r\n"},
        {"a\r\nCHECKSUM -1\r\n"},
        {""},
    };
    for (const auto& c : cases) {
        dir.writeFile("BAD.TXT", c.content);
        EXPECT_FALSE(verifyChecksumA("BAD.TXT")) << c.content;
        EXPECT_FALSE(verifyChecksumB("BAD.TXT")) << c.content;
    }
    EXPECT_FALSE(verifyChecksumB("MISSING.TXT"));
    EXPECT_FALSE(appendChecksumB("MISSING.TXT"));
    // A failed append must not leave a new file behind.
    EXPECT_FALSE(dir.exists("MISSING.TXT"));
}

TEST_F(ChecksumLineTest, AppendThatFindsNoRoomIsADataDiskErrorAndLeavesTheFile)
{
    const std::string content = "BOOM_1 1 1\r\n";
    dir.writeFile("CFG.TXT", content);
    {
        // The limit equals the present file size, so not even one more byte fits.
        FileSizeLimit limit(content.size());
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(appendChecksumB("CFG.TXT"));
        EXPECT_EQ(FSH_getWriteError(), 1);
        EXPECT_EQ(dir.readFile("CFG.TXT"), content);
        limit.lift();
        EXPECT_TRUE(appendChecksumB("CFG.TXT"));
        EXPECT_EQ(FSH_getWriteError(), 0);
    }
    EXPECT_TRUE(verifyChecksumB("CFG.TXT"));
}

TEST_F(ChecksumLineTest, LineMentioningChecksumIsCoveredLikeAnyOther)
{
    const std::string sealed = sealB("; the CHECKSUM line follows\r\n");
    EXPECT_TRUE(verifyChecksumB("CFG.TXT"));
    std::string edited = sealed;
    // Index 1 is the space after the semicolon. Had this line been taken for the seal, the edit
    // would go unnoticed.
    edited[1] = '#';
    dir.writeFile("CFG.TXT", edited);
    EXPECT_FALSE(verifyChecksumB("CFG.TXT"));
}

} // namespace
