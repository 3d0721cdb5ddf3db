// The performance measurement: the task record's byte form, the reading of
// the task list text, and the replies and items of a measurement asked by
// a command button mail.
#include "Base/aid/PerfMeasAppProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "Base/Mail/CmdButtonMail.h"
#include "Base/aid/TaskInfoMail.h"
#include "Base/aid/TaskListReader.h"
#include "Hw/os_shell_system.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/GeneralStatusMail.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "console/ConsoleTestSupport.h"
#include "process/OwnProcess.h"
#include "process/ProcessTestSupport.h"

namespace {

// A task list and a memory figure of the test's choosing.
class TaskListShell : public zel::hw::OsShell {
public:
    // The text is cut to size - 1 characters and ended with a zero, so a list longer than the
    // caller's buffer loses its tail and never overruns it.
    void OSH_getTaskStatistics(char* buffer, std::int32_t size) override
    {
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", text.c_str());
    }
    OSH_MemoryStatus& OSH_getMemoryStatus(OSH_MemoryStatus& status) override
    {
        status = OSH_MemoryStatus{};
        // 2048 * 1024 is 2097152 bytes, the number the last test expects in the free heap item.
        status.availablePhysical = 2048u * 1024u;
        return status;
    }
    std::string text;
};

// Column names and a rule, the two lines ahead of the first task. A text of just these two must
// give no item.
const char kHeader[] = "Name      MStack   TaskSw   CT%\n------------------------------\n";

// Receives the replies of the measurement.
class PerfRequester : public ZelProcess {
public:
    PerfRequester()
        : ZelProcess(proctest::localId(-13), ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{50}},
                     "PerfRequester", nullptr, true)
    {
    }
    // Nothing takes mails here, so the replies stay in the mailbox until the test fetches them.
    void run() override {}
};

std::int32_t itemValue(std::int32_t id)
{
    bool ok = false;
    return DataBaseAccess().getLong(DataBaseIdent::own(id), ok);
}

} // namespace

TEST(PerfMeasAppProcessTest, TaskRecordByteForm)
{
    TaskInfoItem item;
    EXPECT_EQ("----------", std::string(item.name.c_str()));
    item.name = "ab";
    item.cpuShare = 5;
    item.stack = 7;
    item.taskSwitches = 9;
    unsigned char buffer[40] = {};
    // The share takes 2 bytes, stack and task switches 4 each, low byte first, then the name with
    // its closing zero: 2 + 4 + 4 + 3 = 13.
    ASSERT_EQ(13, item.serialize(buffer, sizeof buffer, true));
    const unsigned char expected[] = {5, 0, 7, 0, 0, 0, 9, 0, 0, 0, 0x61, 0x62, 0};
    EXPECT_EQ(0, std::memcmp(expected, buffer, sizeof expected));
    TaskInfoItem back;
    EXPECT_EQ(13, back.serialize(buffer, sizeof buffer, false));
    EXPECT_EQ("ab", std::string(back.name.c_str()));
    EXPECT_EQ(9, back.taskSwitches);

    FailedChecks checks;
    // Nine bytes cannot hold even the 10 bytes of numbers. The record is refused with length 0 and
    // one failed check.
    EXPECT_EQ(0, item.serialize(buffer, 9, true));
    EXPECT_EQ(1u, checks.count());
}

TEST(PerfMeasAppProcessTest, TaskListLinesBecomeItems)
{
    TaskListShell shell;
    // The words before the numbers are joined without blanks and cut to 13 characters:
    // "IO_Process_A X" just fits as "IO_Process_AX", while the long name ends at "Averylongproc".
    // The share is kept in tenths, so 59.1 becomes 591, and a dash counts as 0.
    shell.text = std::string(kHeader) + "IO_Process_A X 2000 100000 59.1 \n" +
                 "A very long process name X 2000 100000 - \n";
    TaskListReader reader(&shell);
    reader.fetch();
    TaskInfoItem item;
    ASSERT_TRUE(reader.next(item));
    EXPECT_EQ("IO_Process_AX", std::string(item.name.c_str()));
    EXPECT_EQ(2000, item.stack);
    EXPECT_EQ(100000, item.taskSwitches);
    EXPECT_EQ(591, item.cpuShare);
    ASSERT_TRUE(reader.next(item));
    EXPECT_EQ("Averylongproc", std::string(item.name.c_str()));
    EXPECT_EQ(0, item.cpuShare);
    EXPECT_FALSE(reader.next(item));

    shell.text = kHeader;
    // The same reader is used again: a new fetch replaces the list that was read to its end.
    reader.fetch();
    EXPECT_FALSE(reader.next(item));
}

// The process and the console's small database live to the end of their
// process: the checks run in a process of their own.
TEST(PerfMeasAppProcessTest, ButtonMailMeasuresAndAnswersTheSender)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::useSmallDataBase();
        static TaskListShell shell;
        shell.text = std::string(kHeader) + "IO_Process_A X 2000 100000 59.1 \nMain_A X 2000 100000 1.0 \n";
        static PerfMeasAppProcess process(&shell);
        static PerfRequester requester;

        const auto press = [&](std::int32_t code) {
            ZelMail mail;
            // The requester's id goes in as the sender, which is where the measurement sends its
            // answers.
            mail.reset(requester.getProcessIdent().getProcessId(), 0, 0);
            CmdButtonMail(code).toMail(mail);
            process.handle(mail);
        };
        press(-4);
        std::vector<std::string> names;
        ZelMail reply;
        // One mail comes for each task, then a status mail. The loop ends on the first mail of
        // another kind, or after a second without mail, and leaves that mail in reply for the
        // checks below.
        while (requester.receiveTimeout(reply, 1000) && reply.getMsgId() == TaskInfoMail::kMessageId) {
            TaskInfoMail task;
            task.fromMail(reply);
            names.push_back(task.item().name.c_str());
        }
        EXPECT_EQ((std::vector<std::string>{"IO_Process_AX", "Main_AX"}), names);
        ASSERT_EQ(GeneralStatusMail::kMessageId, reply.getMsgId());
        GeneralStatusMail done;
        done.fromMail(reply);
        EXPECT_EQ(1, done.getStatus());
        EXPECT_EQ(2097152, itemValue(PerfMeasAppProcess::kFreeHeapMemoryItem));
        EXPECT_EQ(350, itemValue(PerfMeasAppProcess::kFreeHandlesItem));
        EXPECT_EQ(350, itemValue(PerfMeasAppProcess::kFreeObjectsItem));
        EXPECT_EQ(2048, itemValue(PerfMeasAppProcess::kFreeTypesItem));

        FailedChecks checks;
        // Neither code may bring an answer, and the two together raise a single failed check.
        press(-29);
        press(5);
        EXPECT_FALSE(requester.tryReceive(reply));
        EXPECT_EQ(1u, checks.count());
    });
}
