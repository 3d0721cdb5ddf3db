// The Kalder machine's positioning components on a process that is never
// started: the sensor chain of the position data with its developer-log
// lines and the real derrick tilt, the cylinder output with the aux valve,
// and the guard table with and without USE_AUSTRALIA_ALARMS.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrillTest/FakeConfiguration.h"
#include "KMInterface/KMItemIds.h"
#include "KMPosTestSupport.h"
#include "KMPositioning/KMGuardTable.h"
#include "KMPositioning/KalderOutputs.h"
#include "KMPositioning/KalderPosData.h"
#include "KMPositioning/KalderPositioningImpl.h"
#include "KMPositioning/LinkModel.h"
#include "KMPositioning/PositionDataKalder.h"
#include "KMPositioning/RigPosFunctionsKalder.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommon/RigCommonEventIds.h"
#include "RigCommonTest/OutputCapture.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Owns the subscriptions of the components; its mails are never read.
class IdleProcess : public ZelProcess {
public:
    IdleProcess()
        : ZelProcess(94, ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{2000}}, "KMPositioningIdle",
                     nullptr, true)
    {
    }
    void run() override {}
};

IdleProcess& idleProcess()
{
    // The comma runs knownProcess(94) first, so the id is in the process map before the process
    // with the same id is built. The object is made once and never deleted, so its ident can be
    // used by each test.
    static IdleProcess* process = (kmpostest::knownProcess(94), new IdleProcess());
    return *process;
}

const std::int32_t kOkItems[] = {DBI_INP_OK_SWING_YOKE_ANGLE, DBI_INP_OK_TRAVERSE_POS, DBI_INP_OK_INCLINATION_X,
                                 DBI_INP_OK_INCLINATION_Y, DBI_INP_OK_DERRICK_INCLINATION_X};

const std::int32_t kStingerOutputs[KalderPosStingerInterlock::kOutputs] = {
    DBI_OUT_R_STINGER_BASE_FRONT_LEFT, DBI_OUT_R_STINGER_BASE_FRONT_RIGHT, DBI_OUT_R_STINGER_BASE_REAR_LEFT,
    DBI_OUT_R_STINGER_BASE_REAR_RIGHT, DBI_OUT_R_STINGER_TOP_FRONT_LEFT,   DBI_OUT_R_STINGER_TOP_FRONT_RIGHT,
    DBI_OUT_R_STINGER_TOP_REAR_LEFT,   DBI_OUT_R_STINGER_TOP_REAR_RIGHT};

class KalderComponentsTest : public ::testing::Test {
protected:
    // Runs after the members are built and puts the sensors at a valid baseline. The database is
    // shared by the whole test program, so other items keep what an earlier test wrote, and a test
    // that depends on one has to set it.
    KalderComponentsTest()
    {
        for (std::int32_t ok : kOkItems) {
            db.setBool(DataBaseIdent::own(ok), true);
        }
        sensors(30.0, 1.2, 2.0, 1.0, 0.1);
    }
    // The units differ: the swing yoke and the two inclinations are in degrees, the derrick is in
    // radians, just as readPositions() takes them.
    void sensors(double swingDeg, double slide, double angleXDeg, double angleYDeg, double derrick)
    {
        db.setFloat(DataBaseIdent::own(DBI_INP_V_SWING_YOKE_ANGLE), swingDeg);
        db.setFloat(DataBaseIdent::own(DBI_INP_V_TRAVERSE_POS), slide);
        db.setFloat(DataBaseIdent::own(DBI_INP_V_INCLINATION_X), angleXDeg);
        db.setFloat(DataBaseIdent::own(DBI_INP_V_INCLINATION_Y), angleYDeg);
        db.setFloat(DataBaseIdent::own(DBI_INP_V_DERRICK_INCLINATION_X), derrick);
    }
    std::vector<std::string> logLines(const rigc::test::OutputCapture& output) const
    {
        std::vector<std::string> lines;
        for (const auto& entry : output.entries()) {
            if (entry.kind == rigc::test::OutputCapture::Kind::DeveloperLog) {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }
    double realTilt()
    {
        bool ok = false;
        return db.getFloat(DataBaseIdent::own(DBI_REAL_DERRICK_TILT_ANGLE), ok);
    }
    ZelVector<double> positions()
    {
        ZelVector<double> p(3, 0.0);
        positionData().getPositions(p);
        return p;
    }
    PositionDataKalder& positionData() { return positioning.getKalderPositionData(); }

    // Members are built in this order: the database has to exist before a component looks up an
    // item, and the valve and the interlock before the positioning, which is handed both.
    DataBaseAccess& db = kmpostest::database();
    kmpostest::RecordingAuxValve valve;
    KalderPosStingerInterlock interlock{kStingerOutputs, DBI_HAS_ANY_STINGER_ROCK_CONTACT};
    KalderPositioningImpl positioning{&idleProcess(),
                                      50,
                                      &valve,
                                      LinkModelCalcData::instance(),
                                      KalderPositioningImpl::moveProcessItems(),
                                      interlock,
                                      &kmpostest::Ticks::ticks};
};

} // namespace

TEST_F(KalderComponentsTest, TheSensorChainLogsEachChangeInItsOrder)
{
    rigc::test::OutputCapture output;
    positionData().update();
    // The first valid reading is silent, so the logged states have to start out as valid.
    EXPECT_TRUE(logLines(output).empty());
    EXPECT_EQ(IPositionData::kValid, positionData().getCheckedStatus());

    // Only the first flag in the chain goes false; the other four stay true in the database and
    // are still logged as False. The values go on being read: 30 degrees give 0.523599.
    db.setBool(DataBaseIdent::own(DBI_INP_OK_SWING_YOKE_ANGLE), false);
    positionData().update();
    EXPECT_EQ((std::vector<std::string>{"Swing Yoke Angle rad: 0.523599, Deg: 30.000000, allOK: False ",
                                        "Slide lengthSens: 1.200000, allOK: False ",
                                        "Rig Angle rad: 0.034907, Deg: 2.000000, allOK: False ",
                                        "Rig AngleY rad: 0.017453, Deg: 1.000000, allOK: False ",
                                        "Derrick Angle rad: 0.100000, allOK: False "}),
              logLines(output));
    EXPECT_EQ(IPositionData::kSensorsNotValid, positionData().getCheckedStatus());
    output.clear();
    positionData().update();
    EXPECT_TRUE(logLines(output).empty());

    // Back valid, then only the last link of the chain invalid.
    db.setBool(DataBaseIdent::own(DBI_INP_OK_SWING_YOKE_ANGLE), true);
    positionData().update();
    EXPECT_EQ(5u, logLines(output).size());
    EXPECT_EQ("Derrick Angle rad: 0.100000, allOK: True ", logLines(output).back());
    output.clear();
    // Nothing follows the derrick sensor in the chain, so only its own line appears; the overall
    // status is invalid all the same.
    db.setBool(DataBaseIdent::own(DBI_INP_OK_DERRICK_INCLINATION_X), false);
    positionData().update();
    EXPECT_EQ((std::vector<std::string>{"Derrick Angle rad: 0.100000, allOK: False "}), logLines(output));
    EXPECT_EQ(IPositionData::kSensorsNotValid, positionData().getCheckedStatus());
}

// The rows keep the derrick at 0.1 and lean the rig along or across the swing yoke. An X lean
// counts with the yoke at 0, where 2 degrees leave 0.0651, and a Y lean with the yoke at 90, where
// 3 degrees make 0.1524. A lean across the yoke leaves 0.1 as it is.
TEST_F(KalderComponentsTest, TheRealTiltRemovesTheRigInclinationAlongTheSwingYoke)
{
    const double deg = kPi / 180.0;
    const struct {
        double swingDeg, angleXDeg, angleYDeg;
        double expected;
    } cases[] = {
        {0.0, 0.0, 0.0, 0.1},
        {0.0, 2.0, 0.0, 0.1 - 2.0 * deg},
        {90.0, 2.0, 0.0, 0.1},
        {0.0, 0.0, 3.0, 0.1},
        {90.0, 0.0, 3.0, 0.1 + std::atan2(std::sin(3.0 * deg), std::cos(3.0 * deg))},
    };
    // Factor 1 lets the input straight through, so after a single update the filtered position can
    // be compared with the same expected value.
    EXPECT_TRUE(positionData().handleOrder(kmpostest::floatOrder(DBI_POS_DERRICK_TILT_ANGLE_FILTER_K, 1.0f)));
    for (const auto& c : cases) {
        sensors(c.swingDeg, 1.0, c.angleXDeg, c.angleYDeg, 0.1);
        positionData().update();
        EXPECT_NEAR(c.expected, realTilt(), 1e-6) << c.swingDeg << " " << c.angleXDeg << " " << c.angleYDeg;
        EXPECT_NEAR(c.expected, positions()[2], 1e-6);
        EXPECT_NEAR(c.swingDeg * deg, positions()[1], 1e-6);
        EXPECT_NEAR(1.0, positions()[0], 1e-6);
    }

    // Factor 0: the filtered tilt stays where it was.
    const double held = positions()[2];
    // The last row left the filter at about 0.1524. With factor 0 the jump to 0.3 reaches the
    // database item but not the position, which shows that the item gets the tilt before the
    // filter.
    positionData().handleOrder(kmpostest::floatOrder(DBI_POS_DERRICK_TILT_ANGLE_FILTER_K, 0.0f));
    sensors(0.0, 1.0, 0.0, 0.0, 0.3);
    positionData().update();
    EXPECT_NEAR(0.3, realTilt(), 1e-6);
    EXPECT_NEAR(held, positions()[2], 1e-9);
}

// The positioning and its cylinder and link handlers answer an order of the
// item they leave to others false, and pass any other one on.
TEST_F(KalderComponentsTest, OrdersOfTheUnhandledItemAreLeftToOthers)
{
    CylinderDataHandlerKalder cylinders(idleProcess().getProcessIdent(), &positioning);
    LinkDataHandlerKalder links(idleProcess().getProcessIdent(), &positioning);
    const DbParamOrder unhandled = kmpostest::longOrder(kKalderUnhandledItem, 1);
    const DbParamOrder other = kmpostest::longOrder(kKalderUnhandledItem + 1, 1);
    EXPECT_FALSE(positioning.handleOrder(unhandled));
    EXPECT_FALSE(cylinders.handleOrder(unhandled));
    EXPECT_FALSE(links.handleOrder(unhandled));
    EXPECT_TRUE(positioning.handleOrder(other));
    EXPECT_TRUE(cylinders.handleOrder(other));
    EXPECT_TRUE(links.handleOrder(other));
}

TEST_F(KalderComponentsTest, CylinderOutputsAndTheAuxValveUsers)
{
    ICylinderOutput& output = *positioning.getCylinderOutput();
    const DataBaseIdent relief = DataBaseIdent::own(DBI_OUT_R_DERRICK_TILT_SUPPORT_BYPASS_PRESSURE_RELIEF);
    auto read = [this](std::int32_t item) {
        bool ok = false;
        return db.getLong(DataBaseIdent::own(item), ok);
    };
    bool ok = false;
    // Sets a known start: the relief item is false and both drives are reported off, so the first
    // setOutputs() has to suppress its currents. take() then drops the valve calls recorded so
    // far.
    db.setBool(relief, false);
    output.handleOrder(kmpostest::boolOrder(DBI_THRUST_MOTOR_RUNNING, false));
    output.handleOrder(kmpostest::boolOrder(DBI_DIESEL_ENGINE_ON, false));
    valve.take();

    // Neither the thrust motor nor the diesel engine: everything stops.
    output.setOutputs(kmpostest::linkValues<long>(300, 0, 5));
    EXPECT_EQ(0, read(DBI_OUT_R_DERRICK_TRAVERSE));
    EXPECT_EQ(0, read(DBI_OUT_R_DERRICK_TILT));
    EXPECT_EQ((std::vector<std::pair<bool, long>>{{false, 18}, {false, 24}}), valve.take());

    // One running drive is enough, as the thrust motor is still off. Tilt 5 switches on the relief
    // item and valve user 24, while user 18 stays off with no traverse or rotation output.
    output.handleOrder(kmpostest::boolOrder(DBI_DIESEL_ENGINE_ON, true));
    output.setOutputs(kmpostest::linkValues<long>(0, 0, 5));
    EXPECT_EQ(0, read(DBI_OUT_R_DERRICK_TRAVERSE));
    EXPECT_EQ(0, read(DBI_OUT_R_DERRICK_ROTATION));
    EXPECT_EQ(5, read(DBI_OUT_R_DERRICK_TILT));
    EXPECT_TRUE(db.getBool(relief, ok));
    EXPECT_EQ((std::vector<std::pair<bool, long>>{{false, 18}, {true, 24}}), valve.take());

    // Cleared by hand, so the false read afterwards shows that a negative tilt does not switch the
    // relief on. Rotation -40 now brings in user 18 as well.
    db.setBool(relief, false);
    output.setOutputs(kmpostest::linkValues<long>(0, -40, -5));
    EXPECT_EQ(-40, read(DBI_OUT_R_DERRICK_ROTATION));
    EXPECT_FALSE(db.getBool(relief, ok));
    EXPECT_EQ((std::vector<std::pair<bool, long>>{{true, 18}, {true, 24}}), valve.take());
}

TEST_F(KalderComponentsTest, RestrictionsStopTheLinksAndReportOncePerMovement)
{
    RigPosFunctionsKalder& functions = positioning.getKalderRigPosFunctions();
    // With factor 1 the derrick value of a row is its tilt at once; smoothing would carry over
    // some of the tilt of the row before.
    positionData().handleOrder(kmpostest::floatOrder(DBI_POS_DERRICK_TILT_ANGLE_FILTER_K, 1.0f));
    db.setFloat(DataBaseIdent::own(DBI_MAX_DERRICK_ROTATION_ANGLE), 1.0);
    db.setFloat(DataBaseIdent::own(DBI_MIN_TILT_ANGLE_DRILLING), -0.1);
    db.setFloat(DataBaseIdent::own(DBI_MIN_CROSSHEAD_POS_TRANSPORT), 2.0);
    db.setFloat(DataBaseIdent::own(DBI_INP_V_LENGTH_SENS), 1.0);
    // Without rock contact the interlock depends only on the present output values, so a stinger
    // output in one row has no effect on the next.
    db.setBool(DataBaseIdent::own(DBI_HAS_ANY_STINGER_ROCK_CONTACT), false);
    const struct {
        const char* name;
        double swingDeg;
        double derrick;
        long stinger;
        bool deactivated;
        double in[3];
        double out[3];
        std::vector<kmpostest::Report> reports;
    } cases[] = {
        {"free", 30.0, 0.0, 0, false, {0.05, 0, 0}, {0.05, 0, 0}, {}},
        {"stinger output on", 30.0, 0.0, 100, false, {0.05, 0, 0}, {0, 0, 0},
         {{RigPosFunctionsKalder::kBaseStingerInterlockEvent, true}}},
        {"conditions deactivated", 30.0, 0.0, 100, true, {0.05, 0, 0}, {0.05, 0, 0}, {}},
        {"swing yoke out, rotating further", 70.0, 0.0, 0, false, {0, 0.02, 0}, {0, 0, 0},
         {{RigPosFunctionsKalder::kDerrickPositioningStoppedEvent, true}}},
        {"swing yoke out, rotating back", 70.0, 0.0, 0, false, {0, -0.02, 0}, {0, -0.02, 0}, {}},
        {"swing yoke out, traversing", -70.0, 0.0, 0, false, {0.05, 0, 0}, {0, 0, 0},
         {{RigPosFunctionsKalder::kDerrickPositioningStoppedEvent, true}}},
        {"low tilt, tilting up", 0.0, -0.3, 0, false, {0, 0, 0.01}, {0, 0, 0},
         {{RigPosFunctionsKalder::kCrossheadInterlockEvent, true}}},
        {"low tilt, tilting down", 0.0, -0.3, 0, false, {0, 0, -0.01}, {0, 0, -0.01}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sensors(c.swingDeg, 1.0, 0.0, 0.0, c.derrick);
        db.setLong(DataBaseIdent::own(DBI_OUT_R_STINGER_BASE_FRONT_LEFT), c.stinger);
        db.setBool(DataBaseIdent::own(DBI_MOVE_DEACT_MOVE_CONDITIONS), c.deactivated);
        // The switch is set in the database and also sent as an order by hand, because the idle
        // process never reads the mails of its subscriptions.
        functions.handleOrder(kmpostest::boolOrder(DBI_MOVE_DEACT_MOVE_CONDITIONS, c.deactivated));
        positionData().update();
        ZelVector<double> none(3, 0.0);
        // A request without movement clears the report flags, so this row can report afresh;
        // reports left over from before are then dropped.
        functions.checkRestrictions(none);
        kmpostest::takeReports();
        // The second pass repeats the movement: the link has to be stopped again, but the event
        // may not come twice. The velocities are built anew because checkRestrictions() overwrites
        // them.
        for (int pass = 0; pass < 2; ++pass) {
            ZelVector<double> v = kmpostest::linkValues(c.in[0], c.in[1], c.in[2]);
            functions.checkRestrictions(v);
            for (long i = 0; i < 3; ++i) {
                EXPECT_DOUBLE_EQ(c.out[i], v[i]) << i;
            }
            EXPECT_EQ(pass == 0 ? c.reports : std::vector<kmpostest::Report>{}, kmpostest::takeReports()) << pass;
        }
    }
    db.setLong(DataBaseIdent::own(DBI_OUT_R_STINGER_BASE_FRONT_LEFT), 0);
    db.setBool(DataBaseIdent::own(DBI_MOVE_DEACT_MOVE_CONDITIONS), false);
}

// A row is one cycle, and the lever state carries over, so the rows can't be reordered. Rotation
// followed by traverse gives kNone until the centred row; from there the traverse is accepted.
// Reversing within the traverse keeps the state, but the velocity spends one cycle at 0 before its
// sign changes.
TEST_F(KalderComponentsTest, TheLeverMovesOneLinkAndChangesOnlyThroughNeutral)
{
    RigPosFunctionsKalder& functions = positioning.getKalderRigPosFunctions();
    // A minimum of 0.0 keeps the crosshead restriction out of the tilt row unless the length
    // sensor reads below zero.
    db.setFloat(DataBaseIdent::own(DBI_MIN_CROSSHEAD_POS_TRANSPORT), 0.0);
    db.setBool(DataBaseIdent::own(DBI_HAS_ANY_STINGER_ROCK_CONTACT), false);
    db.setLong(DataBaseIdent::own(DBI_CONNECTED_LEVER_ERROR), 0);
    positionData().update();
    // The sign of each link's velocity: +1, -1 or 0.
    const struct {
        double x, y, z;
        int state;
        int signs[3];
    } steps[] = {
        {0, 50, 0, PositioningLever::kRotation, {0, -1, 0}},
        {0, 50, 100, PositioningLever::kNone, {0, 0, 0}},
        {0, 50, 100, PositioningLever::kNone, {0, 0, 0}},
        {0, 0, 0, PositioningLever::kNeutral, {0, 0, 0}},
        {0, 50, 100, PositioningLever::kTraverse, {1, 0, 0}},
        {0, -50, 100, PositioningLever::kTraverse, {0, 0, 0}},
        {0, -50, 100, PositioningLever::kTraverse, {-1, 0, 0}},
        {-100, 0, 0, PositioningLever::kNone, {0, 0, 0}},
        {0, 0, 0, PositioningLever::kNeutral, {0, 0, 0}},
        {-100, 0, 0, PositioningLever::kTilt, {0, 0, 1}},
        {30, 30, 0, PositioningLever::kNone, {0, 0, 0}},
    };
    int row = 0;
    for (const auto& s : steps) {
        // The trace shows the index from 0, but after this line row counts from 1: row 5 below is
        // the fifth entry, the first traverse step.
        SCOPED_TRACE(row++);
        db.setFloat(DataBaseIdent(DBI_LEVER_V_X, -3, PositioningLever::kLeverUnit), s.x);
        db.setFloat(DataBaseIdent(DBI_LEVER_V_Y, -3, PositioningLever::kLeverUnit), s.y);
        db.setFloat(DataBaseIdent(DBI_LEVER_V_Z, -3, PositioningLever::kLeverUnit), s.z);
        // Starts as true so that the check sees the function write false. The call also reads the
        // lever, so it has to precede computeLinkVelocities().
        bool parallel = true;
        EXPECT_TRUE(functions.isParallelRequested(parallel));
        EXPECT_FALSE(parallel);
        ZelVector<double> v(3, 0.0);
        functions.computeLinkVelocities(v);
        EXPECT_EQ(s.state, functions.getLeverState());
        for (long i = 0; i < 3; ++i) {
            EXPECT_EQ(s.signs[i], (v[i] > 0.0) - (v[i] < 0.0)) << i;
        }
        // At 50 ms per cycle the first step is 0.0004.
        if (row == 5) {
            // From rest the traverse accelerates by 0.008 per second.
            EXPECT_NEAR(0.008 * 0.05, v[0], 1e-12);
        }
    }
    // Filled with 7.0 first, so the zeros can only come from the call.
    ZelVector<double> cylinders(3, 7.0);
    functions.computeCylinderVelocities(cylinders);
    EXPECT_EQ(0.0, cylinders[0] + cylinders[1] + cylinders[2]);
}

// The reports are collected once at the end, so the expected list checks their order, not which
// call raised them.
TEST(KMGuardTableTest, AustraliaAlarmsWatchTheFaultInputs)
{
    DataBaseAccess& db = kmpostest::database();
    rb::test::FakeConfiguration without;
    EXPECT_EQ(0, KMGuardTable(without).getGuardCount());

    rb::test::FakeConfiguration with;
    with.set("isAustraliaAlarmsUsed", 1);
    KMGuardTable table(with, &kmpostest::Ticks::ticks);
    EXPECT_EQ(6, table.getGuardCount());
    table.init(idleProcess().getProcessIdent());
    kmpostest::takeReports();

    db.setBool(DataBaseIdent::own(DBI_COMMON_IGNORE_GUARDS), false);
    table.checkGuards();
    EXPECT_TRUE(table.handleOrder(kmpostest::boolOrder(DBI_INP_V_DRAIN_PUMP_OVERLOAD, true)));
    db.setBool(DataBaseIdent::own(DBI_COMMON_IGNORE_GUARDS), true);
    table.checkGuards();
    table.handleOrder(kmpostest::boolOrder(DBI_INP_V_DRAIN_PUMP_OVERLOAD, false));
    table.handleOrder(kmpostest::boolOrder(DBI_INP_V_INCORRECT_PHASE_SEQUENCE, true));
    // No call to the table comes between this line and the check, so the phase sequence report was
    // raised while the ignore item was still true. Setting it back also keeps the item from
    // staying true for later tests.
    db.setBool(DataBaseIdent::own(DBI_COMMON_IGNORE_GUARDS), false);
    EXPECT_EQ((std::vector<kmpostest::Report>{{EV_AUS_DRAIN_PUMP_OVERLOAD, true},
                                              {EV_AUS_DRAIN_PUMP_OVERLOAD, false},
                                              {EV_AUS_PHASE_SEQUENCE_FAULT, true}}),
              kmpostest::takeReports());
    // The pump's started input is not watched by a guard; in MoveProcessKalder it is handed to the
    // drain pump state machine.
    EXPECT_FALSE(table.handleOrder(kmpostest::boolOrder(DBI_INP_V_DRAIN_PUMP_STARTED, true)));
}
