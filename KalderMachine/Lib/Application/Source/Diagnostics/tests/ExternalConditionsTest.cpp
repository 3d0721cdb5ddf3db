// The drill conditions and the pipe loader sensor check on a real sync
// context with the machine's items and the real cable checks.
#include <atomic>
#include <memory>

#include <gtest/gtest.h>

#include "Diagnostics/Primitives/SensorCableBreak.h"
#include "DrillTest/RecordingEventReport.h"
#include "KMDiagnostics/ExternalConditionsKM.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"

namespace {

using namespace km::diagnostics;
using Report = rb::test::RecordingEventReport;

// A thrust motor whose readiness is set by the test. It counts the questions, so that a test can
// show that an earlier condition decided without it. The other answers are fixed.
class ReadyThrust : public rb::diagnostics::IThrustMotorDiagnostics {
public:
    bool isReady() override
    {
        ++asked;
        return ready.load();
    }
    bool evaluate() override { return false; }
    bool hasError() override { return false; }
    bool hasWarning() override { return false; }
    bool checkStart(bool) override { return true; }
    bool isMotorRunning() override { return true; }
    std::atomic<bool> ready{true};
    std::atomic<int> asked{0};
};

// Both blocks start out open. Counting the start questions makes the order of the checks visible,
// which the answer alone would not show.
class SettableCollision : public ICollisionProtection {
public:
    bool isFeedBlocked(long) override { return feedBlocked.load(); }
    bool isStartBlocked() override
    {
        ++startAsked;
        return startBlocked.load();
    }
    std::atomic<bool> feedBlocked{false};
    std::atomic<bool> startBlocked{false};
    std::atomic<int> startAsked{0};
};

class ExternalConditionsTest : public ::testing::Test {
protected:
    ExternalConditionsTest()
    {
        // Both pressures start at a sound reading, so a test has to break a cable on purpose.
        // Stingers are not ignored, which means that a drill start needs auto press unless the
        // test changes the item.
        kmtest::presetItems({{DBI_INP_R_THRUST_CYL_PRES_CAP, 500},
                             {DBI_INP_R_THRUST_CYL_PRES_ROD, 500},
                             {DBI_IGNORE_STINGERS_AT_DRILLING, false}});
        conditions = rig.make<ExternalConditionsKM>([this] {
            // Each pressure input gets its own cable check and a report on top of it. Both reports
            // raise the same event, so events() counts cap and rod together.
            capCable.reset(new rb::diagnostics::SensorCableBreak(3, rig.longPoint(DBI_INP_R_THRUST_CYL_PRES_CAP), 503));
            rodCable.reset(new rb::diagnostics::SensorCableBreak(3, rig.longPoint(DBI_INP_R_THRUST_CYL_PRES_ROD), 503));
            cap.reset(new rb::diagnostics::SCBEvtReport(capCable.get(), &report, EV_FEED_PRES_SENSOR_ERROR, 503));
            rod.reset(new rb::diagnostics::SCBEvtReport(rodCable.get(), &report, EV_FEED_PRES_SENSOR_ERROR, 503));
            return new ExternalConditionsKM(&thrust, &report, &collision, 20611,
                                            rig.boolPoint(DBI_IGNORE_STINGERS_AT_DRILLING), cap.get(), rod.get());
        });
        rig.cycle();
    }
    bool drillStart()
    {
        return rig.fromContext([&] { return conditions->isDrillStartAllowed(); });
    }
    std::size_t events(std::int32_t id) const
    {
        // Counts from the start of the fixture, so expectations later in a test are totals and not
        // increments.
        return report.count(Report::eventReport(id));
    }

    // The rig comes after the fakes, the cable checks and their reports, and is therefore
    // destroyed before them.
    ReadyThrust thrust;
    SettableCollision collision;
    Report report;
    std::unique_ptr<rb::diagnostics::SensorCableBreak> capCable;
    std::unique_ptr<rb::diagnostics::SensorCableBreak> rodCable;
    std::unique_ptr<rb::diagnostics::SCBEvtReport> cap;
    std::unique_ptr<rb::diagnostics::SCBEvtReport> rod;
    kmtest::MachineCycleRig rig;
    ExternalConditionsKM* conditions = nullptr;
};

} // namespace

TEST_F(ExternalConditionsTest, ABlockedFeedDoesNotAskTheThrustMotor)
{
    collision.feedBlocked = true;
    EXPECT_FALSE(conditions->isFeedAllowed(1));
    // The count of zero proves that the blocked feed decided alone; the refusal by itself would
    // also fit a motor that was asked.
    EXPECT_EQ(0, thrust.asked.load());
    collision.feedBlocked = false;
    EXPECT_TRUE(conditions->isFeedAllowed(1));
    // Now the feed is free and the motor is the one refusing, so both conditions are needed.
    thrust.ready = false;
    EXPECT_FALSE(conditions->isFeedAllowed(1));
}

TEST_F(ExternalConditionsTest, ABrokenCapCableRefusesFirst)
{
    // Takes the stingers out of play, so the refusal below can come from the cable alone.
    conditions->setAutoPressActive(true);
    // 71 is the highest reading taken as a broken cable and 72, set further down, the lowest sound
    // one. The pair pins the limit from both sides.
    rig.setLong(DBI_INP_R_THRUST_CYL_PRES_CAP, 71);
    rig.cycle();
    EXPECT_FALSE(drillStart());
    EXPECT_EQ(0, collision.startAsked.load()) << "decided before the collision protection";
    EXPECT_EQ(1U, events(EV_FEED_PRES_SENSOR_ERROR));
    rig.setLong(DBI_INP_R_THRUST_CYL_PRES_CAP, 72);
    rig.cycle();
    // The start is allowed again as soon as the reading is sound, with no reset in between.
    EXPECT_TRUE(drillStart());
    EXPECT_TRUE(conditions->isDrillingAllowed()) << "the library's name for it";
}

TEST_F(ExternalConditionsTest, TheStingers)
{
    // Auto press has not been switched on and stingers are not ignored, so the start is refused
    // and the event raised.
    EXPECT_FALSE(drillStart());
    EXPECT_EQ(1U, events(ExternalConditionsKM::EV_AUTO_STINGER_ON_TO_DRILL));
    conditions->setAutoPressActive(true);
    EXPECT_TRUE(drillStart());
    // Auto press goes off again before the ignore item is set, otherwise the next success could
    // still come from auto press.
    conditions->setAutoPressActive(false);
    rig.setBool(DBI_IGNORE_STINGERS_AT_DRILLING, true);
    rig.cycle();
    EXPECT_TRUE(drillStart());
    EXPECT_EQ(1U, events(ExternalConditionsKM::EV_AUTO_STINGER_ON_TO_DRILL)) << "no stinger event when ignored";
    // Stingers are still ignored here, which shows that ignoring them does not bypass the
    // collision protection.
    collision.startBlocked = true;
    EXPECT_FALSE(drillStart());
}

TEST_F(ExternalConditionsTest, ThePipeLoaderSensorCheck)
{
    DataBaseAccess& db = kmtest::machineDatabase();
    // Both inputs need sound readings before the check is built. 410 is the lowest sound swing
    // value, as the step to 409 shows.
    db.setLong(DataBaseIdent::own(DBI_INP_R_PIPELOADER_SWING), 410);
    db.setLong(DataBaseIdent::own(DBI_INP_R_PIPELOADER_TILT), 1000);
    rb::diagnostics::PipeLoaderDiagnostics* check = rig.make<rb::diagnostics::PipeLoaderDiagnostics>([this] {
        return new rb::diagnostics::PipeLoaderDiagnostics(true, &report, rig.longPoint(DBI_INP_R_PIPELOADER_SWING),
                                                          rig.longPoint(DBI_INP_R_PIPELOADER_TILT));
    });
    rig.onContext([&] { check->check(); });
    EXPECT_EQ(0U, events(EV_PL_SWING_SENSOR_CABLE_ERROR));
    rig.setLong(DBI_INP_R_PIPELOADER_SWING, 409);
    // Two checks in one go on the same bad reading must give one event, not two.
    rig.onContext([&] { check->check(); check->check(); });
    EXPECT_EQ(1U, events(EV_PL_SWING_SENSOR_CABLE_ERROR)) << "409 is an error, raised once";
    // A sound reading has to be seen by check() before the next error counts as new. Without this
    // step the swing count would stay at 1.
    rig.setLong(DBI_INP_R_PIPELOADER_SWING, 410);
    rig.onContext([&] { check->check(); });
    rig.setLong(DBI_INP_R_PIPELOADER_SWING, 0);
    rig.setLong(DBI_INP_R_PIPELOADER_TILT, 0);
    // Both inputs read 0: the swing raises its second event and the tilt, sound until now, its
    // first.
    rig.onContext([&] { check->check(); });
    EXPECT_EQ(2U, events(EV_PL_SWING_SENSOR_CABLE_ERROR)) << "again after a sound reading";
    EXPECT_EQ(1U, events(EV_PL_TILT_SENSOR_CABLE_ERROR));

    rb::diagnostics::PipeLoaderDiagnostics* unused = rig.make<rb::diagnostics::PipeLoaderDiagnostics>([this] {
        return new rb::diagnostics::PipeLoaderDiagnostics(false, &report, rig.longPoint(DBI_INP_R_PIPELOADER_SWING),
                                                          rig.longPoint(DBI_INP_R_PIPELOADER_TILT));
    });
    // The inputs still read 0, yet the check built with false answers true and the tilt count
    // stays at 1.
    EXPECT_TRUE(rig.fromContext([&] { return unused->update(); }));
    EXPECT_EQ(1U, events(EV_PL_TILT_SENSOR_CABLE_ERROR)) << "the machine's configuration: no check";
}
