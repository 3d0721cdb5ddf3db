/*
 * Runs the assert log process from the first failed checks of a program to the saved log file.
 * Asserts reported before the process exists wait in DebugInfo; creating the process through its
 * factory takes them over, and later ones, from several threads, arrive as mails that are stored
 * when the test calls processMails. The test drives the process by hand in this way, so each group
 * of reports or orders has to be followed by that call before its effect can be read. An idle peer
 * process then sends the load and save orders and the save mail, and the resulting RAM files are
 * compared with what was reported.
 */
#include "Base/assertlog/AssertLogProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Base/assertlog/AssertLogProcessFactory.h"
#include "Base/assertlog/AssertLogSaveMail.h"
#include "Base/assertlog/DebugAssertSender.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasicTest/ManualClocks.h"
#include "can/CanProcessSupport.h"
#include "logs/LogTestSupport.h"
#include "process/OwnProcess.h"
#include "process/ProcessTestSupport.h"

using zel::assertlog::AssertLogProcess;
using zel::assertlog::AssertLogProcessFactory;

namespace {

// Sends one order for "assert.txt" from the peer, has the log serve it and returns the result code
// of the answer. The RAM file is read back under the name "ASSERT.TXT".
std::int32_t assertLogOrder(AssertLogProcess& log, cantest::IdleProcess& peer, std::int32_t command, ZelFileType type)
{
    return logtest::servedOrder(log, peer, logtest::loadSaveOrder(command, type, "assert.txt"));
}

} // namespace

// One program: the assert sender is installed once, and every later failed
// check of the program goes to the log; the checks run in a process of
// their own.
TEST(AssertLogProcessTest, EveryFailedCheckLandsInTheLog)
{
    basetest::expectChecksPassInOwnProcess([&] {
        proctest::ensureShell();
        proctest::localId(-34);
        InstalledLocalClock clock(2026, 3, 3, 7, 5, 9);
        for (int line = 1; line <= 200; ++line) {
            DebugInfo::reportAssert("/src/Early.cpp", line);
        }
        EXPECT_EQ(190, DebugInfo::pendingCount()) << "the framework keeps the 190 newest";
        AssertLogProcess* log = AssertLogProcessFactory::instance()->createAssertLogProcess();
        ASSERT_NE(nullptr, log);
        EXPECT_EQ(-34, log->getProcessIdent().getProcessId());
        EXPECT_EQ(0, DebugInfo::pendingCount());

        // 190 early asserts and 101 more fill 291 of the 300 mails.
        std::vector<std::thread> threads;
        // 4 threads with 25 lines each give 100 mails, and the long text below is the 101st. None
        // is taken out before processMails, so all of them must fit in the mailbox at once.
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t] {
                for (int line = 0; line < 25; ++line) {
                    DebugInfo::reportAssertValue(("Thread" + std::to_string(t) + ".cpp").c_str(), line, t);
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        DebugInfo::reportAssertFormatted("Long.cpp", 1, "%s", std::string(200, 'x').c_str());
        log->processMails();

        cantest::IdleProcess& peer = cantest::IdleProcess::withId(-4713);
        logtest::removeRamFiles({"ASSERT.TXT"});
        ASSERT_EQ(1, assertLogOrder(*log, peer, 1, FILE_TYPE_RAM));
        const std::string text = logtest::ramFileText("ASSERT.TXT");
        // The largest value there is, so the first position found passes the comparison. After
        // that each later line must stand nearer to the start of the text.
        std::size_t previous = std::string::npos;
        for (int line = 11; line <= 200; ++line) {
            const std::size_t at = text.find("2026-03-03 07:05:09 Early.cpp line " + std::to_string(line) + "\r\n");
            ASSERT_NE(std::string::npos, at) << line;
            EXPECT_LT(at, previous) << "the early asserts keep their order (listed newest first)";
            previous = at;
        }
        EXPECT_EQ(std::string::npos, text.find(" Early.cpp line 10\r\n"));
        // The threads run in no fixed order, so these lines are looked for one by one and their
        // order is left open.
        for (int t = 0; t < 4; ++t) {
            for (int line = 0; line < 25; ++line) {
                EXPECT_NE(std::string::npos, text.find(" Thread" + std::to_string(t) + ".cpp(" + std::to_string(t) +
                                                       ") line " + std::to_string(line) + "\r\n"))
                    << t << "/" << line;
            }
        }
        // "Long.cpp(" takes 9 of the 194 characters, which leaves 185 of the 200 x's and cuts off
        // the closing bracket.
        const std::string cut = "Long.cpp(" + std::string(194 - 9, 'x') + " line 1\r\n";
        EXPECT_NE(std::string::npos, text.find(" " + cut)) << "the assert text is cut to 194 characters";

        struct Case {
            std::int32_t command;
            ZelFileType type;
            std::int32_t result;
        };
        // The order of the cases counts: command 3 on the RAM file gives 0 the first time and 4
        // when repeated. Command 4 stands last because the earlier asserts are gone after it.
        for (const Case& c : {Case{1, FILE_TYPE_DISK, 4}, Case{3, FILE_TYPE_RAM, 0}, Case{3, FILE_TYPE_RAM, 4},
                              Case{3, FILE_TYPE_DISK, 4}, Case{2, FILE_TYPE_RAM, 4}, Case{4, FILE_TYPE_RAM, 0}}) {
            EXPECT_EQ(c.result, assertLogOrder(*log, peer, c.command, c.type)) << c.command << "/" << c.type;
        }
        log->processMails();

        zel::assertlog::AssertLogSaveMail save;
        save.setFileInfo(ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString("Assert.log"), FORMAT_STANDARD, true));
        peer.send(log->getProcessIdent(), save);
        log->processMails();
        const std::string saved = logtest::ramFileText("ASSERT.LOG");
        EXPECT_EQ(std::string::npos, saved.find("Thread0.cpp")) << "the log was cleared";
        EXPECT_EQ(0u, saved.find(logtest::titleLine("App no. 0 Assert Log")));
        EXPECT_EQ(0, log->getSender().getDroppedCount());
    });
}
