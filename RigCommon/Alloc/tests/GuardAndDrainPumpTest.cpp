// The guard table and the drain pump supervision on the manual clock, fed
// with database orders; their event reports are taken from a listener.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Alloc/DrainPumpFSM.h"
#include "Alloc/GuardTable.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommonTest/EventReportListener.h"
#include "RigCommonTest/ItemOrders.h"
#include "RigCommonTest/TestDatabase.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using rigc::test::boolOrder;
using rigc::test::floatOrder;
using rigc::test::longOrder;

using Report = rigc::test::EventReportListener::Report;

// The event reports since the last call.
std::vector<Report> takeReports()
{
    // The static is built on the first call and then shared by all tests. It can only receive
    // events raised after that, and it keeps what a test leaves untaken, which is why both
    // fixtures call this before their test starts.
    static rigc::test::EventReportListener listener(63, 128);
    return listener.take();
}

class ModuleIndexOne : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleIndex() const override { return 1; }
};

// Items of the three value types.
constexpr std::int32_t kLongItem = DBI_MOVE_SELECTED_LINK;
// The guard tests use this as a plain float input; the drain pump fixture uses it as the pump's
// running feedback, and the bool item as its output.
constexpr std::int32_t kFloatItem = DBI_MOVE_CALIB_CYL_REFERENCE_VEL;
constexpr std::int32_t kBoolItem = DBI_MOVE_CALIBRATE_OUTPUT;
constexpr std::int32_t kEnableItem = DBI_MOVE_CALIBRATE_REGULATOR;

// A table that records what it tells the guard's users: (guard item, active).
class ChangeRecordingTable : public GuardTable {
public:
    ChangeRecordingTable() : GuardTable(&ManualTickCount::ticks) {}
    void onGuardChanged(const GuardTableItem& guard, bool active) override
    {
        changes.emplace_back(guard.guardItem, active);
    }
    std::vector<std::pair<std::int32_t, bool>> changes;
};

class GuardTableTest : public ::testing::Test {
protected:
    GuardTableTest()
    {
        // The database is shared between tests, so the ignore item is reset here; otherwise a
        // guard could start with its conditions met.
        db.setBool(DataBaseIdent::own(DBI_COMMON_IGNORE_GUARDS), false);
        // Drops what an earlier test left and makes sure the listener exists before the first
        // event.
        takeReports();
    }
    // The test database before the table's own access.
    DataBaseAccess& db = rigc::test::TestDatabase::access();
    GuardTable table{&ManualTickCount::ticks};
};

} // namespace

TEST_F(GuardTableTest, EachValueTypeRaisesOnAndClearsOff)
{
    table.addGuard(GuardTableItem(kLongItem, -100, -1));
    table.addGuard(GuardTableItem(kFloatItem, -101, -1));
    table.addGuard(GuardTableItem(kBoolItem, -102, -1));
    table.init(ProcessIdent(63));

    // The rows build on each other and must stay in this order: 5 after 3 is still on and reports
    // nothing, and the first 1e-16 meets an input that is already off. That value is not zero, yet
    // it counts as off, so floats are compared with a small tolerance.
    const struct {
        DbParamOrder order;
        std::vector<Report> reports;
    } cases[] = {
        {longOrder(kLongItem, 3), {{-100, true}}},
        {longOrder(kLongItem, 5), {}},
        {longOrder(kLongItem, 0), {{-100, false}}},
        {floatOrder(kFloatItem, 1e-16f), {}},
        {floatOrder(kFloatItem, 0.5f), {{-101, true}}},
        {floatOrder(kFloatItem, 1e-16f), {{-101, false}}},
        {boolOrder(kBoolItem, true), {{-102, true}}},
        {boolOrder(kBoolItem, false), {{-102, false}}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(table.handleOrder(c.order));
        // The order has already been evaluated; this extra pass must not report the same change
        // twice.
        table.checkGuards();
        EXPECT_EQ(c.reports, takeReports()) << c.order.getDataBaseIdent().id;
    }
    // An item that no guard watches is answered with false.
    EXPECT_FALSE(table.handleOrder(longOrder(DBI_MOVE_CALIB_STATUS, 1)));
}

TEST_F(GuardTableTest, IgnoredGuardsStillReportTheirInput)
{
    table.addGuard(GuardTableItem(kLongItem, -100, -1));
    db.setBool(DataBaseIdent::own(DBI_COMMON_IGNORE_GUARDS), true);
    // The ignore item is written straight to the database and no order is sent for it; checkGuards
    // is what picks it up.
    table.checkGuards();
    EXPECT_TRUE(table.isIgnoringGuards());
    // The state adds 1 for an input that is on and 2 for conditions that are met. Here it is 2
    // (ignored, input off), then 3 once the input is on, and 0 when guards count again.
    EXPECT_EQ(2, table.findGuard(kLongItem)->state);

    table.handleOrder(longOrder(kLongItem, 1));
    EXPECT_EQ(3, table.findGuard(kLongItem)->state);
    table.handleOrder(longOrder(kLongItem, 0));
    EXPECT_EQ((std::vector<Report>{{-100, true}, {-100, false}}), takeReports());

    db.setBool(DataBaseIdent::own(DBI_COMMON_IGNORE_GUARDS), false);
    table.checkGuards();
    EXPECT_EQ(0, table.findGuard(kLongItem)->state);
}

TEST_F(GuardTableTest, InputChangesReachTheUsersOnlyWhileTheConditionsAreNotMet)
{
    using Changes = std::vector<std::pair<std::int32_t, bool>>;
    // Used instead of the fixture's table, which has no guards in this test and so adds no
    // reports.
    ChangeRecordingTable recording;
    recording.addGuard(GuardTableItem(kLongItem, -100, -1));
    recording.handleOrder(longOrder(kLongItem, 1));
    recording.handleOrder(longOrder(kLongItem, 1));
    recording.handleOrder(longOrder(kLongItem, 0));
    // The repeated 1 is no change, so three orders give two entries.
    EXPECT_EQ((Changes{{kLongItem, true}, {kLongItem, false}}), recording.changes);
    EXPECT_EQ((std::vector<Report>{{-100, true}, {-100, false}}), takeReports());

    // Conditions met: the input is reported but not told; losing them with
    // the input on tells it as on.
    recording.changes.clear();
    db.setBool(DataBaseIdent::own(DBI_COMMON_IGNORE_GUARDS), true);
    recording.checkGuards();
    recording.handleOrder(longOrder(kLongItem, 1));
    EXPECT_TRUE(recording.changes.empty());
    EXPECT_EQ((std::vector<Report>{{-100, true}}), takeReports());
    db.setBool(DataBaseIdent::own(DBI_COMMON_IGNORE_GUARDS), false);
    recording.checkGuards();
    EXPECT_EQ((Changes{{kLongItem, true}}), recording.changes);
}

TEST_F(GuardTableTest, AnEnableItemOffForMoreThan500msDisablesTheGuard)
{
    table.addGuard(GuardTableItem(kLongItem, -100, kEnableItem));
    // The off order starts the delay. At exactly 500 ms the guard is still enabled; at 501 ms the
    // next checkGuards disables it.
    table.handleOrder(boolOrder(kEnableItem, false));
    ManualTickCount::pass(500);
    table.checkGuards();
    EXPECT_TRUE(table.findGuard(kLongItem)->enabled);
    ManualTickCount::pass(1);
    table.checkGuards();
    EXPECT_FALSE(table.findGuard(kLongItem)->enabled);
    // Disabling raises the guard's event by itself, although no order has switched the input on.
    EXPECT_EQ((std::vector<Report>{{-100, true}}), takeReports());

    // Disabled: the input reports nothing; enabling clears the event.
    table.handleOrder(longOrder(kLongItem, 1));
    table.handleOrder(longOrder(kLongItem, 0));
    EXPECT_TRUE(takeReports().empty());
    // Enabling has no delay: the order alone clears the event, without a checkGuards call.
    table.handleOrder(boolOrder(kEnableItem, true));
    EXPECT_EQ((std::vector<Report>{{-100, false}}), takeReports());

    // Back on within the delay: the guard stays enabled.
    table.handleOrder(boolOrder(kEnableItem, false));
    ManualTickCount::pass(300);
    table.handleOrder(boolOrder(kEnableItem, true));
    // Since the off order 600 ms have passed, more than the delay. The guard stays enabled only
    // because the on order ended the running delay.
    ManualTickCount::pass(300);
    table.checkGuards();
    EXPECT_TRUE(table.findGuard(kLongItem)->enabled);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(GuardTableTest, OnlyModuleIndexZeroReports)
{
    table.addGuard(GuardTableItem(kLongItem, -100, -1));
    ModuleInfoProvider* provider = ModuleInfoProvider::instance();
    zel::IModuleInfo* own = provider->getModuleInfo();
    ModuleIndexOne other;
    // The provider is process-wide and is handed a pointer to a local object, so the previous info
    // must be put back before this test ends, or later tests would run with index 1 and a dangling
    // pointer.
    provider->setModuleInfo(&other);
    table.handleOrder(longOrder(kLongItem, 1));
    provider->setModuleInfo(own);
    // The input is still tracked under another module index; only the report is held back.
    EXPECT_EQ(1, table.findGuard(kLongItem)->state);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(GuardTableTest, ThirtyDistinctGuardsAndReplacingOneKeepsTheCount)
{
    for (std::int32_t i = 0; i < GuardTable::kMaxGuards; ++i) {
        table.addGuard(GuardTableItem(20000 + i, -100 - i, -1));
    }
    // Item 20000 is already in the full table, so its entry is replaced and its event changes from
    // -100 to -999. Item 21000 is new and is refused, leaving the table as it was.
    table.addGuard(GuardTableItem(20000, -999, -1));
    EXPECT_EQ(30, table.getGuardCount());
    EXPECT_EQ(-999, table.findGuard(20000)->eventId);
    table.addGuard(GuardTableItem(21000, -1000, -1));
    EXPECT_EQ(30, table.getGuardCount());
    EXPECT_EQ(nullptr, table.findGuard(21000));
}

namespace {

class DrainPumpTest : public ::testing::Test {
protected:
    DrainPumpTest()
    {
        // Set on before init, so that the tests can see init switch the output off.
        db.setBool(output, true);
        // Emptied before init, so a report raised by init itself would still reach the test.
        takeReports();
        pump.init(ProcessIdent(63), output, started);
    }
    bool outputValue()
    {
        bool ok = false;
        return db.getBool(output, ok);
    }
    // Moves the clock first and then cycles, in steps of 50 ms. Other values are rounded up: 120
    // gives three steps, 150 ms.
    void cycleFor(std::uint32_t ms)
    {
        for (std::uint32_t t = 0; t < ms; t += 50) {
            ManualTickCount::pass(50);
            pump.cycle();
        }
    }

    DataBaseAccess& db = rigc::test::TestDatabase::access();
    DataBaseIdent output = DataBaseIdent::own(kBoolItem);
    DataBaseIdent started = DataBaseIdent::own(kFloatItem);
    DrainPumpFSM pump{&ManualTickCount::ticks};
};

} // namespace

TEST_F(DrainPumpTest, StartsStopsAndClearsTheStopOnTheNextStart)
{
    EXPECT_STREQ("Off", pump.getStateName());
    EXPECT_FALSE(outputValue());

    EXPECT_TRUE(pump.handleOrder(boolOrder(kBoolItem, true)));
    EXPECT_STREQ("OnWait", pump.getStateName());
    cycleFor(1000);
    EXPECT_TRUE(pump.handleOrder(floatOrder(kFloatItem, 1.0f)));
    EXPECT_STREQ("On", pump.getStateName());
    // Longer than the 3 s start limit, which no longer applies once the pump is on.
    cycleFor(5000);
    EXPECT_TRUE(takeReports().empty());

    // Puts the output on by hand, so the false read below must come from the pump's own write when
    // the feedback drops.
    db.setBool(output, true);
    pump.handleOrder(floatOrder(kFloatItem, 0.0f));
    EXPECT_STREQ("Off", pump.getStateName());
    EXPECT_FALSE(outputValue());
    EXPECT_EQ((std::vector<Report>{{DrainPumpFSM::kStoppedEvent, true}}), takeReports());

    pump.handleOrder(boolOrder(kBoolItem, false));
    pump.handleOrder(boolOrder(kBoolItem, true));
    EXPECT_STREQ("OnWait", pump.getStateName());
    EXPECT_EQ((std::vector<Report>{{DrainPumpFSM::kStoppedEvent, false}}), takeReports());
    // The item is neither the output nor the feedback of this pump, so the order is not taken.
    EXPECT_FALSE(pump.handleOrder(longOrder(kLongItem, 1)));
}

TEST_F(DrainPumpTest, ANeverStartingPumpTimesOutOnceAfter3s)
{
    pump.handleOrder(boolOrder(kBoolItem, true));
    db.setBool(output, true);
    // The limit must be exceeded: at exactly 3000 ms the pump still waits, and the cycle at 3050
    // ms switches it off.
    cycleFor(3000);
    EXPECT_STREQ("OnWait", pump.getStateName());
    cycleFor(50);
    EXPECT_STREQ("Off", pump.getStateName());
    EXPECT_FALSE(outputValue());
    // Further cycles in Off must not repeat the time-out, so a single report is expected.
    cycleFor(5000);
    EXPECT_EQ((std::vector<Report>{{DrainPumpFSM::kTimeoutEvent, true}}), takeReports());

    // Switched off during the wait: no time-out.
    pump.handleOrder(boolOrder(kBoolItem, false));
    pump.handleOrder(boolOrder(kBoolItem, true));
    cycleFor(1000);
    pump.handleOrder(boolOrder(kBoolItem, false));
    cycleFor(5000);
    EXPECT_STREQ("Off", pump.getStateName());
    // The empty list also shows that a new start does not report the time-out event as cleared,
    // unlike the stopped event.
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(DrainPumpTest, AFeedbackAlreadyOnIsNoStart)
{
    // Already on before the output: the machine waits for an edge and times out.
    pump.handleOrder(floatOrder(kFloatItem, 1.0f));
    EXPECT_STREQ("Off", pump.getStateName());
    pump.handleOrder(boolOrder(kBoolItem, true));
    db.setBool(output, true);
    EXPECT_STREQ("OnWait", pump.getStateName());
    cycleFor(3050);
    EXPECT_STREQ("Off", pump.getStateName());
    EXPECT_FALSE(outputValue());
    EXPECT_EQ((std::vector<Report>{{DrainPumpFSM::kTimeoutEvent, true}}), takeReports());

    // A feedback that toggles within the wait is a start.
    pump.handleOrder(boolOrder(kBoolItem, false));
    pump.handleOrder(boolOrder(kBoolItem, true));
    cycleFor(1000);
    // Losing the feedback during the wait is not a stop. It only makes the next 1.0 a change from
    // off to on, which is what counts as the start.
    pump.handleOrder(floatOrder(kFloatItem, 0.0f));
    EXPECT_STREQ("OnWait", pump.getStateName());
    pump.handleOrder(floatOrder(kFloatItem, 1.0f));
    EXPECT_STREQ("On", pump.getStateName());
    cycleFor(5000);
    EXPECT_STREQ("On", pump.getStateName());
    EXPECT_TRUE(takeReports().empty());
}

// Here the output is a long item and the feedback a bool, the reverse of neither type being fixed:
// init writes 0 over the 2, an order of -1 counts as off and 2 as on.
TEST(DrainPumpLongOutputTest, AboveZeroIsOnAndOffWritesZero)
{
    DataBaseAccess& db = rigc::test::TestDatabase::access();
    const DataBaseIdent output = DataBaseIdent::own(kLongItem);
    db.setLong(output, 2);
    DrainPumpFSM pump(&ManualTickCount::ticks);
    pump.init(ProcessIdent(63), output, DataBaseIdent::own(kBoolItem));
    bool ok = false;
    EXPECT_EQ(0, db.getLong(output, ok));

    pump.handleOrder(longOrder(kLongItem, -1));
    EXPECT_STREQ("Off", pump.getStateName());
    pump.handleOrder(longOrder(kLongItem, 2));
    EXPECT_STREQ("OnWait", pump.getStateName());
    pump.handleOrder(boolOrder(kBoolItem, true));
    EXPECT_STREQ("On", pump.getStateName());
    // A negative value also switches a running pump off. The reports of this test are not taken
    // here; the next fixture drops them.
    pump.handleOrder(longOrder(kLongItem, -1));
    EXPECT_STREQ("Off", pump.getStateName());
}
