#include "Base/DualFileHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "Base/MailDataExtract.h"
#include "LogTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/StorageMail.h"
#include "ZelGeneral/mail/StringMail.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using logtest::ramFileText;

class DualFileHandlerTest : public ::testing::Test {
protected:
    DualFileHandlerTest() { clean(); }
    ~DualFileHandlerTest() override { clean(); }
    static void clean()
    {
        logtest::removeRamFiles({"AUTLOG_1.TXT", "AUTLOG_2.TXT", "LONGLOG1.TXT", "LONGLOG2.TXT", "MERGED.TXT"});
    }
    static std::string header(const std::string& title)
    {
        return logtest::titleLine(title) + logtest::serialLine() + "!!Created: 2026-03-07 05:09:11\r\n" +
               logtest::versionLine() + logtest::closingLine();
    }

    ManualLocalClock clock{2026, 3, 7, 5, 9, 11};
};

TEST_F(DualFileHandlerTest, InitCreatesBothFilesWithTheirHeader)
{
    DualFileTransmitter log("AutLog_", "App no. 1 Auto Log", 500000, &clock);
    EXPECT_EQ(250000, log.getMaximumSize());
    EXPECT_EQ(1, log.getCurrentFile());
    EXPECT_EQ(header("App no. 1 Auto Log"), ramFileText("AUTLOG_1.TXT"));
    EXPECT_EQ(header("App no. 1 Auto Log"), ramFileText("AUTLOG_2.TXT"));

    DualFileTransmitter longName("LongLogName", "T", 1000, &clock);
    EXPECT_STREQ("LongLog1.txt", longName.getFileName(1).c_str());
    EXPECT_FALSE(ramFileText("LONGLOG2.TXT").empty());
}

TEST_F(DualFileHandlerTest, TextsAlternateBetweenTheFilesAtHalfTheSize)
{
    DualFileTransmitter log("AutLog_", "T", 500000, &clock);
    const std::string line(999, 'a');
    ASSERT_TRUE(log.openForAppend());
    const long headerSize = log.getCurrentSize();
    long written = headerSize;
    int lines = 0;
    while (written + 999 <= 250000) {
        log.write(ZelString(line.c_str()), false);
        written += 999;
        ++lines;
    }
    EXPECT_EQ(1, log.getCurrentFile());
    const std::string last(999, 'b');
    log.write(ZelString(last.c_str()), false);
    EXPECT_EQ(2, log.getCurrentFile());
    log.close();

    const std::string first = ramFileText("AUTLOG_1.TXT");
    EXPECT_EQ(static_cast<std::size_t>(headerSize + lines * 1001), first.size());
    EXPECT_EQ(header("T") + last + "\r\n", ramFileText("AUTLOG_2.TXT"));

    // A new start goes on in the file that is not full.
    DualFileTransmitter again("AutLog_", "T", 500000, &clock);
    EXPECT_EQ(2, again.getCurrentFile());
}

TEST_F(DualFileHandlerTest, BothFilesFullAtStartRestartFileOne)
{
    {
        DualFileTransmitter log("AutLog_", "T", 2000, &clock);
        log.openForAppend();
        for (int i = 0; i < 4; ++i) {
            log.write(ZelString(std::string(300, 'x').c_str()), false);
        }
        log.close();
        EXPECT_EQ(2, log.getCurrentFile());
    }
    ASSERT_GT(ramFileText("AUTLOG_1.TXT").size(), 500u);
    ASSERT_GT(ramFileText("AUTLOG_2.TXT").size(), 500u);
    DualFileTransmitter log("AutLog_", "T", 1000, &clock);
    EXPECT_EQ(1, log.getCurrentFile());
    EXPECT_EQ(header("T"), ramFileText("AUTLOG_1.TXT"));
}

TEST_F(DualFileHandlerTest, TransferJoinsTheOlderFileAndTheNewerWithoutItsHeader)
{
    DualFileTransmitter log("AutLog_", "T", 1000, &clock);
    log.openForAppend();
    log.write(ZelString(std::string(300, 'o').c_str()), false);
    log.write(ZelString(std::string(300, 'n').c_str()), false);
    log.write(ZelString("tail"), true);
    log.close();
    ASSERT_EQ(2, log.getCurrentFile());

    ZelRamFile merged(ZelString("MERGED.TXT"));
    ASSERT_TRUE(log.transferTo(merged));
    EXPECT_EQ(header("T") + std::string(300, 'o') + "\r\n" + std::string(300, 'n') + "\r\ntail", ramFileText("MERGED.TXT"));

    FailedChecks checks;
    log.clearAndReport();
    EXPECT_EQ(1, log.getCurrentFile());
    EXPECT_EQ(header("T"), ramFileText("AUTLOG_1.TXT"));
    EXPECT_EQ(header("T"), ramFileText("AUTLOG_2.TXT"));
}

TEST_F(DualFileHandlerTest, WriteWhileClosedIsAFailedCheck)
{
    DualFileTransmitter log("AutLog_", "T", 1000, &clock);
    FailedChecks checks;
    log.write(ZelString("lost"), false);
    EXPECT_EQ(1u, checks.count());
    EXPECT_EQ(header("T"), ramFileText("AUTLOG_1.TXT"));
}

TEST_F(DualFileHandlerTest, MailDumpWritesTheHeadingAndTheMailText)
{
    DualFileTransmitter log("AutLog_", "T", 100000, &clock);
    IMailDataExtract extract;

    StringMail text;
    text.set(ZelString("disk full"), 7, false);
    ZelMail carried;
    text.toMail(carried);
    StorageMail entry;
    entry.setSender(ProcessIdent(-13, 1, 2));
    entry.setReceiver(ProcessIdent(5, 0, 0));
    entry.setTime(123456);
    entry.setStorageId(101502);
    entry.setCarriedMessageId(StringMail::kMessageId);
    entry.setData(carried.payload(), carried.getCursor());
    extract.dumpMail(entry, log);

    StorageMail other;
    other.setSender(ProcessIdent(1, 0, 0));
    other.setReceiver(ProcessIdent(2, 0, 0));
    other.setTime(9);
    other.setStorageId(-1);
    other.setCarriedMessageId(-113);
    extract.dumpMail(other, log);
    log.close();

    EXPECT_EQ(header("T") + "\r\n10:15:02 123456\r\n\tSender-13 1 2\r\n\tReciever5 0 0\r\n\tdisk full\r\n" +
                  "\r\n99:99:99 9\r\n\tSender1 0 0\r\n\tReciever2 0 0\r\n\t MessageId = -113, Not implemented\r\n",
              ramFileText("AUTLOG_1.TXT"));
}

} // namespace
