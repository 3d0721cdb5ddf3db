#include "Base/LogCopyProcess.h"

#include <gtest/gtest.h>

#include <string>

#include "Base/MBoxInfoLogProcess.h"
#include "ZelBasicTest/ManualClocks.h"
#include "file/FileTestSupport.h"
#include "LogTestSupport.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelBasicTest/FailedChecks.h"
#include "can/CanProcessSupport.h"
#include "process/ProcessTestSupport.h"

namespace {

// A copy request for the log kind of the module number, with a number.
LoadSaveMail copyRequest(std::int32_t command, std::int32_t kind, std::int32_t moduleNumber, std::int32_t number)
{
    ProcessIdentRecord record;
    record.setWords(moduleNumber, number);
    LoadSaveMail order;
    order.setRequest(command, kind, record, ZelFileInfo());
    return order;
}

bool logCopyReply(cantest::IdleProcess& peer, LoadSaveReplyMail& reply)
{
    ZelMail mail;
    if (!peer.receiveTimeout(mail, 0) || mail.getMsgId() != LoadSaveReplyMail::kMessageId) {
        return false;
    }
    reply.fromMail(mail);
    return true;
}

class LogCopyProcessTest : public ::testing::Test {
protected:
    LogCopyProcessTest()
    {
        proctest::ensureShell();
        proctest::localId(-39);
    }
    static LogCopyProcess& copier(TestDisks& disks)
    {
        static LogCopyProcess* process = new LogCopyProcess(&disks);
        return *process;
    }

    logtest::OnModule module{0, 0};
    InstalledLocalClock clock{2026, 3, 7, 14, 30, 5};
};

} // namespace

TEST_F(LogCopyProcessTest, PlansWaitsAndRefuses)
{
    static TestDisks disks;
    LogCopyProcess& process = copier(disks);
    cantest::IdleProcess& peer = cantest::IdleProcess::withId(-4715);

    struct Case {
        std::int32_t kind;
        std::int32_t module;
        std::int32_t number;
        std::int32_t result;
        const char* destination;
        const char* ramFile;
        std::int32_t owner;
        std::int32_t index;
    };
    const Case cases[] = {
        {-14, 0, 2, 1, "APP1\\07143005.DE2", "07143005.DE2", -32, 0},
        {-12, 11, 0, 1, "DISP2\\07143005.ASS", "07143005.ASS", -35, 1},
        {-11, 10, 1, 1, "DISP1\\143005_L.CAN", "143005_L.CAN", -37, 0},
        {-27, 1, 0, 1, "APP2\\07143005.MBX", "07143005.MBX", -62, 1},
        {-13, 7, 0, 4, "", "", -2, 0},
        {-15, 0, 2, 4, "", "", -2, 0},
        {-99, 0, 0, 4, "", "", -2, 0},
    };
    FailedChecks checks;
    for (const Case& c : cases) {
        peer.send(process.getProcessIdent(), copyRequest(4, c.kind, c.module, c.number));
        process.processMails();
        LoadSaveReplyMail reply;
        ASSERT_TRUE(logCopyReply(peer, reply)) << c.kind;
        EXPECT_EQ(c.result, reply.getResult()) << c.kind;
        EXPECT_STREQ(c.destination, reply.getFile().getName().c_str()) << c.kind;
        EXPECT_STREQ(c.ramFile, reply.getTransferFile().getName().c_str()) << c.kind;
        if (c.result == 1) {
            EXPECT_EQ(c.owner, reply.getProcess().getProcessId()) << c.kind;
            EXPECT_EQ(c.index, reply.getProcess().getModuleIndex()) << c.kind;
            EXPECT_EQ(DISK_SLOT1, reply.getFile().getDisk());
            EXPECT_EQ(FILE_TYPE_RAM, reply.getTransferFile().getFileType());
        }
    }
    EXPECT_TRUE(disks.exists(2, "APP1")) << "the module's folder is made on the card";
    EXPECT_TRUE(checks.contains("LogCopyProcess.cpp(2)")) << "the CAN log has nets 0 and 1 only";
    EXPECT_TRUE(checks.contains("LogCopyProcess.cpp(-99)")) << "an unknown kind";

    // Command 1 waits for the end report; a request meanwhile is served after it.
    peer.send(process.getProcessIdent(), copyRequest(1, -14, 0, 0));
    peer.send(process.getProcessIdent(), copyRequest(4, -12, 0, 0));
    LoadSaveMail end;
    end.setRequest(3, 0, ProcessIdentRecord(), ZelFileInfo());
    peer.send(process.getProcessIdent(), end);
    process.processMails();
    LoadSaveReplyMail plan;
    LoadSaveReplyMail done;
    LoadSaveReplyMail later;
    ASSERT_TRUE(logCopyReply(peer, plan));
    ASSERT_TRUE(logCopyReply(peer, done));
    ASSERT_TRUE(logCopyReply(peer, later));
    EXPECT_EQ(1, plan.getResult());
    EXPECT_EQ(0, done.getResult());
    EXPECT_STREQ(plan.getFile().getName().c_str(), done.getFile().getName().c_str());
    EXPECT_STREQ("APP1\\07143005.ASS", later.getFile().getName().c_str());

    // Without a card every plan is refused with 6.
    disks.OSH_setSlotMediumPresent(0, false);
    peer.send(process.getProcessIdent(), copyRequest(4, -14, 0, 0));
    process.processMails();
    LoadSaveReplyMail refused;
    ASSERT_TRUE(logCopyReply(peer, refused));
    EXPECT_EQ(6, refused.getResult());
    disks.OSH_setSlotMediumPresent(0, true);
}

TEST(MBoxInfoLogProcessTest, WritesAndDeletesTheMailboxFile)
{
    proctest::ensureShell();
    proctest::localId(-62);
    MBoxInfoLogProcess* process = new MBoxInfoLogProcess();
    cantest::IdleProcess& peer = cantest::IdleProcess::withId(-4716);
    logtest::removeRamFiles({"07143005.MBX"});
    FailedChecks checks;
    struct Case {
        std::int32_t command;
        ZelFileType type;
        std::int32_t result;
    };
    for (const Case& c : {Case{1, FILE_TYPE_DISK, 4}, Case{1, FILE_TYPE_RAM, 1}, Case{3, FILE_TYPE_RAM, 0},
                          Case{3, FILE_TYPE_RAM, 4}, Case{2, FILE_TYPE_RAM, 4}}) {
        peer.send(process->getProcessIdent(), logtest::loadSaveOrder(c.command, c.type, "07143005.Mbx"));
        ZelMail mail;
        ASSERT_TRUE(process->receiveTimeout(mail, 5000));
        process->handleMail(mail);
        ASSERT_EQ(c.result, logtest::loadSaveAnswer(peer)) << c.command << "/" << c.type;
        if (c.command == 1 && c.result == 1) {
            const std::string rule = ";" + std::string(85, '-') + "\r\n";
            const std::string text = logtest::ramFileText("07143005.MBX");
            EXPECT_EQ(0u, text.find(rule + ";       File : 07143005.MBX\r\n" + rule));
            EXPECT_NE(std::string::npos, text.find("MBoxInfoLogProcess")) << text;
            EXPECT_NE(std::string::npos, text.find(" : MBoxInfoLogProcess   Max :    0 of  200\r\n")) << text;
        }
    }
    EXPECT_EQ(2u, checks.count());
}
