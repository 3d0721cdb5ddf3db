// The drill parameter cache on change orders, and the drilling stop watch
// on a manual tick.
#include "DrillControl/RBDrillParam.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DrillTest/DrillTestDatabase.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

// The fixture hands change orders to an RBDrillParam one at a time and checks three outcomes: the
// cached value behind a getter, the torque passed on to the anti-jam handler and the items written
// to the database. An order carries 32 raw bits plus one of these kinds, which must match the item
// or the value is not taken over. The stop watch tests run on ManualTickCount and read the
// displayed number back from the same database access point.
constexpr std::int32_t kOrderLong = 0;
constexpr std::int32_t kOrderFloat = 1;
constexpr std::int32_t kOrderBool = 2;

// Records the torque limits in the order they arrive; the other methods give neutral answers, so
// no jam or retry ever comes from here.
class TorqueRecorder : public rb::drillControl::IAntiJamHandler {
public:
    bool checkJam(int& kind, bool) override
    {
        kind = 0;
        return false;
    }
    bool isTorqueLimitHigh() const override { return false; }
    bool isAntiJamTorqueHigh() const override { return false; }
    bool isTorqueBelowRampDownReady() const override { return false; }
    void superviseTorque() override {}
    void resetSupervision() override {}
    bool isAntiJamOn() const override { return false; }
    void setMaxTorque(double value) override { torques.push_back(value); }
    void setGuiAntiJamOn(bool) override {}
    double getBackOffTime() const override { return 0; }
    double getBackOffFlowPercent() const override { return 0; }
    double getFeedMaxStopTime() const override { return 0; }
    bool isMaxRetriesReached() const override { return false; }
    void countRetry() override {}
    void resetRetries() override {}
    void setResumeMode(int) override {}
    int getResumeMode() const override { return 0; }
    std::vector<double> torques;
};

class DrillParamTest : public ::testing::Test {
protected:
    DrillParamTest() : db(rb::test::DrillTestDatabase::access()), param(true, false, true, true, true, true, &handler)
    {
    }

    void order(std::int32_t id, std::uint32_t value, std::int32_t kind)
    {
        DbParamOrder o;
        o.initShort(id, -3, value, 0, kind, 0, 0);
        param.onDbChange(o);
    }
    // Sends the bit pattern of the float, since a plain conversion would lose the fraction: 2.5f
    // must travel as 0x40200000, not as 2.
    void floatOrder(std::int32_t id, float value)
    {
        std::uint32_t bits = 0;
        static_assert(sizeof bits == sizeof value, "float bits");
        std::memcpy(&bits, &value, sizeof bits);
        order(id, bits, kOrderFloat);
    }
    // The ok flag is dropped, so a failed read shows up only as a wrong number in the comparison.
    double viewTorque()
    {
        bool ok = false;
        return db.getFloat(DataBaseIdent::own(DBI_DRILL_MAX_RUN_TORQUE_VIEW), ok);
    }
    bool item(std::int32_t id)
    {
        bool ok = false;
        return db.getBool(DataBaseIdent::own(id), ok);
    }

    DataBaseAccess& db;
    // Must stay declared before param, which is given its address on construction and is destroyed
    // first.
    TorqueRecorder handler;
    RBDrillParam param;
};

} // namespace

TEST_F(DrillParamTest, RunTorqueOfTheEngagedGearGoesToTheAntiJamHandler)
{
    floatOrder(DBI_DRILL_MAX_RUN_TORQUE_GEAR_1, 100.0f);
    floatOrder(DBI_DRILL_MAX_RUN_TORQUE_GEAR_2, 200.0f);
    EXPECT_TRUE(handler.torques.empty()); // no gear yet
    // Engaging the gear applies the limit stored for it earlier, to the handler and to the view
    // item alike.
    order(DBI_CURRENT_GEAR, 1, kOrderLong);
    EXPECT_EQ(std::vector<double>{100.0}, handler.torques);
    EXPECT_DOUBLE_EQ(100.0, viewTorque());
    floatOrder(DBI_DRILL_MAX_RUN_TORQUE_GEAR_2, 250.0f); // stored only
    EXPECT_EQ(1u, handler.torques.size());
    EXPECT_DOUBLE_EQ(100.0, viewTorque());
    // Gear 0 has no limit of its own, so nothing is sent and the last limit stands.
    order(DBI_CURRENT_GEAR, 0, kOrderLong);
    EXPECT_EQ(1u, handler.torques.size());
    // Getting 250 and not 200 shows that the change made while gear 1 was engaged had been kept.
    order(DBI_CURRENT_GEAR, 2, kOrderLong);
    EXPECT_DOUBLE_EQ(250.0, handler.torques.back());
    EXPECT_DOUBLE_EQ(250.0, viewTorque());
    // Gear 2 is engaged now, so its new limit goes out at once.
    floatOrder(DBI_DRILL_MAX_RUN_TORQUE_GEAR_2, 300.0f);
    EXPECT_DOUBLE_EQ(300.0, handler.torques.back());
}

TEST_F(DrillParamTest, RemoteEnabledClearsTheMakeUpAndFunctionKeyItems)
{
    // Both items are set again in each pass; otherwise the second pass would find them already
    // cleared and prove nothing.
    for (const bool enabled : {true, false}) {
        db.setBool(DataBaseIdent::own(DBI_GUI_AUTOMAKEUP_ON), true);
        db.setBool(DataBaseIdent::own(DBI_REMOTE_OUT_FK11), true);
        order(DBI_REMOTE_ENABLED, enabled ? 1 : 0, kOrderBool);
        EXPECT_FALSE(item(DBI_GUI_AUTOMAKEUP_ON)) << enabled;
        EXPECT_FALSE(item(DBI_REMOTE_OUT_FK11)) << enabled;
    }
    // The loop ended with remote disabled, so activation alone is not enough: the getter needs
    // both flags.
    order(DBI_REMOTE_ACTIVATED, 1, kOrderBool);
    EXPECT_FALSE(param.isRemoteActive());
    order(DBI_REMOTE_ENABLED, 1, kOrderBool);
    EXPECT_TRUE(param.isRemoteActive());
    order(DBI_REMOTE_ACTIVATED, 0, kOrderBool);
    EXPECT_FALSE(param.isRemoteActive());
}

TEST_F(DrillParamTest, CachesValuesAndReadsReamingOnlyAsOne)
{
    EXPECT_FALSE(param.isReamingOn());
    order(DBI_DRI_REAMING_ON, 1, kOrderLong);
    EXPECT_TRUE(param.isReamingOn());
    order(DBI_DRI_REAMING_ON, 2, kOrderLong);
    EXPECT_FALSE(param.isReamingOn());
    // The order field is unsigned, so -500 travels as 4294966796 and has to come back with its
    // sign.
    order(DBI_JOG_AUTO_TRAVERSE_FEED_CURRENT, static_cast<std::uint32_t>(-500), kOrderLong);
    EXPECT_EQ(-500, param.getJogAutoTraverseFeedCurrent());
    floatOrder(DBI_DRI_THREADING_TORQUE, 2.5f);
    EXPECT_DOUBLE_EQ(2.5, param.getThreadingTorque());
    order(DBI_AUTO_DRILLING_ENABLED, 1, kOrderBool);
    EXPECT_TRUE(param.isAutoDrillingEnabled());
    order(DBI_CHECK_DRILL_STRING_ON, 1, kOrderLong); // wrong kind: the getter's false
    EXPECT_FALSE(param.isCheckDrillStringOn());
}

TEST_F(DrillParamTest, RampTimeGettersReportTheWrongConfiguration)
{
    FailedChecks checks;
    floatOrder(DBI_DRI_TORQUE_LIMIT_STOP_RAMP_TIME, 5.0f);
    EXPECT_DOUBLE_EQ(5.0, param.getTorqueLimitStopRampTime());
    EXPECT_EQ(0u, checks.count());
    // The return values do not matter; each of the two calls must add one failed check, which
    // makes the count 2.
    param.getFlowRampDownTime();
    param.getPressureRampDownTime();
    EXPECT_EQ(2u, checks.count("RBDrillParam"));
    EXPECT_THROW(RBDrillParam(false, false, false, false, false, false, nullptr), zel::assert::AssertNotNullFailure);
}

namespace {

// The item changes only through updateDisplay(), so the update has to come before the read.
std::int32_t stopWatchDisplay(DrillStopWatch& watch)
{
    watch.updateDisplay();
    bool ok = false;
    return rb::test::DrillTestDatabase::access().getLong(DataBaseIdent::own(DBI_DRI_STOP_WATCH), ok);
}

} // namespace

TEST(DrillStopWatchTest, ShowsHoursMinutesSecondsAndKeepsTimeAcrossStops)
{
    rb::test::DrillTestDatabase::access();
    // A start tick other than zero shows that time is measured from the start command and not from
    // tick 0.
    ManualTickCount::set(5000);
    DrillStopWatch watch(&ManualTickCount::ticks);
    EXPECT_EQ(0, stopWatchDisplay(watch));
    // Command 0 starts or resumes, 1 stops and keeps the time, 2 stops and clears it.
    watch.command(0);
    EXPECT_TRUE(watch.isRunning());
    ManualTickCount::pass(90000);
    watch.command(1);
    EXPECT_FALSE(watch.isRunning());
    ManualTickCount::pass(60000); // the pause does not count
    // The display packs the time as hours * 10000 + minutes * 100 + seconds, so 90 s, or 1 min 30
    // s, reads 130.
    EXPECT_EQ(130, stopWatchDisplay(watch));
    watch.command(0);
    // The 90 s already kept are subtracted, so the total becomes 3 h 7 min 5 s and reads 30705.
    ManualTickCount::pass((3 * 3600 + 7 * 60 + 5 - 90) * 1000);
    EXPECT_EQ(30705, stopWatchDisplay(watch));
    // The total is now 10 h 7 min 5 s, which would read 100705 without the cap.
    ManualTickCount::pass(7 * 3600 * 1000);
    EXPECT_EQ(100000, stopWatchDisplay(watch)); // the display range ends there
    // An unknown command changes nothing, so the watch keeps running.
    watch.command(7);
    EXPECT_TRUE(watch.isRunning());
    watch.command(2);
    EXPECT_FALSE(watch.isRunning());
    EXPECT_EQ(0, stopWatchDisplay(watch));
}
