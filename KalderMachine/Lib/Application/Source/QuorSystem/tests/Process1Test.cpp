// Process1 pass by pass on the manual clock: the performance items, the
// console lines of a mail and of the alive supervision, the screen texts.
#include "KMQuorSystem/Process1.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/IXYPrinter.h"
#include "Hw/PrintList.h"
#include "HwTest/LineSink.h"
#include "IoFsm/IoSyncPerformance.h"
#include "MiscTest/MachineCycleRig.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ProcessMapEntry.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

class CpuLoadShell : public zel::hw::OsShell {
public:
    double OSH_getCpuLoad() override { return load; }
    double load = 12.5;
};

class Positions : public IXYPrinter {
public:
    void printAt(int column, int row, const char* text) override
    {
        texts.push_back(std::to_string(column) + "," + std::to_string(row) + ":" + text);
    }
    std::vector<std::string> texts;
};

// The print list keeps its outputs for the program's life.
hwtest::LineSink& lines()
{
    static hwtest::LineSink* const out = [] {
        auto* made = new hwtest::LineSink();
        PrintList::instance()->addText(made);
        return made;
    }();
    return *out;
}
Positions& positions()
{
    static Positions* const out = [] {
        Positions* made = new Positions();
        PrintList::instance()->addPrinter(made);
        return made;
    }();
    return *out;
}

int aliveSwitches = 0;
void countAliveSwitch() { ++aliveSwitches; }

int count(const std::vector<std::string>& texts, const std::string& text)
{
    int n = 0;
    for (const std::string& line : texts) {
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

class Process1Test : public ::testing::Test {
protected:
    Process1Test() : db(kmtest::machineDatabase())
    {
        lines().lines.clear();
        positions().texts.clear();
        aliveSwitches = 0;
    }
    static Process1& process()
    {
        static CpuLoadShell shell;
        // The program's process map names Process1; the test's does too.
        if (!ProcessMap::instance()->isKnownProcess(Process1::kProcessId, 0)) {
            ProcessMap::instance()->add(ProcessMapEntry(
                Process1::kProcessId, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(), "Process1"));
        }
        static Process1* const made = new Process1(&shell, ManualTickCount::ticks, &countAliveSwitch);
        return *made;
    }
    std::int32_t ioTime(std::int32_t element)
    {
        bool ok = false;
        return db.getLong(DataBaseIdent(DBI_PERF_IO_TIMES, -3, element), ok);
    }
    DataBaseAccess& db;
};

TEST_F(Process1Test, PassesWriteTheLoadAndTimesAndSwitchTheAliveSupervisionOnceAfter30s)
{
    Process1& p1 = process();
    p1.begin();
    // The I/O cycle's statistics: entries of the minima, maxima and averages.
    const std::uint32_t first[IoSyncPerformance::kValues] = {10, 20, 30, 40, 50, 60, 70};
    const std::uint32_t second[IoSyncPerformance::kValues] = {30, 10, 50, 20, 90, 80, 70};
    IoSyncPerformance::instance().record(first);
    IoSyncPerformance::instance().record(second);
    p1.step();

    bool ok = false;
    EXPECT_FLOAT_EQ(12.5f, db.getFloat(DataBaseIdent::own(DBI_PERF_CPU_LOAD), ok));
    for (std::int32_t j = 0; j < IoSyncPerformance::kValues; ++j) {
        EXPECT_EQ(static_cast<std::int32_t>(std::min(first[j], second[j])), ioTime(j)) << j;
        EXPECT_EQ(static_cast<std::int32_t>(std::max(first[j], second[j])), ioTime(7 + j)) << j;
    }
    std::int32_t averages[IoSyncPerformance::kValues];
    IoSyncPerformance::instance().copyAverages(averages);
    EXPECT_EQ(averages[4], ioTime(18));
    EXPECT_NE(0, ioTime(18));
    // The screen: time of day, running time, heap probe.
    ASSERT_EQ(3u, positions().texts.size());
    EXPECT_EQ(0u, positions().texts[0].find("60,10:"));
    EXPECT_EQ(8u + 6u, positions().texts[0].size());
    EXPECT_EQ("60,9:00:00:00", positions().texts[1]);
    EXPECT_EQ(0u, positions().texts[2].find("60,8:"));

    // No mail, no line; the switch waits until more than 30 s have run.
    ManualTickCount::pass(30000);
    p1.step();
    EXPECT_EQ(0, aliveSwitches);
    EXPECT_EQ("60,9:00:00:30", positions().texts[4]);
    ManualTickCount::pass(1);
    p1.step();
    ManualTickCount::pass(3600000 + 60000);
    p1.step();
    EXPECT_EQ(1, aliveSwitches);
    EXPECT_EQ(1, count(lines().lines, "useAliveSupervision ON"));
    EXPECT_EQ("60,9:01:01:30", positions().texts[10]);

    // A mail of any id is printed as one long, once (the database's order
    // mails of the subscription are printed the same way).
    const int printed = count(lines().lines, "Process1: x=");
    ZelMail mail(0, 0);
    mail.putLong(-4711);
    mail.setMessageId(99);
    MailServer::instance()->send(p1.getProcessIdent(), mail);
    p1.step();
    EXPECT_EQ(1, count(lines().lines, "Process1: x=-4711"));
    EXPECT_EQ(1, count(lines().lines, "useAliveSupervision ON"));
    p1.step();
    EXPECT_EQ(printed + 1, count(lines().lines, "Process1: x="));
}

// Until the I/O cycle records processor loads only the CPU load's element 0
// changes; then every load item follows the cycle's load vectors.
TEST_F(Process1Test, TheLoadItemsFollowTheCyclesLoadSamples)
{
    Process1& p1 = process();
    const std::int32_t phaseItems[] = {DBI_PERF_IO_READ_CPU_LOAD, DBI_PERF_RUN_EXEC_CPU_LOAD,
                                       DBI_PERF_POST_RUN_EXEC_CPU_LOAD};
    const auto load = [this](std::int32_t item, std::int32_t element) {
        bool ok = false;
        return db.getFloat(DataBaseIdent(item, -3, element), ok);
    };
    for (std::int32_t i = 0; i < 3; ++i) {
        for (std::int32_t item : phaseItems) {
            db.setFloat(DataBaseIdent(item, -3, i), 7.0);
        }
        db.setFloat(DataBaseIdent(DBI_PERF_CPU_LOAD, -3, i), 7.0);
    }
    p1.step();
    EXPECT_FLOAT_EQ(12.5f, load(DBI_PERF_CPU_LOAD, 0));
    for (std::int32_t i = 0; i < 3; ++i) {
        for (std::int32_t item : phaseItems) {
            EXPECT_FLOAT_EQ(7.0f, load(item, i)) << item << "[" << i << "]";
        }
        if (i > 0) {
            EXPECT_FLOAT_EQ(7.0f, load(DBI_PERF_CPU_LOAD, i)) << i;
        }
    }

    // Samples (write start, read end, cycle start) of two cycles.
    IoSyncPerformance::instance().recordLoads(40.0, 20.0, 10.0);
    IoSyncPerformance::instance().recordLoads(60.0, 10.0, 30.0);
    p1.step();
    struct Expected {
        std::int32_t item;
        float values[3];  // last, minimum, maximum
    };
    const Expected expected[] = {
        {DBI_PERF_IO_READ_CPU_LOAD, {10.0f, 10.0f, 20.0f}},
        {DBI_PERF_RUN_EXEC_CPU_LOAD, {60.0f, 40.0f, 60.0f}},
        {DBI_PERF_POST_RUN_EXEC_CPU_LOAD, {30.0f, 10.0f, 30.0f}},
        {DBI_PERF_CPU_LOAD, {33.8f, 20.2f, 37.0f}},
    };
    for (const Expected& e : expected) {
        for (std::int32_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(e.values[i], load(e.item, i), 1e-4) << e.item << "[" << i << "]";
        }
    }
}

} // namespace
