#include "Base/MailStorageReciever.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "Base/autolog/AutoLogProcess.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/StringMail.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "can/CanProcessSupport.h"
#include "logs/LogTestSupport.h"
#include "process/OwnProcess.h"
#include "process/ProcessTestSupport.h"

namespace {

// A copy of a mail with message id id, sender process sender, its time
// stamp and part; the data bytes are count bytes of the letter.
StorageMail copyOf(std::int32_t id, std::int32_t sender, std::int32_t time, std::uint8_t part, int count = 0,
                   char letter = 'a')
{
    StorageMail copy;
    copy.setSender(ProcessIdent(sender, 0, 0));
    copy.setReceiver(ProcessIdent(9, 0, 0));
    copy.setTime(time);
    copy.setStorageId(120000);
    copy.setCarriedMessageId(id);
    copy.setPart(part);
    const std::string data(static_cast<std::size_t>(count), letter);
    copy.setData(data.data(), count);
    return copy;
}

ZelMail copyMail(std::int32_t id, std::int32_t sender, std::int32_t time, std::uint8_t part, int count = 0,
                 char letter = 'a')
{
    ZelMail mail;
    copyOf(id, sender, time, part, count, letter).toMail(mail);
    return mail;
}

// The message ids of the entries in the log, in file order, and the error
// lines as 0.
std::vector<std::int32_t> autoLogEntries(const std::string& text)
{
    std::vector<std::int32_t> ids;
    std::size_t at = 0;
    while ((at = text.find("MessageId = ", at)) != std::string::npos) {
        at += 12;
        ids.push_back(std::stoi(text.substr(at)));
    }
    return ids;
}

// A checked-in file of the fixtures folder beside this source, byte for byte.
std::string autoLogFixture(const char* name)
{
    std::ifstream in(std::filesystem::path(KALDER_LOG_FIXTURES) / "autolog" / "fixtures" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Empties the RAM disk of the auto log before the receiver is made and
// after the test.
class AutoLogFiles {
public:
    AutoLogFiles()
    {
        clean();
        ManualTickCount::set(100);
    }
    ~AutoLogFiles() { clean(); }
    static void clean() { logtest::removeRamFiles({"AUTLOG_1.TXT", "AUTLOG_2.TXT", "AUTOLOG.TXT"}); }
};

class MailStorageRecieverTest : public ::testing::Test {
protected:
    AutoLogFiles files;
    void store(ZelMail mail) { receiver.storeMail(mail); }
    std::string log()
    {
        receiver.processAndFlush();
        return logtest::ramFileText("AUTLOG_1.TXT");
    }

    logtest::OnModule module{6, 0};
    ManualLocalClock clock{2026, 3, 3, 7, 5, 9};
    MailStorageReciever receiver{nullptr, nullptr, ManualTickCount::ticks, &clock};
};

} // namespace

TEST_F(MailStorageRecieverTest, SingleEntriesAreWrittenAtOnce)
{
    store(copyMail(-101, 1, 100, 0));
    store(copyMail(-102, 1, 90, 0));
    const std::string text = log();
    EXPECT_EQ(0u, text.find(logtest::titleLine("Unknown no. 1 Auto Log")));
    EXPECT_EQ((std::vector<std::int32_t>{-101, -102}), autoLogEntries(text));
    EXPECT_NE(std::string::npos, text.find("\r\n12:00:00 100\r\n\tSender1 0 0\r\n\tReciever9 0 0\r\n"));
}

// A single copy, a copied string mail with its text and a joined pair,
// each with its heading, after the header block.
TEST_F(MailStorageRecieverTest, TheLogFileMatchesItsFixture)
{
    store(copyMail(-101, 1, 100, 0));
    StringMail text;
    text.set(ZelString("pump started"), 0, false);
    ZelMail carried;
    text.toMail(carried);
    StorageMail copy = copyOf(StringMail::kMessageId, 4, 101, 0);
    copy.setData(carried.payload(), carried.getCursor());
    ZelMail copyMailOfText;
    copy.toMail(copyMailOfText);
    store(copyMailOfText);
    store(copyMail(-3, 3, 102, 1, 171, 'b'));
    store(copyMail(-3, 3, 102, 2, 29, 'c'));
    EXPECT_EQ(autoLogFixture("AUTLOG_1.TXT"), log());
}

TEST_F(MailStorageRecieverTest, PartsAreJoinedAndLaterEntriesWait)
{
    FailedChecks checks;
    store(copyMail(-1, 1, 100, 1, 171, 'a'));
    store(copyMail(-22, 2, 101, 0));
    store(copyMail(-3, 3, 102, 1, 171, 'b'));
    store(copyMail(-3, 3, 102, 2, 40, 'c'));
    EXPECT_EQ(2, receiver.getPendingCount()) << "joined -3 waits for -1";
    store(copyMail(-1, 1, 100, 2, 5, 'd'));
    EXPECT_EQ((std::vector<std::int32_t>{-1, -22, -3}), autoLogEntries(log()));
    EXPECT_EQ(0, receiver.getPendingCount() + receiver.getOpenCount());
    EXPECT_TRUE(checks.contains("(40)")) << "a second part of 40 bytes is cut to 29";
}

TEST_F(MailStorageRecieverTest, ASecondPartWithoutItsFirstIsWrittenAlone)
{
    store(copyMail(-1, 1, 100, 1));
    FailedChecks checks;
    store(copyMail(-9, 7, 555, 2));
    store(copyMail(-8, 7, 556, 5));
    EXPECT_EQ(2u, checks.count());
    EXPECT_EQ(1, receiver.getOpenCount()) << "the waiting first part is not joined to another mail";
    EXPECT_EQ((std::vector<std::int32_t>{-9}), autoLogEntries(log()));
}

TEST_F(MailStorageRecieverTest, AFirstPartWaitingTenSecondsEmptiesTheQueues)
{
    ManualTickCount::set(0xFFFFFF00u);
    store(copyMail(-1, 1, static_cast<std::int32_t>(0xFFFFFF00u), 1));
    store(copyMail(-22, 2, static_cast<std::int32_t>(0xFFFFFF10u), 0));
    ManualTickCount::set(0xFFFFFF00u + 10000u);
    EXPECT_EQ((std::vector<std::int32_t>{}), autoLogEntries(log())) << "10 s exactly: still waiting";
    ManualTickCount::pass(1);
    const std::string text = log();
    const std::string now = std::to_string(static_cast<std::int32_t>(ManualTickCount::ticks()));
    const std::size_t emptying = text.find("ERROR, Emptying queues " + now + "\r\n");
    const std::size_t unreliable = text.find("ERROR, The following messages are not reliable\r\n");
    const std::size_t emptied = text.find("ERROR, Queues emptied\r\n");
    ASSERT_NE(std::string::npos, emptying);
    EXPECT_LT(emptying, text.find("MessageId = -22,"));
    EXPECT_LT(text.find("MessageId = -22,"), unreliable);
    EXPECT_LT(unreliable, text.find("MessageId = -1,"));
    EXPECT_LT(text.find("MessageId = -1,"), emptied);
    EXPECT_EQ(0, receiver.getPendingCount() + receiver.getOpenCount());
}

TEST_F(MailStorageRecieverTest, SaveAndClear)
{
    store(copyMail(-11, 1, 100, 0));
    store(copyMail(-12, 1, 101, 0));
    receiver.processAndFlush();
    ZelRamFile saved(ZelString("AUTOLOG.TXT"));
    ASSERT_TRUE(receiver.saveTo(saved));
    const std::string text = logtest::ramFileText("AUTOLOG.TXT");
    EXPECT_EQ(0u, text.find(logtest::titleLine("Unknown no. 1 Auto Log"))) << "the older file with its header";
    EXPECT_EQ((std::vector<std::int32_t>{-11, -12}), autoLogEntries(text));

    receiver.clearLog();
    EXPECT_EQ((std::vector<std::int32_t>{}), autoLogEntries(logtest::ramFileText("AUTLOG_2.TXT")));
    EXPECT_EQ((std::vector<std::int32_t>{}), autoLogEntries(log()));
    store(copyMail(-13, 1, 102, 0));
    EXPECT_EQ((std::vector<std::int32_t>{-13}), autoLogEntries(log()));
}

TEST_F(MailStorageRecieverTest, RandomCopiesNeverCrashOrLoseTheLog)
{
    FailedChecks checks;
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        ZelMail mail;
        for (int i = 0; i < ZelMail::kPayloadSize; ++i) {
            mail.putByte(static_cast<std::uint8_t>(random()));
        }
        receiver.storeMail(mail);
    }
    receiver.processAndFlush();
    EXPECT_EQ(0u, logtest::ramFileText("AUTLOG_1.TXT").find(logtest::titleLine("Unknown no. 1 Auto Log")));
}

// The process stays in the program's process list after its end: the checks
// run in a process of their own, so that no later test meets it.
TEST(AutoLogProcessTest, LoadSaveOrdersAreAnswered)
{
    basetest::expectChecksPassInOwnProcess([&] {
        proctest::ensureShell();
        proctest::localId(-30);
        logtest::removeRamFiles({"AUTLOG_1.TXT", "AUTLOG_2.TXT", "AUTO.TXT"});
        ManualLocalClock clock{2026, 3, 3, 7, 5, 9};
        zel::autolog::AutoLogProcess autoLog(nullptr, ManualTickCount::ticks, &clock);
        EXPECT_EQ(-30, autoLog.getProcessIdent().getProcessId());
        cantest::IdleProcess& peer = cantest::IdleProcess::withId(-4714);
        peer.send(autoLog.getProcessIdent(), copyOf(-77, 1, 5, 0));
        struct Case {
            std::int32_t command;
            ZelFileType type;
            std::int32_t result;
        };
        FailedChecks checks;
        for (const Case& c : {Case{1, FILE_TYPE_RAM, 1}, Case{3, FILE_TYPE_RAM, 0}, Case{3, FILE_TYPE_RAM, 4},
                              Case{1, FILE_TYPE_DISK, 4}, Case{2, FILE_TYPE_RAM, 4}, Case{4, FILE_TYPE_RAM, 0}}) {
            ASSERT_EQ(c.result,
                      logtest::servedOrder(autoLog, peer, logtest::loadSaveOrder(c.command, c.type, "auto.txt")))
                << c.command << "/" << c.type;
            if (c.command == 1 && c.result == 1) {
                EXPECT_EQ((std::vector<std::int32_t>{-77}), autoLogEntries(logtest::ramFileText("AUTO.TXT")));
            }
        }
        EXPECT_EQ(2u, checks.count());
        EXPECT_EQ(1u, checks.count("AutoLogProcess.cpp@")) << "command 2 is reported where the order is served";
    });
}
