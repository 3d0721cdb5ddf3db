// The operator control process and the lever allocation process as real
// processes over a stand-alone database of a small table: allocations by
// AllocMail with the two-step publication held at its 250 ms sleep, a
// foreign write corrected, and levers that follow only the operator who
// holds the boom.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "Base/Mail/AllocMail.h"
#include "Base/alloc/LeverAllocationProcess.h"
#include "Base/alloc/OpControlProcess.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneralTest/HeldSleeps.h"
#include "database/StandAloneTestSupport.h"
#include "keys/KeyProcessTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace {

enum AllocItem : std::int32_t {
    kMain = -29,
    kOption1 = -30,
    kOption2 = -31,
    kStickX = 10,   // float source
    kStickY = 11,   // float source
    kSwitch = 12,   // bool source
    kFeed = 20,     // float target
    kRotate = 21,   // float target
    kHammer = 22,   // bool target
};

std::int32_t g_allocProcessId = 760;

// The database of boom 1 (module type 0, index 0), the only active boom.
class AllocationTest : public ::testing::Test {
protected:
    AllocationTest()
    {
        proctest::ensureShell();
        for (std::int32_t id : {kMain, kOption1, kOption2}) {
            m_store.table.addItem(DataBaseTableItem(id, "DBI_ALLOC", 0, 1, 0, 1, -2.0, -2.0, 7.0, 0, nullptr, -1));
        }
        for (std::int32_t id : {kStickX, kStickY, kFeed, kRotate}) {
            m_store.table.addItem(DataBaseTableItem(id, "DBI_LEVER", 1, 1, 0, 1, -100.0, 0.0, 100.0, 0, nullptr, -1));
        }
        for (std::int32_t id : {kSwitch, kHammer}) {
            m_store.table.addItem(DataBaseTableItem(id, "DBI_SWITCH", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        }
        m_store.start();
    }

    std::int32_t value(std::int32_t id)
    {
        bool ok = false;
        return DataBaseAccess(m_store.db.get()).getLong(DataBaseIdent(id, 0, 0), ok);
    }
    float level(std::int32_t id)
    {
        bool ok = false;
        return DataBaseAccess(m_store.db.get()).getFloat(DataBaseIdent(id, 0, 0), ok);
    }
    bool waitValue(std::int32_t id, std::int32_t expected)
    {
        return proctest::waitFor([&] { return value(id) == expected; });
    }
    bool waitLevel(std::int32_t id, float expected)
    {
        return proctest::waitFor([&] { return level(id) == expected; });
    }

    // Processes live to the end of the program; each test has its own.
    OpControlProcess& startControl()
    {
        OpControlProcess* process =
            new OpControlProcess(proctest::localId(g_allocProcessId++), nullptr, m_sleeps, m_store.db.get());
        process->resume();
        return *process;
    }
    void alloc(OpControlProcess& process, std::int32_t op, std::int32_t unit, std::int32_t kind, bool allocate,
               bool takeOver = false)
    {
        AllocMail mail;
        mail.setOperator(op);
        mail.setUnit(unit);
        mail.setKind(kind);
        mail.setAllocate(allocate);
        mail.setTakeOver(takeOver);
        ZelMail raw;
        MailServer::instance()->send(process.getProcessIdent(), mail.toMail(raw));
    }

    // A boom module (type 0, index 0) with the test's items. Its database
    // lives as long as the processes that read it, to the end of the
    // program; each case runs in a program of its own (CMakeLists.txt).
    satest::StandAloneParts& m_store = programStore();
    // One for the program: the processes of every test sleep on it.
    HeldSleeps* m_sleeps = sharedSleeps();

    static satest::StandAloneParts& programStore()
    {
        static satest::StandAloneParts* const store = new satest::StandAloneParts(0, 0);
        return *store;
    }
    static HeldSleeps* sharedSleeps()
    {
        static HeldSleeps* const sleeps = new HeldSleeps();
        return sleeps;
    }
};

} // namespace

TEST_F(AllocationTest, AnOperatorTakesGivesUpAndMovesInTwoSteps)
{
    OpControlProcess& control = startControl();
    alloc(control, 3, 0, 0, true);
    ASSERT_TRUE(waitValue(kMain, 3)) << "free: at once";

    // Operator 5 without take-over changes nothing; giving up what another
    // holds neither.
    alloc(control, 5, 0, 0, true);
    alloc(control, 5, 0, 0, false);
    alloc(control, 3, 1, 0, true);
    alloc(control, 3, 0, 1, true);
    // Operator 3 moves to option 1: main is published free first.
    ASSERT_EQ(250u, m_sleeps->nextSleep());
    EXPECT_EQ(-2, value(kMain));
    EXPECT_EQ(-2, value(kOption1));
    m_sleeps->release();
    ASSERT_TRUE(waitValue(kOption1, 3));
    EXPECT_EQ(-2, value(kMain));

    // Take-over: option 1 shows free for the sleep, then operator 5.
    alloc(control, 5, 0, 1, true, true);
    ASSERT_EQ(250u, m_sleeps->nextSleep());
    EXPECT_EQ(-2, value(kOption1));
    m_sleeps->release();
    ASSERT_TRUE(waitValue(kOption1, 5));
    alloc(control, 5, 0, 1, false);
    ASSERT_TRUE(waitValue(kOption1, -2));
    EXPECT_EQ(-2, value(kOption2));
}

TEST_F(AllocationTest, AForeignWriteIsReportedAndCorrected)
{
    keytest::KeyChecks checks;
    OpControlProcess& control = startControl();
    alloc(control, 2, 0, 2, true);
    ASSERT_TRUE(waitValue(kOption2, 2));
    DataBaseAccess(m_store.db.get()).setLong(DataBaseIdent(kMain, 0, 0), 6);
    EXPECT_TRUE(waitValue(kMain, -2)) << "the tables published again";
    EXPECT_TRUE(proctest::waitFor([&] { return checks.count("OpControlProcess(-29)") == 1; })) << checks.joined();
    EXPECT_EQ(2, value(kOption2));
}

TEST_F(AllocationTest, LeversFollowOnlyTheOperatorWhoHoldsTheBoom)
{
    LeverAllocationConnectionList connections;
    const DataBaseIdent feed(kFeed, 0, 0), rotate(kRotate, 0, 0), hammer(kHammer, 0, 0);
    connections.addTail(LeverAllocationConnection(feed, 0, DataBaseIdent(kStickX, 0, 0)));
    connections.addTail(LeverAllocationConnection(hammer, 0, DataBaseIdent(kSwitch, 0, 0)));
    connections.addTail(LeverAllocationConnection(feed, 1, DataBaseIdent(kStickY, 0, 0)));
    connections.addTail(LeverAllocationConnection(rotate, 1, DataBaseIdent(kStickX, 0, 0)));
    LeverAllocationProcess* levers =
        new LeverAllocationProcess(0, connections, kMain, m_store.db.get(), proctest::localId(g_allocProcessId++));
    levers->resume();
    DataBaseAccess db(m_store.db.get());
    // Written again until the process has subscribed and seen it.
    ASSERT_TRUE(proctest::waitFor([&] {
        db.setLong(DataBaseIdent(kMain, 0, 0), -2);
        db.setLong(DataBaseIdent(kMain, 0, 0), 0);
        return levers->getAllocation() == 0;
    })) << "operator 0 takes the boom";

    db.setFloat(DataBaseIdent(kStickX, 0, 0), 40.0);
    db.setBool(DataBaseIdent(kSwitch, 0, 0), true);
    ASSERT_TRUE(waitLevel(kFeed, 40.0f));
    ASSERT_TRUE(proctest::waitFor([&] {
        bool ok = false;
        return db.getBool(DataBaseIdent(kHammer, 0, 0), ok);
    }));
    EXPECT_EQ(0.0f, level(kRotate));

    // Straight to operator 1: operator 0's targets go to zero and its
    // sources stop, then operator 1's levers drive.
    db.setLong(DataBaseIdent(kMain, 0, 0), 1);
    ASSERT_TRUE(waitLevel(kFeed, 0.0f));
    ASSERT_TRUE(proctest::waitFor([&] {
        bool ok = false;
        return !db.getBool(DataBaseIdent(kHammer, 0, 0), ok);
    })) << "operator 0's switch target released";
    db.setBool(DataBaseIdent(kSwitch, 0, 0), false);
    db.setBool(DataBaseIdent(kSwitch, 0, 0), true);
    db.setFloat(DataBaseIdent(kStickY, 0, 0), -20.0);
    ASSERT_TRUE(waitLevel(kFeed, -20.0f));
    db.setFloat(DataBaseIdent(kStickX, 0, 0), 55.0);
    ASSERT_TRUE(waitLevel(kRotate, 55.0f));
    bool ok = false;
    EXPECT_FALSE(db.getBool(DataBaseIdent(kHammer, 0, 0), ok)) << "operator 0's switch no longer copied";

    // Released: every target of the list goes to zero, sources stop.
    db.setLong(DataBaseIdent(kMain, 0, 0), -2);
    ASSERT_TRUE(waitLevel(kRotate, 0.0f));
    EXPECT_EQ(0.0f, level(kFeed));
    db.setFloat(DataBaseIdent(kStickY, 0, 0), 10.0);
    db.setLong(DataBaseIdent(kMain, 0, 0), 5);
    ASSERT_TRUE(proctest::waitFor([&] { return levers->getAllocation() == 5; })) << "an operator without levers";
    EXPECT_EQ(0.0f, level(kFeed));
}
