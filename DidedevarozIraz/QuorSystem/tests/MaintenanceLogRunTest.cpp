// The maintenance log process running its own loop: load/save orders sent
// by another process are served, the replies come back to it, and the
// files on the RAM disk match the golden files.
#include "QuorSystem/MaintenanceLogProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/ILogHeaderSource.h"
#include "DrillTest/RecordingEventReport.h"
#include "DrillTest/TestContexts.h"
#include "MaintenanceLogTestFiles.h"
#include "ZelBasic/LocalClock.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "ZelGeneralTest/OwnProgram.h"

namespace {

// The process that sends the orders and takes the replies.
class RunLogClient : public ZelProcess {
public:
    RunLogClient()
        : ZelProcess(rb::test::TestContexts::freshProcessId(),
                     ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{20}}, "RunLogClient", nullptr, true)
    {
    }
    void run() override {}

    // The result of the reply to the order; -1 when none came in 5 s.
    std::int32_t order(const ProcessIdent& logIdent, std::int32_t command, const char* name)
    {
        LoadSaveMail request;
        request.setTransfer(command, 0, ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString(name), FORMAT_STANDARD, false),
                            0);
        send(logIdent, request);
        ZelMail mail;
        while (receiveTimeout(mail, 5000)) {
            if (mail.getMsgId() == LoadSaveReplyMail::kMessageId) {
                LoadSaveReplyMail reply;
                reply.fromMail(mail);
                return reply.getResult();
            }
        }
        return -1;
    }
};

} // namespace

TEST(MaintenanceLogRunTest, ServesOrdersFromAnotherProcessWhileItRuns)
{
    if (!inOwnProgram()) {
        return;
    }
    mainlogtest::startMaintenanceLogTest();
    mainlogtest::removeRam("RUNCOPY.TXT");
    static ManualLocalClock clock{2026, 12, 17, 10, 20, 30};
    // The processes live to the end of the program.
    auto* events = new rb::test::RecordingEventReport;
    auto* logProcess = new rb::MaintenanceLogProcess(events, true, nullptr, &clock);
    auto* client = new RunLogClient;
    logProcess->resume();

    const std::string header = mainlogtest::golden("MainLogHeader.txt");
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(1, client->order(logProcess->getProcessIdent(), 1, "RUNCOPY.TXT"));
    EXPECT_EQ(header, mainlogtest::ramText("RUNCOPY.TXT"));
    EXPECT_EQ(header, mainlogtest::ramText("MainLog1.txt"));
    EXPECT_EQ(header, mainlogtest::ramText("MainLog2.txt"));

    EXPECT_EQ(0, client->order(logProcess->getProcessIdent(), 4, ""));
    EXPECT_EQ(header, mainlogtest::ramText("MainLog1.txt"));
    EXPECT_EQ((std::vector<rb::test::RecordingEventReport::Report>{
                  rb::test::RecordingEventReport::eventReport(-99960, currentModuleIndex())}),
              events->reports());

    EXPECT_EQ(0, client->order(logProcess->getProcessIdent(), 3, "RUNCOPY.TXT"));
    EXPECT_EQ("missing", mainlogtest::ramText("RUNCOPY.TXT"));
    FailedChecks checks;
    EXPECT_EQ(4, client->order(logProcess->getProcessIdent(), 3, "MainLog1.txt"));
    EXPECT_EQ(1u, checks.count()) << "the log's own file is not removed";
    EXPECT_EQ(header, mainlogtest::ramText("MainLog1.txt"));
    ILogHeaderSource::install(nullptr);
}
