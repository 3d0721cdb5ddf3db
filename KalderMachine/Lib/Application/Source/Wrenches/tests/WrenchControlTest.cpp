// The wrench control on a real sync context with the machine's items: the
// wrench in use by the drill direction, the upper lock, the open permission
// with its report, the drivehead wrenches and auxiliary-valve user 0.
#include "Wrenches/WrenchControl.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "KMInterface/KMItemIds.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"

namespace {

using namespace kalder::wrenches;
using Report = rb::test::RecordingEventReport;

class SettableCommonData : public IMovingMechanicsCommonDataSupplier {
public:
    bool isEmergencyStopActivated() const override { return emergencyStop.load(); }
    bool isForcedOutput() const override { return forced.load(); }
    bool isDrillingMode() const override { return drillingMode.load(); }
    bool isAuxiliarySystemRunning() const override { return auxRunning.load(); }
    std::atomic<bool> emergencyStop{false};
    std::atomic<bool> forced{false};
    std::atomic<bool> drillingMode{true};
    std::atomic<bool> auxRunning{true};
};

// Whether user 0 is held, and the calls for other users.
class RecordingAuxValve : public ::IAuxValve {
public:
    void request(long user) override { record(user, true); }
    void release(long user) override { record(user, false); }
    bool held() const { return m_held.load(); }
    int foreignCalls() const { return m_foreign.load(); }

private:
    void record(long user, bool held)
    {
        if (user == WrenchControl::kAuxValveUser) {
            m_held = held;
        } else {
            ++m_foreign;
        }
    }
    std::atomic<bool> m_held{false};
    std::atomic<int> m_foreign{0};
};

class FixedCrosshead : public ICrossheadPos {
public:
    double getPosition() const override { return position.load(); }
    bool isOk() const override { return true; }
    bool hasSensor() const override { return true; }
    std::atomic<double> position{0.0};
};

DataBaseIdent item(std::int32_t id)
{
    return DataBaseIdent(id, -3, 0);
}

const std::int32_t kWrenchBools[] = {
    DBI_KM_DRILL_DIRECTION_UPWARDS, DBI_INP_V_MUCK_SHUTE_60_MM_UP, DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP,
    DBI_INP_V_WORKTABLE_WRENCH_LOWER_FRONT_CLOSED, DBI_INP_V_WORKTABLE_WRENCH_LOWER_FRONT_OPENED,
    DBI_INP_V_WORKTABLE_WRENCH_LOWER_REAR_CLOSED, DBI_INP_V_WORKTABLE_WRENCH_LOWER_REAR_OPENED,
    DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_CLOSED, DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_OPENED,
    DBI_INP_V_WORKTABLE_WRENCH_UPPER_REAR_CLOSED, DBI_INP_V_WORKTABLE_WRENCH_UPPER_REAR_OPENED,
    DBI_INP_V_WORKTABLE_WRENCH_UPPER_LOCKED, DBI_INP_V_WORKTABLE_WRENCH_UPPER_UNLOCKED,
    DBI_IGNORE_WRENCH_OPEN_SENSOR_WHEN_OPENING, DBI_DRIVHEAD_WRENCH_MANUAL_CONTROL_SENSORS_IGNORED,
    DBI_DRI_LOCKED_DRILLING_ON, DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_CLOSE,
    DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE};

class WrenchControlTest : public ::testing::Test {
protected:
    explicit WrenchControlTest(bool withSeal = false)
    {
        DataBaseAccess& db = kmtest::machineDatabase();
        for (std::int32_t id : kWrenchBools) {
            db.setBool(item(id), false);
        }
        db.setBool(item(DBI_WRENCH_OPEN_INTERLOCKED), true);
        db.setBool(item(DBI_REQUIRE_UPPER_WRENCH_LOCKED_TO_CONSIDER_IT_CLOSED), true);
        db.setLong(item(DBI_DRIVEHEAD_NORMAL_ENGAGE_RETRACT_CURRENT), 500);
        db.setLong(item(DBI_DRIVEHEAD_SEALED_POSITION_ENGAGE_RETRACT_CURRENT), 200);
        db.setLong(item(DBI_OUT_R_DRIVEHEAD_WRENCH_ENGAGE_RETRACT), 77);
        db.setLong(item(DBI_MIN_CROSSHEAD_POS_DRIVEHEAD_WRENCH_SEALED_SECTOR), 100);
        db.setLong(item(DBI_MAX_CROSSHEAD_POS_DRIVEHEAD_WRENCH_SEALED_SECTOR), 200);
        const std::pair<std::int32_t, double> floats[] = {
            {DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, 50.0},     {DBI_DRIVEHEAD_WRENCH_ENGAGED_POS, 100.0},
            {DBI_DRIVEHEAD_WRENCH_FULLY_RETRACTED_POS, 10.0}, {DBI_DRIVEHEAD_WRENCH_RETRACTED_SEALED_POS, 40.0},
            {DBI_DRIVEHEAD_WRENCH_FAULT_TOLERANCE_RS_POS, 5.0}};
        for (const auto& f : floats) {
            db.setFloat(item(f.first), f.second);
        }
        control = rig.make<WrenchControl>([this, withSeal] {
            return new WrenchControl(rig.events(), &common, &report, rig.datapoints(), &valve, &crosshead, &flags,
                                     withSeal);
        });
        rig.setCycle([this] { control->update(); });
        rig.cycle();
    }

    bool out(std::int32_t id) { return rig.getBool(id); }
    std::int32_t current() { return rig.getLong(DBI_OUT_R_DRIVEHEAD_WRENCH_ENGAGE_RETRACT); }
    // Flags are set on the context's thread, as the key handler does.
    void request(const std::function<void(WrenchCommandFlags&)>& set)
    {
        rig.onContext([this, set] { set(flags); });
        rig.cycle();
    }
    std::size_t interlockReports() const
    {
        std::size_t n = 0;
        for (const Report::Report& r : report.reports()) {
            n += r == Report::eventReport(kEvUpperWrenchInterlockedMuckChute) ? 1 : 0;
        }
        return n;
    }
    bool upperClosed()
    {
        bool closed = false;
        rig.onContext([&] { closed = control->isUpperWrenchClosed(); });
        return closed;
    }

    SettableCommonData common;
    RecordingAuxValve valve;
    FixedCrosshead crosshead;
    Report report;
    WrenchCommandFlags flags;
    kmtest::MachineCycleRig rig;
    WrenchControl* control = nullptr;
};

} // namespace

TEST_F(WrenchControlTest, TheDrillDirectionSelectsTheWrenchAtEveryCall)
{
    EXPECT_EQ(1U, report.reports().size());
    EXPECT_EQ(Report::stateReport(kEvUpperWrenchMuckChuteDisableInterlock, false), report.reports().at(0))
        << "the disable parameter's first report";

    request([](WrenchCommandFlags& f) { f.closeFront = f.closeRear = true; });
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_CLOSE));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_REAR_CLOSE));
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
    EXPECT_TRUE(valve.held());

    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_CLOSE));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_CLOSE)) << "the lower wrench keeps its outputs";

    request([](WrenchCommandFlags& f) { f.closeFront = f.closeRear = false; });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
    EXPECT_FALSE(valve.held());
    EXPECT_EQ(0, valve.foreignCalls());
}

TEST_F(WrenchControlTest, TheUpperLockIsAppliedOnlyWithBothUpperPartsClosed)
{
    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    rig.onContext([this] { control->close(); });
    struct Step {
        const char* what;
        std::function<void()> act;
        bool frontClose, rearClose, lock, valveHeld, upperClosed;
    };
    const Step steps[] = {
        {"both close", [] {}, true, true, false, true, false},
        {"the front is closed", [this] { rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_CLOSED, true); }, false,
         true, false, true, false},
        {"both closed: the lock locks", [this] { rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_REAR_CLOSED, true); },
         false, false, true, true, false},
        {"locked: everything off", [this] { rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_LOCKED, true); }, false,
         false, false, false, true},
        {"closed without the lock when not required",
         [this] {
             rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_LOCKED, false);
             rig.setBool(DBI_REQUIRE_UPPER_WRENCH_LOCKED_TO_CONSIDER_IT_CLOSED, false);
         },
         false, false, true, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        rig.cycle();
        EXPECT_EQ(step.frontClose, out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
        EXPECT_EQ(step.rearClose, out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_CLOSE));
        EXPECT_EQ(step.lock, out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_LOCK));
        EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK));
        EXPECT_EQ(step.valveHeld, valve.held());
        EXPECT_EQ(step.upperClosed, upperClosed());
    }
}

TEST_F(WrenchControlTest, OpeningTheUpperWrenchUnlocksFirstThenOpensUntilTheSensors)
{
    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    rig.setBool(DBI_INP_V_MUCK_SHUTE_60_MM_UP, true);
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, false);
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK));
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN));

    rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_UNLOCKED, true);
    rig.cycle();
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_OPEN));

    rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_OPENED, true);
    rig.cycle();
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_OPEN));
    rig.setBool(DBI_IGNORE_WRENCH_OPEN_SENSOR_WHEN_OPENING, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN)) << "the opened sensor ignored";
    EXPECT_EQ(0U, interlockReports());
}

TEST_F(WrenchControlTest, TheOpenPermissionAndItsReportMadeOnce)
{
    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK)) << "the operator's interlock";
    EXPECT_EQ(0U, interlockReports());

    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, false);
    rig.cycle(3);
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK)) << "the muck chute is not 60 mm up";
    EXPECT_FALSE(valve.held());
    EXPECT_EQ(1U, interlockReports());

    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, true);
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, false);
    rig.cycle();
    EXPECT_EQ(2U, interlockReports()) << "armed again by the interlock";

    rig.setBool(DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK)) << "the muck chute condition disabled";
    EXPECT_EQ(Report::stateReport(kEvUpperWrenchMuckChuteDisableInterlock, true), report.reports().back());

    request([](WrenchCommandFlags& f) {
        f.openFront = f.openRear = false;
        f.closeFront = f.closeRear = true;
    });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE)) << "no closing while opening is permitted";
    EXPECT_FALSE(valve.held());
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
    EXPECT_EQ(2U, interlockReports());
}

TEST_F(WrenchControlTest, AStartedOpeningOutlivesTheInterlockKeyButNotTheMuckChute)
{
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, false);
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_OPEN));
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_OPEN)) << "the lower wrench goes on opening";

    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = false; });
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_OPEN)) << "a new request waits for the permission";

    // The upper wrench, unlocked, opening with the chute up.
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = false; });
    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_UNLOCKED, true);
    rig.setBool(DBI_INP_V_MUCK_SHUTE_60_MM_UP, true);
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, false);
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    ASSERT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN));
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN)) << "the interlock key released";
    rig.setBool(DBI_INP_V_MUCK_SHUTE_60_MM_UP, false);
    rig.cycle();
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN)) << "the muck chute dropped: stopped";
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_OPEN));
    EXPECT_FALSE(valve.held());
    rig.setBool(DBI_INP_V_MUCK_SHUTE_60_MM_UP, true);
    rig.cycle();
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN)) << "the stopped opening is not resumed";
}

TEST_F(WrenchControlTest, TheMotionPermission)
{
    struct Case {
        const char* what;
        bool emergencyStop, forced, drillingMode, auxRunning;
        bool closeOutput;
        std::int32_t current;
    };
    const Case cases[] = {
        {"moves", false, false, true, true, true, -500},
        {"emergency stop", true, false, true, true, false, 0},
        {"not a drilling mode", false, false, false, true, false, 0},
        {"auxiliary system stopped", false, false, true, false, false, 0},
        {"forced: nothing written", false, true, true, true, false, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kmtest::machineDatabase().setLong(item(DBI_OUT_R_DRIVEHEAD_WRENCH_ENGAGE_RETRACT), 77);
        common.emergencyStop = c.emergencyStop;
        common.forced = c.forced;
        common.drillingMode = c.drillingMode;
        common.auxRunning = c.auxRunning;
        request([](WrenchCommandFlags& f) {
            f.closeFront = true;
            f.engageDriveheadWrench = true;
        });
        EXPECT_EQ(c.closeOutput, out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_CLOSE));
        EXPECT_EQ(c.current, current());
        EXPECT_EQ(c.closeOutput, valve.held());
        common.forced = false;
        common.emergencyStop = true;
        rig.cycle();
    }
}

TEST_F(WrenchControlTest, TheDriveheadWrenchWithoutSeal)
{
    struct Step {
        const char* what;
        double position;
        bool engage, retract, ignored;
        std::int32_t current, status;
        bool engaged, retracted;
    };
    const Step steps[] = {
        {"engaging", 50.0, true, false, false, -500, 0, false, false},
        {"engaged", 100.0, true, false, false, 0, 2, true, false},
        {"retracting", 100.0, false, true, false, 500, 2, true, false},
        {"at the fully retracted position", 10.0, false, true, false, 0, 1, false, true},
        {"no request", 50.0, false, false, false, 0, 0, false, false},
        {"sensors ignored: no limits", 100.0, true, false, true, -500, 1, true, true},
        {"sensors ignored, retract", 5.0, false, true, true, 500, 1, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, s.position);
        rig.setBool(DBI_DRIVHEAD_WRENCH_MANUAL_CONTROL_SENSORS_IGNORED, s.ignored);
        request([s](WrenchCommandFlags& f) {
            f.engageDriveheadWrench = s.engage;
            f.retractDriveheadWrench = s.retract;
        });
        EXPECT_EQ(s.current, current());
        EXPECT_EQ(s.status, rig.getLong(DBI_DRIVEHEAD_WRENCH_GUI_STATUS));
        EXPECT_EQ(s.current != 0, valve.held());
        bool engaged = false;
        bool retracted = false;
        rig.onContext([&] {
            engaged = control->isDriveheadWrenchEngaged();
            retracted = control->isDriveheadWrenchRetracted();
        });
        EXPECT_EQ(s.engaged, engaged);
        EXPECT_EQ(s.retracted, retracted);
    }
}

TEST_F(WrenchControlTest, TheGuiStatusIsWrittenOnlyWhenItChanges)
{
    request([](WrenchCommandFlags& f) { f.engageDriveheadWrench = true; });
    kmtest::machineDatabase().setLong(item(DBI_DRIVEHEAD_WRENCH_GUI_STATUS), 2);
    rig.cycle(2);
    EXPECT_EQ(2, rig.getLong(DBI_DRIVEHEAD_WRENCH_GUI_STATUS)) << "status 0 unchanged, not written again";
    rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, 5.0);
    rig.cycle();
    EXPECT_EQ(1, rig.getLong(DBI_DRIVEHEAD_WRENCH_GUI_STATUS));
}

namespace {

class SealedDriveheadWrenchTest : public WrenchControlTest {
protected:
    SealedDriveheadWrenchTest() : WrenchControlTest(true) {}
    void inSector()
    {
        rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
        rig.setBool(DBI_DRI_LOCKED_DRILLING_ON, true);
        crosshead.position = 150.7;
    }
};

} // namespace

TEST_F(SealedDriveheadWrenchTest, InTheSealedSectorTheWrenchRestsAtTheSealedBand)
{
    struct Step {
        const char* what;
        double position;
        bool retract;
        std::int32_t current;
    };
    inSector();
    const Step steps[] = {
        {"retracting at the sealed current", 60.0, true, 200},
        {"at the band's upper edge", 45.0, true, 0},
        {"no request within the band", 38.0, false, 0},
        {"below the band: moved back out", 34.0, false, -200},
        {"at the fully retracted position", 10.0, true, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, s.position);
        request([s](WrenchCommandFlags& f) { f.retractDriveheadWrench = s.retract; });
        EXPECT_EQ(s.current, current());
    }
}

TEST_F(SealedDriveheadWrenchTest, OutsideTheSectorTheWrenchRetractsFully)
{
    inSector();
    crosshead.position = 200.9;
    rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, 34.0);
    rig.cycle();
    EXPECT_EQ(-200, current()) << "200.9 truncates to the sector's maximum";

    crosshead.position = 201.0;
    rig.cycle();
    EXPECT_EQ(500, current()) << "the full retraction completed without a request";
    request([](WrenchCommandFlags& f) { f.retractDriveheadWrench = true; });
    rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, 60.0);
    rig.cycle();
    EXPECT_EQ(500, current());

    crosshead.position = 150.0;
    rig.setBool(DBI_DRI_LOCKED_DRILLING_ON, false);
    rig.cycle();
    EXPECT_EQ(500, current()) << "no locked drilling and no jam";
    rig.publish(new rb::drillfsm::EvJamConditionChanged(true, 1));
    rig.cycle();
    EXPECT_EQ(200, current()) << "a jam makes the sector sealed";
    rig.publish(rb::drillfsm::EvJamShutDownEnter::prototype());
    rig.cycle();
    EXPECT_EQ(500, current());
}
