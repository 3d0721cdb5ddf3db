// The operating-time counters through the log process: item changes and
// log orders as real mails, totals into the store and the items.
#include "QuorSystem/LogProcess.h"

#include <gtest/gtest.h>

#include <map>

#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/FakeConfiguration.h"
#include "DrillTest/QuietShell.h"
#include "QuorSystem/LogOrderMail.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

// Tests write to the map directly and then call rebuild(), so new counters start from totals as if
// an earlier run had saved them.
class MemoryStore : public rb::IOperatingTimeStore {
public:
    // Reading through operator[] inserts 0 for a time that was never set, so a cleared map acts as
    // a store where every total is zero.
    std::int32_t get(rb::OperatingTime time) override { return values[time]; }
    void set(rb::OperatingTime time, std::int32_t seconds) override { values[time] = seconds; }
    // set() already changes the map, so this count is the only sign that the process really asked
    // for a save.
    void save() override { ++saves; }
    std::map<rb::OperatingTime, std::int32_t> values;
    int saves = 0;
};

class FixedMissedEvents : public rb::IIoMissedEvents {
public:
    // Four different numbers, so that a value landing in the wrong item would show. The tests look
    // at the first, 3, and the last, 6.
    std::array<std::int32_t, 4> missedEvents() override { return {3, 4, 5, 6}; }
};

class LogProcessTest : public ::testing::Test {
protected:
    // Runs once for the whole suite. The process is entered in the map under the module's own type
    // so that the mail server delivers to it, and the fakes are made before the process because
    // its constructor takes them.
    static void SetUpTestSuite()
    {
        rb::test::startQuietShell("QuorSystemTest");
        rb::test::DrillTestDatabase::access();
        const std::int32_t moduleType = ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
        ProcessMap::instance()->add(ProcessMapEntry(rb::LogProcess::kProcessId, moduleType, "Log"));
        s_config = new rb::test::FakeConfiguration;
        s_store = new MemoryStore;
        s_missed = new FixedMissedEvents;
        // Lives to the end of the program; driven on the test's thread.
        s_process = new rb::LogProcess(s_config, s_store, s_missed, true, &ManualTickCount::ticks);
    }

    // Every item off, the counters made anew over the store's totals.
    void SetUp() override
    {
        // These switches are the inputs of the counters. Any of them left on by an earlier test
        // would keep a watch running into the next one.
        for (std::int32_t id : {DBI_OUT_R_THRUST_PUMP, DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4, DBI_ROTATION_MOTOR_RUNNING,
                                DBI_OUT_R_DRIVE_CONTACTOR_QUOR4, DBI_MWD_DRILLING_ON, DBI_DIESEL_ENGINE_ON}) {
            db().setBool(DataBaseIdent::own(id), false);
        }
        // The defaults give the rig every counter the tests use: layout 0 has a thrust pump
        // counter, while layouts 1 and 2 do not.
        s_config->set("getThrustMotorLayout", 0);
        s_config->set("hasLubeMotor", 1);
        s_config->set("hasLubePump", 1);
        // The old counters must see the switch-offs before the store is cleared. Otherwise a total
        // they write on stopping could end up in the fresh store.
        s_process->handleMails();
        s_store->values.clear();
        rebuild();
    }

    static DataBaseAccess& db() { return rb::test::DrillTestDatabase::access(); }
    // New counters over the store as it is (the old ones take the waiting
    // mails first).
    static void rebuild()
    {
        // Mails still waiting belong to the old counters. Left in the mailbox, they would reach
        // the new ones and could start or stop a watch there.
        s_process->handleMails();
        s_process->createCounters();
        s_process->postRun();
    }
    static std::int32_t value(std::int32_t id)
    {
        bool ok = false;
        return db().getLong(DataBaseIdent::own(id), ok);
    }
    // The manual clock moves only here, so switches and orders between two calls take no time at
    // all and the expected seconds are exact.
    static void cycleAfter(std::uint32_t ms)
    {
        ManualTickCount::pass(ms);
        s_process->postRun();
    }
    // The database write reaches the process as a mail, and postRun() makes it take effect at the
    // current tick, before the clock moves on.
    static void switchItem(std::int32_t id, bool on)
    {
        db().setBool(DataBaseIdent::own(id), on);
        s_process->postRun();
    }
    // Only puts the mail into the mailbox. Nothing happens to it until the next postRun() or
    // handleMails().
    static void send(const Message& message)
    {
        ZelMail mail;
        message.toMail(mail);
        MailServer::instance()->send(s_process->getProcessIdent(), mail);
    }
    // Sends the order itself instead of writing the item. The value goes as a long, since the
    // tests need 0, 1 and 2 and a bool could not carry the last one.
    static void reamingValue(std::int32_t reaming)
    {
        DbParamOrder order;
        order.initShort(DBI_DRI_REAMING_ON, DataBaseIdent::kOwnUnitAtConstruction, static_cast<std::uint32_t>(reaming),
                        0, DB_KIND_LONG, 0, 1);
        send(order);
        s_process->postRun();
    }
    static void logOrder(std::int32_t code, std::int32_t seconds)
    {
        rb::LogOrderMail order;
        order.set(code, seconds);
        send(order);
        s_process->postRun();
    }

    // One process serves all tests of the suite, so its state carries over from test to test and
    // SetUp() has to bring it back to a known start.
    static rb::test::FakeConfiguration* s_config;
    static MemoryStore* s_store;
    static FixedMissedEvents* s_missed;
    static rb::LogProcess* s_process;
};

rb::test::FakeConfiguration* LogProcessTest::s_config = nullptr;
MemoryStore* LogProcessTest::s_store = nullptr;
FixedMissedEvents* LogProcessTest::s_missed = nullptr;
rb::LogProcess* LogProcessTest::s_process = nullptr;

} // namespace

TEST(OperatingTimeTextTest, SecondsShowAsHoursMinutesSeconds)
{
    EXPECT_EQ(0, rb::toHoursMinutesSeconds(0));
    EXPECT_EQ(10001, rb::toHoursMinutesSeconds(3601));
    EXPECT_EQ(5959, rb::toHoursMinutesSeconds(3599));
    // Hours, minutes and seconds become decimal digit groups: 4442706 s are 1234 h 5 min 6 s, so
    // 1234 * 10000 + 5 * 100 + 6 = 12340506. The hours are not cut to two digits.
    EXPECT_EQ(12340506, rb::toHoursMinutesSeconds(1234 * 3600 + 5 * 60 + 6));
}

TEST_F(LogProcessTest, RunningTimeAddsWholeSecondsToTheSavedTotal)
{
    s_store->values[rb::OperatingTime::ThrustPump] = 3600;
    rebuild();
    const int saves = s_store->saves;
    switchItem(DBI_OUT_R_THRUST_PUMP, true);
    // Only whole seconds count: 1999 ms add 1 s to the saved 3600 s. The store then holds 3601 in
    // plain seconds, while the item shows 1 h 0 min 1 s as 10001.
    cycleAfter(1999);
    EXPECT_EQ(10001, value(DBI_OUT_R_THRUST_PUMP_TIME));
    EXPECT_EQ(3601, s_store->values[rb::OperatingTime::ThrustPump]);
    EXPECT_GT(s_store->saves, saves);
    switchItem(DBI_OUT_R_THRUST_PUMP, false);
    // A watch that still ran would add a full minute here and show 10101.
    cycleAfter(60000);
    EXPECT_EQ(10001, value(DBI_OUT_R_THRUST_PUMP_TIME)) << "stopped with the pump";
    EXPECT_EQ(3, value(DBI_PERF_IO_READ_MISSED_EVENTS));
    EXPECT_EQ(6, value(DBI_PERF_POST_RUN_EXEC_MISSED_EVENTS));
}

TEST_F(LogProcessTest, ALogOrderSetsTheCounterAndItCountsOn)
{
    switchItem(DBI_ROTATION_MOTOR_RUNNING, true);
    cycleAfter(5000);
    // The order replaces the 5 s counted so far instead of adding to them: 7200 s show as 20000.
    logOrder(rb::LogOrderMail::kRotationTime, 7200);
    EXPECT_EQ(20000, value(DBI_OUT_R_ROTATION_TIME));
    cycleAfter(61000);
    // The running watch goes on from the ordered value: 7200 + 61 = 7261 s, which is 2 h 1 min 1
    // s.
    EXPECT_EQ(20101, value(DBI_OUT_R_ROTATION_TIME));

    // Stopped counters are set as well, and stay.
    logOrder(rb::LogOrderMail::kDrivePumpTime, 59);
    cycleAfter(5000);
    EXPECT_EQ(59, value(DBI_OUT_R_HYD_VF_DRIVE_PUMP_TIME));
    logOrder(rb::LogOrderMail::kIdleTime, 3600);
    // With engine and drive contactor off the idle counter is running, but no time passes between
    // the order and this read, so the value is exactly one hour.
    EXPECT_EQ(10000, value(DBI_RIG_ACC_IDLE_TIME));
}

TEST_F(LogProcessTest, CountersTheRigLacksTakeNoOrders)
{
    struct Case {
        const char* query;
        long value;
        std::int32_t code;
        std::int32_t item;
    };
    const Case cases[] = {
        {"getThrustMotorLayout", 1, rb::LogOrderMail::kThrustPumpTime, DBI_OUT_R_THRUST_PUMP_TIME},
        {"getThrustMotorLayout", 2, rb::LogOrderMail::kThrustPumpTime, DBI_OUT_R_THRUST_PUMP_TIME},
        {"hasLubeMotor", 0, rb::LogOrderMail::kLubePumpTime, DBI_OUT_R_ELECTRIC_LUBE_PUMP_TIME},
    };
    for (const Case& c : cases) {
        // Called by hand for each case, so that the configuration is back at its defaults and only
        // the one query under test differs.
        SetUp();
        // The 77 is a marker that no counter would produce here. It has to be written after
        // SetUp(), where the counter still exists, and before the rebuild that leaves it out.
        db().setLong(DataBaseIdent::own(c.item), 77);
        s_config->set(c.query, c.value);
        rebuild();
        logOrder(c.code, 7200);
        cycleAfter(1000);
        EXPECT_EQ(77, value(c.item)) << c.query << " " << c.value;
        // Order codes lie one above the OperatingTime values, hence the - 1. An entry that was
        // never stored reads as 0 and passes too.
        EXPECT_NE(7200, s_store->values[static_cast<rb::OperatingTime>(c.code - 1)]) << c.query;
    }
}

TEST_F(LogProcessTest, WorkingTimeRunsWithTheEngineOrAPumpAndIdleTimeOtherwise)
{
    cycleAfter(10000);
    EXPECT_EQ(10, value(DBI_RIG_ACC_IDLE_TIME));
    EXPECT_EQ(0, value(DBI_RIG_ACC_WORKING_TIME));
    // From here the time goes to the working counter: idle stays at 10 while working gains 20.
    switchItem(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4, true);
    cycleAfter(20000);
    EXPECT_EQ(10, value(DBI_RIG_ACC_IDLE_TIME));
    EXPECT_EQ(20, value(DBI_RIG_ACC_WORKING_TIME));
    // The engine comes on before the contactor goes off, so the rig is working without a break and
    // the next 5 s make 20 + 5 = 25.
    switchItem(DBI_DIESEL_ENGINE_ON, true);
    switchItem(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4, false);
    cycleAfter(5000);
    EXPECT_EQ(25, value(DBI_RIG_ACC_WORKING_TIME)) << "the engine alone keeps it working";
    switchItem(DBI_DIESEL_ENGINE_ON, false);
    cycleAfter(5000);
    // Idle time resumes from its old total, 10 + 5 = 15, and does not start again at zero.
    EXPECT_EQ(15, value(DBI_RIG_ACC_IDLE_TIME));
}

TEST_F(LogProcessTest, DrillingCountsAsPilotOrReamingByTheValueAtItsStart)
{
    // Reaming value 2 starts neither.
    reamingValue(2);
    // The switch to drilling is where the reaming value picks the watch: 0 starts pilot, 1 starts
    // reaming, and 2 leaves both at zero.
    switchItem(DBI_MWD_DRILLING_ON, true);
    cycleAfter(10000);
    switchItem(DBI_MWD_DRILLING_ON, false);
    EXPECT_EQ(0, value(DBI_OUT_R_PILOT_DRILL_TIME));
    EXPECT_EQ(0, value(DBI_OUT_R_REAMING_DRILL_TIME));

    reamingValue(1);
    switchItem(DBI_MWD_DRILLING_ON, true);
    cycleAfter(10000);
    switchItem(DBI_MWD_DRILLING_ON, false);
    EXPECT_EQ(10, value(DBI_OUT_R_REAMING_DRILL_TIME));

    // A change during drilling: the end stops the watch that was started.
    reamingValue(0);
    switchItem(DBI_MWD_DRILLING_ON, true);
    cycleAfter(7000);
    // The pilot watch is already running, and the new value must neither move the time to reaming
    // nor keep pilot from being stopped.
    reamingValue(1);
    switchItem(DBI_MWD_DRILLING_ON, false);
    // A watch missed by the stop would show now: pilot would stand at 107 instead of 7. Reaming
    // keeps the 10 s of the earlier run.
    cycleAfter(60000);
    EXPECT_EQ(7, value(DBI_OUT_R_PILOT_DRILL_TIME));
    EXPECT_EQ(10, value(DBI_OUT_R_REAMING_DRILL_TIME));
}

TEST_F(LogProcessTest, TotalsContinueFromTheStoreAfterARestart)
{
    switchItem(DBI_ROTATION_MOTOR_RUNNING, true);
    cycleAfter(42000);
    switchItem(DBI_ROTATION_MOTOR_RUNNING, false);
    EXPECT_EQ(42, s_store->values[rb::OperatingTime::Rotation]);

    // A restart: new counters over the same store, the watch stopped.
    s_process->createCounters();
    // The motor is off, so these 10 s add nothing and the item shows just the 42 s read back from
    // the store.
    cycleAfter(10000);
    EXPECT_EQ(42, value(DBI_OUT_R_ROTATION_TIME));
}

TEST_F(LogProcessTest, BadCodesAndUnknownMailsAreFailedChecks)
{
    FailedChecks checks;
    // 9 is not a valid order code. The check may fail more than once on its way through the mail,
    // so the test asks for at least one.
    logOrder(9, 100);
    EXPECT_GE(checks.count("LogOrderMail.cpp(9)"), 1u);
    ZelMail other;
    other.setMessageId(77);
    MailServer::instance()->send(s_process->getProcessIdent(), other);
    s_process->postRun();
    // The number in brackets is the id of the mail that was not recognised, so the entry can only
    // come from the mail sent above.
    EXPECT_EQ(1u, checks.count("LogProcess.cpp(77)"));
}
