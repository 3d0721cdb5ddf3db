// The thrust currents, the feed supervisions, the bit-force parameters and
// the force limiting of the jog feed.
#include "Base/items/BaseDbTable.h"
#include "DrillControl/BitForceControlParam.h"
#include "DrillControl/DrillFeedSupervision.h"
#include "DrillControl/ThrustFastTraverse.h"
#include "DrillControl/ThrustParam.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "DrillControlTest/DrillFakes.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace rb::drillControl;
using namespace rb::drillControl::drillFeedControl;
using rb::test::RecordingEventReport;

namespace {

// Each part is driven only through its inputs: items on an in-memory server, a manual tick, or
// fakes with plain fields. Limits and corrections are checked where they land, which is often the
// written item itself, as the parameter classes put a corrected value back. The force values of
// BitForceControlParam are taken only once the loading flag has gone on and off again, so most of
// its tests begin with that pair of writes. The jog test wraps a recording thrust and checks both
// the current let through and the events reported.
class FixedSupervisionParam : public IDrillFeedSupervisionParam {
public:
    double getLimit() override { return 10.0; }
    std::int32_t getDwellTimeMs() override { return 100; }
};

} // namespace

TEST(ThrustParamTest, PercentToCurrent)
{
    rb::test::InMemoryDatapointServer server;
    ThrustParam param(server.longPoint(DBI_DRI_FEED_PRES_MIN_CURRENT), server.longPoint(DBI_DRI_FEED_PRES_MAX_CURRENT),
                      server.longPoint(DBI_DRI_FEED_FLOW_MIN_CURRENT), server.longPoint(DBI_DRI_FEED_FLOW_MAX_CURRENT));
    // The limits are written after param was built, so it has to read or follow the items and not
    // keep their first values.
    server.longPoint(DBI_DRI_FEED_PRES_MIN_CURRENT).set(300);
    server.longPoint(DBI_DRI_FEED_PRES_MAX_CURRENT).set(1500);
    server.longPoint(DBI_DRI_FEED_FLOW_MIN_CURRENT).set(200);
    server.longPoint(DBI_DRI_FEED_FLOW_MAX_CURRENT).set(700);
    const struct {
        double percent;
        int pressure;
        int flow;
    } cases[] = {{50.0, 900, 450}, {-5.0, 300, 200}, {100.0, 1500, 700}, {150.0, 1500, 700}, {33.3, 699, 366}};
    // The current runs linearly from minimum to maximum, percentages outside 0 to 100 are clamped,
    // and the fraction is cut off: 33.3 percent gives 300 + 0.333 * 1200 = 699.6, hence 699, and
    // 200 + 0.333 * 500 = 366.5, hence 366.
    for (const auto& c : cases) {
        EXPECT_EQ(c.pressure, param.toPressureCurrent(c.percent)) << c.percent;
        EXPECT_EQ(c.flow, param.toFlowCurrent(c.percent)) << c.percent;
    }
}

TEST(DrillFeedSupervisionTest, TripsAfterTheDwellAboveTheLimit)
{
    ManualTickCount::set(5000);
    DrillFeedSupervision supervision(std::make_unique<FixedSupervisionParam>(), &ManualTickCount::ticks);
    supervision.reset();
    supervision.supervise(10.0); // equal to the limit
    EXPECT_EQ(1, supervision.getState());
    // Going above the limit starts the dwell of 100 ms; state 2 is the wait before the trip.
    supervision.supervise(10.5);
    EXPECT_EQ(2, supervision.getState());
    ManualTickCount::pass(50);
    // Falling back to the limit ends the wait, so the next excess has to last the full dwell
    // again.
    supervision.supervise(10.0); // back at the limit before the dwell
    EXPECT_EQ(1, supervision.getState());
    supervision.supervise(11.0);
    // 150 ms are more than the dwell, but the trip comes only with the next supervise() call, as
    // nothing runs in between.
    ManualTickCount::pass(150);
    supervision.supervise(11.0);
    EXPECT_TRUE(supervision.isTripped());
    // Leaving the tripped state is stricter than leaving the wait: there 10.0 was enough, here the
    // value must be below the limit.
    supervision.supervise(10.0); // not strictly below
    EXPECT_TRUE(supervision.isTripped());
    supervision.supervise(9.0);
    EXPECT_EQ(1, supervision.getState());
}

TEST(BitForceControlParamTest, OrderedForceKeptUnderTheUserMaximum)
{
    rb::test::InMemoryDatapointServer server;
    BitForceControlParam param(true, false, server);
    // The flag has to go on first, because it is the change back to off that marks the set as
    // loaded.
    server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(true);
    server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(false); // loaded: the values are taken
    auto& ordered = server.floatVector(DBI_DRI_BFC_ORDERED_WOB);
    // The maximum is written first, so the 100 that follows is cut to 80 in the item as well as in
    // the cached value.
    server.floatVector(DBI_DRI_BFC_USER_MAX_WOB).at(0).set(80.0f);
    ordered.at(0).set(100.0f);
    EXPECT_FLOAT_EQ(80.0f, ordered.at(0).get());
    EXPECT_DOUBLE_EQ(80.0, param.getOrderedWob());

    // The bands: the larger of the percentage and the absolute minimum.
    server.floatVector(DBI_DRI_BFC_MIN_BELOW_ERR_PERCENT).at(0).set(10.0f);
    server.floatVector(DBI_DRI_BFC_MIN_BELOW_ERR_ABSOLUTE).at(0).set(5.0f);
    server.floatVector(DBI_DRI_BFC_MIN_ABOVE_ERR_PERCENT).at(0).set(2.0f);
    server.floatVector(DBI_DRI_BFC_MIN_ABOVE_ERR_ABSOLUTE).at(0).set(4.0f);
    // 10 percent of the ordered 80 is 8, more than the absolute 5. Above the order, 2 percent is
    // only 1.6, so the absolute 4 applies.
    EXPECT_DOUBLE_EQ(8.0, param.getBelowBand());
    EXPECT_DOUBLE_EQ(4.0, param.getAboveBand());
}

TEST(BitForceControlParamTest, TonsDisplayFollowsTheForce)
{
    rb::test::InMemoryDatapointServer server;
    // The second flag selects tons for the display items; with false they show the force
    // unchanged.
    BitForceControlParam param(true, true, server);
    server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(true);
    server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(false);
    // Leaves room for both forces below, 100 and about 196, so the maximum does not cut either.
    server.floatVector(DBI_DRI_BFC_USER_MAX_WOB).at(0).set(300.0f);
    server.floatVector(DBI_DRI_BFC_ORDERED_WOB).at(0).set(100.0f);
    // 100 kN / 9.80665 = 10.19716 t.
    EXPECT_NEAR(10.19716, server.floatVector(DBI_GUI_BFC_ORDERED_WOB_KN_OR_TON).at(0).get(), 1e-4);
    // The link works both ways: a display value entered by the operator is converted back, 20 *
    // 9.80665 = 196.133 kN.
    server.floatVector(DBI_GUI_BFC_ORDERED_WOB_KN_OR_TON).at(0).set(20.0f);
    EXPECT_NEAR(196.133, server.floatVector(DBI_DRI_BFC_ORDERED_WOB).at(0).get(), 1e-2);
}

// A display element the operator changes is taken into its own force only:
// the other element's force, written but not yet taken (its display still
// the old one), keeps the written value.
TEST(BitForceControlParamTest, AChangedDisplayLeavesTheOtherElementsWrittenForce)
{
    for (const auto& items : {std::make_pair(DBI_DRI_BFC_USER_MAX_WOB, DBI_GUI_BFC_USER_MAX_WOB_KN_OR_TON),
                              std::make_pair(DBI_DRI_BFC_ORDERED_WOB, DBI_GUI_BFC_ORDERED_WOB_KN_OR_TON)}) {
        rb::test::InMemoryDatapointServer server;
        BitForceControlParam param(true, true, server);
        server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(true);
        server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(false);
        // The maximum must lie above 1000, or the ordered force written below could be cut and
        // hide the effect under test.
        for (std::int32_t j = 0; j < 2; ++j) {
            server.floatVector(DBI_DRI_BFC_USER_MAX_WOB).at(j).set(2000.0f);
        }
        auto& force = server.floatVector(items.first);
        force.at(0).set(300.0f);
        // The parameter object is not told of this write, so the display of element 0 still stands
        // for 300.
        force.at(0).setWithoutNotify(1000.0f);
        // Converting the whole display vector here, instead of the changed element, would put
        // element 0 back to about 300.
        server.floatVector(items.second).at(1).set(20.0f);
        EXPECT_NEAR(196.133, force.at(1).get(), 1e-2) << items.first;
        EXPECT_FLOAT_EQ(1000.0f, force.at(0).get()) << items.first;
    }
}

// While a parameter set loads, before the first load and again after one,
// neither a written force nor a written display element is taken over or
// mirrored.
TEST(BitForceControlParamTest, NothingIsTakenWhileAParameterSetLoads)
{
    struct Case {
        std::int32_t force;
        std::int32_t display;
        // A pointer to the getter lets the same checks run for the maximum and for the ordered
        // force.
        double (BitForceControlParam::*taken)() const;
        // What the getter returns before anything has been loaded.
        double before;
    };
    for (const Case& c : {Case{DBI_DRI_BFC_USER_MAX_WOB, DBI_GUI_BFC_USER_MAX_WOB_KN_OR_TON,
                               &BitForceControlParam::getUserMaxWob, 40.0},
                          Case{DBI_DRI_BFC_ORDERED_WOB, DBI_GUI_BFC_ORDERED_WOB_KN_OR_TON,
                               &BitForceControlParam::getOrderedWob, 5.0}}) {
        rb::test::InMemoryDatapointServer server;
        BitForceControlParam param(true, false, server);
        auto& loading = server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS);
        auto& force = server.floatVector(c.force).at(0);
        auto& display = server.floatVector(c.display).at(0);
        // Tries both directions in turn: a written force must reach neither getter nor display,
        // and a written display must not reach the force. The items keep what was written to them;
        // only the taking over is held back.
        const auto expectNothingTaken = [&](const char* when, double taken, float shown) {
            SCOPED_TRACE(when);
            force.set(30.0f);
            EXPECT_DOUBLE_EQ(taken, (param.*c.taken)()) << c.force;
            EXPECT_FLOAT_EQ(shown, display.get()) << c.force;
            display.set(20.0f);
            // Would be 20 if the display had been taken, as this object shows the force without
            // conversion.
            EXPECT_FLOAT_EQ(30.0f, force.get()) << c.force;
        };
        loading.set(true);
        expectNothingTaken("before the first load", c.before, 0.0f);

        loading.set(false); // loaded: the values are taken
        // Above the 30 written later, so when that value is ignored for the ordered force the
        // maximum cannot be the cause.
        server.floatVector(DBI_DRI_BFC_USER_MAX_WOB).at(0).set(50.0f);
        force.set(10.0f);
        // Asserted, because the second round is meaningless unless 10 was really taken and shown
        // first.
        ASSERT_DOUBLE_EQ(10.0, (param.*c.taken)()) << c.force;
        ASSERT_FLOAT_EQ(10.0f, display.get()) << c.force;
        loading.set(true);
        expectNothingTaken("loading again", 10.0, 10.0f);
    }
}

TEST(BitForceControlParamTest, RotationControlPercentagesKeepTheirGap)
{
    rb::test::InMemoryDatapointServer server;
    BitForceControlParam param(true, false, server);
    server.longVector(DBI_DRI_BFC_START_RC_WOB_PERCENT).at(0).set(50);
    // The second percentage must stay at least 5 below the first: 48 against 50 is written back as
    // 50 - 5 = 45.
    server.longVector(DBI_DRI_BFC_ON_RC_WOB_PERCENT).at(0).set(48);
    EXPECT_EQ(45, server.longVector(DBI_DRI_BFC_ON_RC_WOB_PERCENT).at(0).get());
}

namespace {

// Returns the current it is given, so a result of 0 from the wrapper means that the wrapper held
// the jog back.
class CountingThrust : public IThrust {
public:
    bool isThrustOn() override { return false; }
    long traverse(long current) override
    {
        jog = current;
        return current;
    }
    void stopTraverse() override { ++stops; }
    long getTraverseCurrent() override { return jog; }
    void setFlow(long) override {}
    void setPressure(long) override {}
    void stop() override {}
    void feed(long, long, bool) override {}
    long jog = 0;
    int stops = 0;
};

} // namespace

TEST(ThrustFastTraverseForceLimitingTest, StopsTheForwardJogAboveTheMaximumAndReportsOnce)
{
    rb::test::DrillTestDatabase::access();
    rb::test::InMemoryDatapointServer server;
    CountingThrust thrust;
    RecordingEventReport events;
    drilltest::FakeRotationDirection rotation;
    drilltest::FakeDrillInput input;
    ThrustFastTraverseForceLimiting limiting(thrust, events, input, rotation,
                                             server.boolPoint(DBI_FAST_TRAVERSE_FORCE_LIMITING_ON),
                                             server.floatPoint(DBI_FAST_TRAVERSE_FORCE_LIMITING_MAX), false);
    server.boolPoint(DBI_FAST_TRAVERSE_FORCE_LIMITING_ON).set(true);
    server.floatPoint(DBI_FAST_TRAVERSE_FORCE_LIMITING_MAX).set(50.0f);

    // The thrust force is the negated reading: -40 counts as 40, below the maximum of 50. Both
    // readings are set together to keep them consistent.
    input.totalForce = input.netForce = -40.0;
    EXPECT_EQ(300, limiting.traverse(300));
    input.totalForce = input.netForce = -60.0; // thrust force 60
    EXPECT_EQ(0, limiting.traverse(300));
    // A second blocked call stays silent; the event is reported once per limiting until something
    // re-arms it.
    EXPECT_EQ(0, limiting.traverse(300));
    EXPECT_TRUE(limiting.isLimited());
    // Only the forward jog adds thrust, so the way back stays open while limited.
    EXPECT_EQ(-300, limiting.traverse(-300)); // backward passes
    input.totalForce = input.netForce = -40.0;
    EXPECT_EQ(0, limiting.traverse(300)); // still limited until the jog stops; reported
                                         // again, the backward jog re-armed the report
    limiting.stopTraverse();
    // The force is the same 40 that was refused just before, so it is stopTraverse() that lifts
    // the limit.
    EXPECT_EQ(300, limiting.traverse(300));
    // The two 511 entries belong to the first blocked jog and to the one after the backward jog;
    // the repeated call in between adds none.
    const std::vector<RecordingEventReport::Report> expected = {RecordingEventReport::stateReport(512, true),
                                                                RecordingEventReport::eventReport(511),
                                                                RecordingEventReport::eventReport(511)};
    EXPECT_EQ(expected, events.reports());
}
