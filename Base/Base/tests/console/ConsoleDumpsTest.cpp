// The dump and system commands: dump files on the disk folders of the test
// program compared with golden files, the task list, the crash-dump store
// and the lines printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "Base/aid/ConsoleMessageStore.h"
#include "Base/dataproxy/DataBaseProxy.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/crashdump/CrashDump.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/timer/ZelTimer.h"
#include "console/ConsoleTestSupport.h"
#include "process/OwnProcess.h"
#include "support/PrintCapture.h"

using consoletest::native;
using consoletest::readFile;
using consoletest::run;
using Lines = std::vector<std::string>;

namespace {

// Records what reaches the developer log's store.
class RecordingDeveloperLog : public IDeveloperLogStoreBase {
public:
    void storeKind2(const ZelString& text, std::int32_t value) override { add("2", text, value); }
    void storeKind1(const ZelString& text, std::int32_t value) override { add("1", text, value); }
    void store(const ZelString& text, std::int32_t value) override { add("0", text, value); }
    Lines entries;

private:
    void add(const char* kind, const ZelString& text, std::int32_t value)
    {
        entries.push_back(std::string(kind) + " " + text.c_str() + " " + std::to_string(value));
    }
};

std::string golden(const char* name) { return readFile(std::string(KALDER_CONSOLE_GOLDEN) + "/" + name); }

} // namespace

TEST(ConsoleDumpsTest, ProcessMapFileHoldsOneLinePerEntryInIdOrder)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        ProcessMap::instance()->add(ProcessMapEntry(-77, 0, "BaseAidProcess_A", -1002));
        ProcessMap::instance()->add(ProcessMapEntry(-13, 0, "EventLogProcess_A", -1013));
        EXPECT_TRUE(run("ppmaptofile").empty());
        EXPECT_EQ(golden("ProcessMap.txt"), readFile(native("Slot1/PROCESSMAP.TXT")));
    });
}

TEST(ConsoleDumpsTest, DatabaseTableDumpGoesToTheStorageModuleWithSecretDefaultsMasked)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        DataBaseTable* table = DataBaseTable::instance();
        table->addItem(DataBaseTableItem(300, "DBI_DUMP_LONG", 0, 1, 0, 2, 0.0, 3.0, 10.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(301, "DBI_DUMP_TEXT", 1, 0, 8, ZelString("abc"), 0, -1));
        table->addItem(DataBaseTableItem(-321, "DBI_LOGIN_SE_PASSWD", 0, 0, 0, 4, -4294967295.0, 17.0, 4294967295.0, 1,
                                         nullptr, -1));
        table->addItem(
            DataBaseTableItem(-344, "DBI_WLAN_ENCRYPTION_KEY_2", 0, 0, 28, ZelStringUC(ZelString("k3y")), 1, -1));
        table->addItem(
            DataBaseTableItem(-356, "DBI_WLAN_ENCRYPTION_KEY_2_OID", 0, 0, 40, ZelString("1.3.6"), 1, -1));
        EXPECT_TRUE(run("savedbtable").empty());
        EXPECT_EQ(golden("DbTable.txt"), readFile(native("Slot1/APP1/DBTABLE.TXT")));
        EXPECT_TRUE(run("type RAM\\DbTable.txt").empty()) << "the RAM file is gone";
    });
}

TEST(ConsoleDumpsTest, TimerTableGoesToTheStorageModule)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        // Timers live to the end of the process.
        static ZelTimer* const timer = new ZelTimer(ProcessIdent(77), true, 5);
        timer->setPeriod(250);
        EXPECT_TRUE(run("savetimers").empty());
        const std::string dump = readFile(native("Slot1/APP1/ZELTIMERS.TXT"));
        EXPECT_NE(std::string::npos, dump.find("77[parent]\t250[ms]\tDeactive\t5[id]\tCont\t0[start]\t0[stop]\r\n"))
            << dump;
        EXPECT_TRUE(run("type RAM\\Zeltimers.txt").empty()) << "the RAM file is gone";
    });
}

TEST(ConsoleDumpsTest, IoTableDumpInItsPlainAndPaddedForm)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        EXPECT_TRUE(run("saveiotable").empty());
        const std::string plain = readFile(native("Slot1/IOTABLEIMPL.TXT"));
        EXPECT_FALSE(plain.empty());
        EXPECT_TRUE(run("saveiotable P").empty());
        const std::string padded = readFile(native("Slot1/IOTABLEIMPL.TXT"));
        EXPECT_FALSE(padded.empty());
        EXPECT_NE(plain, padded);
    });
}

TEST(ConsoleDumpsTest, TaskPrioritiesArePrintedAndWrittenTabSeparated)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        const Lines printed = run("taskprio");
        ASSERT_FALSE(printed.empty());
        const std::regex blanks("^ *[0-9]+: Name: .* Priority: -?[0-9]+ Id: (0X[0-9A-F]+|0), [0-9]+$");
        for (const std::string& line : printed) {
            EXPECT_TRUE(std::regex_match(line, blanks)) << line;
        }
        const std::string file = readFile(native("Slot1/TASKPRIO.TXT"));
        const std::regex tabs("^ *[0-9]+: Name:\t.*\tPriority:\t-?[0-9]+\tId:\t(0X[0-9A-F]+|0), [0-9]+\r$");
        std::size_t lines = 0;
        std::size_t start = 0;
        while (start < file.size()) {
            const std::size_t end = file.find('\n', start);
            ASSERT_NE(std::string::npos, end);
            EXPECT_TRUE(std::regex_match(file.substr(start, end - start), tabs)) << file.substr(start, end - start);
            start = end + 1;
            ++lines;
        }
        EXPECT_EQ(printed.size(), lines);
    });
}

TEST(ConsoleDumpsTest, CrashDumpStoreAndHandleFigures)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        static zel::memory::BufferMemoryDevice device{6, 32768};
        static NvRam nvRam(&device);
        GlobalCrashDumpProvider::instance()->install(&nvRam);
        EXPECT_TRUE(run("dumpcrash").empty());
        const Lines dump = run("getcrash");
        ASSERT_EQ(7u, dump.size());
        EXPECT_EQ("This is a test dump", dump[0]);
        EXPECT_TRUE(
            std::regex_match(dump[1], std::regex("Time: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}")));
        EXPECT_EQ("Row 4: xxxxxxxxxxxxxxxx", dump[5]);
        EXPECT_EQ("End of test dump", dump[6]);
        run("clearcrash");
        EXPECT_TRUE(run("getcrash").empty());

        PrintCapture capture;
        run("gethandleinfo");
        EXPECT_EQ(std::vector<std::string>{"freeHandles:350, freeObjects:350, freeTypes:32"}, capture.all());
    });
}

TEST(ConsoleDumpsTest, SaveConsoleWritesTheStoredLinesOnlyWhenThereAreAny)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        ConsoleMessageData& store = ConsoleMessageStore::data();
        ZelString line;
        while (store.takeLine(0, line)) {
        }
        const std::string file = native("Slot1/CONSOLE_APP1.TXT");
        run("saveconsole");
        EXPECT_FALSE(std::filesystem::exists(file));
        run("storage NO_SUCH");
        run("saveconsole");
        EXPECT_TRUE(std::regex_match(readFile(file), std::regex("[0-9]+:Wrong module name\r\n"))) << readFile(file);
        EXPECT_EQ(0, store.countLines(0));
    });
}

TEST(ConsoleDumpsTest, SystemCommandsPrintTheirLines)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        const Lines memory = run("meminfo");
        ASSERT_EQ(3u, memory.size());
        EXPECT_EQ(0u, memory[0].find("load "));
        EXPECT_EQ(0u, memory[2].find("Tot ph "));
        EXPECT_EQ(Lines{"DB Load : ERROR"}, run("dbload"));
        EXPECT_EQ(Lines{"DB Save : ERROR"}, run("dbsave"));
        EXPECT_EQ(Lines{""}, run("getdbhead 1"));
        const Lines banks = run("nvbankinfo");
        ASSERT_FALSE(banks.empty());
        EXPECT_EQ(0u, banks[0].find("NvInfo:"));
        const Lines ledHelp{"setled setType keyId allocHwUnit",
                            "setType: 0=off, 1=flash low, 2=flash medium, 3=flash high, 4=on"};
        EXPECT_EQ(ledHelp, run("setled 5 12 0"));
        EXPECT_EQ(ledHelp, run("setled -1"));
        EXPECT_TRUE(run("setled 4 12 7").empty());
        RecordingDeveloperLog developerLog;
        setDeveloperLogStore(&developerLog);
        EXPECT_TRUE(run("devlogitem 42 Pump").empty());
        setDeveloperLogStore(nullptr);
        EXPECT_EQ(Lines{"0 Pump 42"}, developerLog.entries);
        // No MU text display serves panel 7.
        EXPECT_EQ(Lines{"SetText ERROR"}, run("settext 1 2 0 7 hello"));
    });
}

TEST(ConsoleDumpsTest, HeaderTextsAreThoseOfTheDatabaseProxy)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        EXPECT_TRUE(run("setdbhead 2 Pump_7").empty()) << "without the proxy nothing is kept";
        EXPECT_EQ(Lines{""}, run("getdbhead 2"));
        DataBaseProxy* proxy = DataBaseProxy::instance();
        EXPECT_TRUE(run("setdbhead 2 Pump_7").empty());
        EXPECT_EQ(Lines{"Pump_7"}, run("getdbhead 2"));
        ZelString text;
        EXPECT_STREQ("Pump_7", proxy->getText(2, text).c_str());
        EXPECT_EQ(Lines{""}, run("getdbhead 5"));
        for (const char* line : {"getdbhead 0", "setdbhead 6 x", "getdbhead", "setdbhead -1 x"}) {
            const Lines refused = run(line);
            ASSERT_EQ(1u, refused.size()) << line;
            EXPECT_EQ(0u, refused[0].find("No header text ")) << refused[0];
            EXPECT_NE(std::string::npos, refused[0].find("the texts are 1 to 5")) << refused[0];
        }
    });
}

TEST(ConsoleDumpsTest, TraceExportWritesItsNameFileOnASlot)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        FailedChecks asserts;
        EXPECT_TRUE(run("exporttrace SLOT1\\Trace01").empty());
        EXPECT_EQ("Trace01\n\r", readFile(native("Slot1/Trace01.txt")));
        EXPECT_TRUE(asserts.files().empty());
        // The application disk holds no trace: a failed check, no file.
        EXPECT_TRUE(run("exporttrace MAIN\\Trace02").empty());
        EXPECT_FALSE(asserts.files().empty());
        EXPECT_FALSE(std::filesystem::exists(native("Trace02.txt")));
    });
}

TEST(ConsoleDumpsTest, TaskPrioritiesAreSetOnlyFromWholeNumbers)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        const std::int32_t task = OSH_createTask(
            "ConsolePrioTask", [](void*) {}, TaskPriority{20}, StackSize{16384}, nullptr, true);
        ASSERT_GE(task, 1);
        const std::string number = std::to_string(task);
        EXPECT_TRUE(run("settaskprio " + number + " 30").empty());
        EXPECT_TRUE(run("settaskpriobyname ConsolePrioTask 25").empty());
        const std::vector<std::pair<std::string, Lines>> refused = {
            {"settaskprio " + number + " high", {"Error: Bad value (high)"}},
            {"settaskprio " + number + " 0x10", {"Error: Bad value (0x10)"}},
            {"settaskprio x" + number + " 12", {"Error: Bad value (x" + number + ")"}},
            {"settaskprio 100000 12", {"Error: No task 100000"}},
            {"settaskprio 0 12", {"Error: No task 0"}},
            {"settaskprio " + number, {"Usage: settaskprio TaskNumber Priority"}},
            {"settaskpriobyname ConsolePrioTask 12abc", {"Error: Bad value (12abc)"}},
            {"settaskpriobyname ConsolePrioTask", {"Usage: settaskpriobyname TaskName Priority"}},
        };
        for (const auto& entry : refused) {
            EXPECT_EQ(entry.second, run(entry.first)) << entry.first;
        }
    });
}
