// The console-mail road of the base aid process: which senders may run
// console commands on this module, the status item, and a mail carried
// through the running process.
#include "Base/aid/BaseAidProcess.h"

#include <gtest/gtest.h>

#include "Hw/os_shell_time.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "console/ConsoleTestSupport.h"
#include "process/OwnProcess.h"

namespace {

constexpr std::int32_t kStatusItem = -362;

std::int32_t status()
{
    bool ok = false;
    return DataBaseAccess().getLong(DataBaseIdent::own(kStatusItem), ok);
}

void setStatus(std::int32_t value) { DataBaseAccess().setLong(DataBaseIdent::own(kStatusItem), value); }

ZelMail commandMail(const char* line, std::int32_t senderId, std::int32_t senderModuleIndex)
{
    ZelMail mail;
    mail.reset(senderId, 0, senderModuleIndex);
    mail.setMessageId(-140);
    mail.putObject(ZelString(line));
    return mail;
}

// The aid process of boom 1 and three senders in the process map, on the
// console's small database; they live to the end of their process, so the
// tests run their checks in a process of their own.
BaseAidProcess& aid()
{
    static BaseAidProcess* process = [] {
        consoletest::useSmallDataBase();
        ProcessMap* map = ProcessMap::instance();
        map->add(ProcessMapEntry(-77, 0, "BaseAidProcess_A", -1002));
        map->add(ProcessMapEntry(-13, 0, "EventLogProcess_A", -1013));
        map->add(ProcessMapEntry(-14, 1, "EventLogProcess_D", -1013));
        return new BaseAidProcess();
    }();
    return *process;
}

} // namespace

TEST(BaseAidProcessTest, OnlySendersOfThisRigRunCommands)
{
    basetest::expectChecksPassInOwnProcess([&] {
        BaseAidProcess& process = aid();
        const struct {
            const char* what;
            std::int32_t senderId;
            std::int32_t moduleIndex;
            const char* line;
            std::int32_t status;
            std::int32_t storage;
        } cases[] = {
            {"a process of this module", -13, 0, "storage BO_2", 1, 1},
            {"an unknown command", -13, 0, "nosuchcommand", 2, 0},
            {"a process id the map does not know", 555, 0, "storage BO_2", 2, 0},
            {"a boom the system has not configured", -13, 3, "storage BO_2", 2, 0},
            {"a display that is not active", -14, 0, "storage BO_2", 2, 0},
        };
        for (const auto& c : cases) {
            ConsoleCommander::executeLine("storage BO_1", false);
            setStatus(0);
            ZelMail mail = commandMail(c.line, c.senderId, c.moduleIndex);
            process.handle(mail);
            EXPECT_EQ(c.status, status()) << c.what;
            EXPECT_EQ(c.storage, BaseConsoleCommander::getStorageModule()) << c.what;
        }
    });
}

TEST(BaseAidProcessTest, RefusedSenderIsReportedAndOtherMailsAreDropped)
{
    basetest::expectChecksPassInOwnProcess([&] {
        BaseAidProcess& process = aid();
        setStatus(0);
        {
            FailedChecks checks;
            ZelMail mail = commandMail("storage BO_2", 555, 0);
            process.handle(mail);
            ASSERT_EQ(1u, checks.count());
            EXPECT_NE(std::string::npos, checks.texts()[0].find("Console command from unknown sender 555/0 refused"))
                << checks.texts()[0];
        }
        setStatus(0);
        ZelMail other = commandMail("storage BO_2", -13, 0);
        other.setMessageId(-2);
        process.handle(other);
        EXPECT_EQ(0, status());
        EXPECT_EQ(0, BaseConsoleCommander::getStorageModule());
    });
}

TEST(BaseAidProcessTest, MailThroughTheRunningProcessSetsTheStatus)
{
    basetest::expectChecksPassInOwnProcess([&] {
        BaseAidProcess& process = aid();
        process.resume();
        setStatus(0);
        ZelMail mail = commandMail("showacl", -13, 0);
        MailServer::instance()->send(process.getProcessIdent(), mail);
        for (int i = 0; i < 2000 && status() == 0; ++i) {
            OSH_sleep(1);
        }
        EXPECT_EQ(1, status());
    });
}
