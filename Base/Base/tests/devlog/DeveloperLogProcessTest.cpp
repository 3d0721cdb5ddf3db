/*
 * Runs a developer log process with two logs inside the test itself. Four threads write entries
 * through the global entry call, the test thread lets the process handle its mails, and a peer's
 * load/save orders then save the logs to RAM files whose text is checked. The steps build on one
 * another: the later orders delete a file and clear a log that the earlier ones relied on.
 */
#include "Base/devlog/DeveloperLogProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Base/devlog/DeveloperLogProcessFactory.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ManualClocks.h"
#include "can/CanProcessSupport.h"
#include "logs/LogTestSupport.h"
#include "process/ProcessTestSupport.h"

using zel::devlog::DeveloperLogProcess;
using zel::devlog::DeveloperLogProcessFactory;

namespace {

// The answer of the developer log to one load/save order from the peer.
std::int32_t devLogOrder(DeveloperLogProcess& log, cantest::IdleProcess& peer, std::int32_t command,
                         std::int32_t number, ZelFileType type, const char* name)
{
    return logtest::servedOrder(log, peer, logtest::loadSaveOrder(command, type, name, number));
}

} // namespace

// One program: the entry route can be installed once.
TEST(DeveloperLogProcessTest, EntriesFromManyThreadsAndLoadSaveOrders)
{
    proctest::ensureShell();
    proctest::localId(-32);
    InstalledLocalClock clock(2026, 3, 3, 7, 5, 9);
    DeveloperLogProcess* log = DeveloperLogProcessFactory::instance()->createDeveloperLogProcess(2, 1000);
    ASSERT_NE(nullptr, log);
    EXPECT_EQ(-32, log->getProcessIdent().getProcessId());
    EXPECT_EQ(2, DeveloperLogProcessFactory::instance()->getNumberOfLogs());

    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < 20; ++i) {
                // The second argument picks the log: threads 0 and 2 write to log 0, threads 1 and
                // 3 to log 1, which gives 40 entries in either log.
                writeDeveloperLogKind0(ZelString(("thread " + std::to_string(t) + " entry " + std::to_string(i)).c_str()),
                                       t % 2);
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    // The writers are joined first, so the 80 entries have been handed over before this call
    // handles them on the test's thread.
    log->processMails();

    cantest::IdleProcess& peer = cantest::IdleProcess::withId(-4711);
    logtest::removeRamFiles({"DEVLOG0.TXT", "DEVLOG1.TXT"});
    EXPECT_EQ(1, devLogOrder(*log, peer, 1, 0, FILE_TYPE_RAM, "devlog0.txt"));
    EXPECT_EQ(1, devLogOrder(*log, peer, 1, 1, FILE_TYPE_RAM, "devlog1.txt"));
    for (int number : {0, 1}) {
        const std::string text = logtest::ramFileText("DEVLOG" + std::to_string(number) + ".TXT");
        const std::string title = logtest::titleLine("App no. 0 Developer Log no. " + std::to_string(number));
        ASSERT_EQ(0u, text.find(title)) << text;
        const std::size_t started = text.find(" 2026-03-03 07:05:09 **** QUOR STARTED - Version: 0.0 ****\r\n");
        // The search text starts at the blank before the date, so the 10 is the width of the
        // zero-padded tick count that opens a log line.
        EXPECT_EQ(title.size() + logtest::serialLine().size() + logtest::versionLine().size() +
                      logtest::closingLine().size() + 10,
                  started)
            << "each log begins with the start-up entry";
        for (int t = number; t < 4; t += 2) {
            std::size_t previous = 0;
            for (int i = 0; i < 20; ++i) {
                // The line end keeps "entry 1" from matching "entry 10". Positions must rise
                // within one thread's entries, while the mixing of two threads in a log is left
                // open.
                const std::size_t at =
                    text.find(" thread " + std::to_string(t) + " entry " + std::to_string(i) + "\r\n");
                ASSERT_NE(std::string::npos, at) << t << "/" << i;
                EXPECT_GT(at, previous);
                previous = at;
            }
        }
    }

    FailedChecks checks;
    struct Case {
        std::int32_t command;
        std::int32_t number;
        ZelFileType type;
        std::int32_t result;
    };
    // The order of the cases matters. Command 3 deletes the RAM file saved above and answers 0, so
    // the same order right after it answers 4. Command 4 answers 0 even for number 5, which no log
    // has, and its last case clears log 1 for the checks below.
    const Case cases[] = {
        {1, 2, FILE_TYPE_RAM, 4},  {1, 0, FILE_TYPE_DISK, 4}, {3, 0, FILE_TYPE_RAM, 0}, {3, 0, FILE_TYPE_RAM, 4},
        {3, 0, FILE_TYPE_DISK, 4}, {4, 5, FILE_TYPE_RAM, 0},  {2, 0, FILE_TYPE_RAM, 4}, {4, 1, FILE_TYPE_RAM, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, devLogOrder(*log, peer, c.command, c.number, c.type, "devlog0.txt"))
            << c.command << "/" << c.number << "/" << c.type;
    }
    EXPECT_TRUE(checks.contains("Wrong file number:2"));
    EXPECT_EQ(1U, checks.count("DeveloperLogProcess.cpp@")) << "command 2 is reported where the order is served";
    EXPECT_FALSE(logtest::ramFileExists("DEVLOG0.TXT"));
    // Log 1 is saved anew, because the file written before the clearing still holds the old
    // entries.
    EXPECT_EQ(1, devLogOrder(*log, peer, 1, 1, FILE_TYPE_RAM, "devlog1.txt"));
    EXPECT_EQ(std::string::npos, logtest::ramFileText("DEVLOG1.TXT").find("entry")) << "log 1 was cleared";
    EXPECT_NE(std::string::npos, logtest::ramFileText("DEVLOG1.TXT").find(logtest::closingLine()));
}
