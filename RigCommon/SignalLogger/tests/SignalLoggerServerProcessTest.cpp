#include <gtest/gtest.h>

#include "file/FileTestSupport.h"
#include "SignalLogger/LogOnSyncProcess.h"
#include "SignalLogger/SignalLoggerServerProcess.h"
#include "SignalLoggerTestSupport.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"

using namespace siglog;
using namespace siltest;

TEST(SignalLoggerServerProcessTest, ALoadOrderLoadsTheNamedFileAndIsAnswered)
{
    ensureMachine();
    static TestDisks* const disks = new TestDisks();
    SignalLoggerConfigManagerTxt::setChecksumCheck(false);
    disks->write(2, "PLANS/LOG.TXT", "DigitalSignalChangeLogger ALIAS=a VALUEDBID=DBI_TEST_LONG\r\n");
    proctest::localId(-142);
    static SignalLoggerServerProcess* const process = new SignalLoggerServerProcess(true, 80, disks);
    EXPECT_STREQ("SignalLoggerProcess", process->getName().c_str());
    EXPECT_EQ(-142, process->getProcessIdent().getProcessId());
    process->resume();
    static MailRecorder* const requester = &recorderOf(-170);

    const ZelFileInfo file(FILE_TYPE_DISK, DISK_SLOT1, ZelString("PLANS\\LOG.TXT"), FORMAT_STANDARD, false, disks);
    for (std::int32_t kind : {SignalLoggerServerProcess::kLoadKind, -200009}) {
        LoadSaveMail order;
        order.setRequest(1, kind, ProcessIdentRecord(requester->getProcessIdent()), file);
        requester->send(process->getProcessIdent(), order);
        ASSERT_TRUE(proctest::waitFor([&] { return requester->mails().size() == 1; }));
        ZelMail mail = requester->take()[0];
        ASSERT_EQ(LoadSaveReplyMail::kMessageId, mail.getMsgId());
        LoadSaveReplyMail reply;
        reply.fromMail(mail);
        // Without log-on-sync on this module the answer is 5; a kind that
        // is no load answers 4.
        EXPECT_EQ(kind == SignalLoggerServerProcess::kLoadKind ? 5 : 4, reply.getResult());
        if (kind == SignalLoggerServerProcess::kLoadKind) {
            // The client holds the file's one logger.
            bool ok = false;
            EXPECT_EQ(1, DataBaseAccess().getLong(ownItem(DBI_SIGNAL_LOGGER_COUNTER, 3), ok));
        }
    }
}

TEST(LogOnSyncProcessTest, ItsModuleTakesTheSyncPassOfTheConfiguration)
{
    ensureMachine();
    DataBaseAccess database;
    database.setBool(ownItem(DBI_SIGNAL_LOGGING_SYNC_LOGGING_ON_THIS_MODULE), false);
    proctest::localId(-145);
    static LogOnSyncProcess* const process = new LogOnSyncProcess(true, TaskPriority::kLogOnSyncProcess);
    EXPECT_EQ(-145, process->getProcessIdent().getProcessId());
    EXPECT_STREQ("LogOnSyncProcess", process->getName().c_str());
    bool ok = false;
    EXPECT_TRUE(database.getBool(ownItem(DBI_SIGNAL_LOGGING_SYNC_LOGGING_ON_THIS_MODULE), ok));
    // Its samples go to the signal logger process of this module.
    EXPECT_EQ(-142, process->getSampler().getMailSender().getDestination().getProcessId());
}
