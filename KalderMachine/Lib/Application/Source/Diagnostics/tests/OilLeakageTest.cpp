// The machine's oil leakage supervision on a real sync context with the
// machine's items: arming after the pump start, the balance against the
// allowed losses, one report per arming, the disable, the modes and the
// stinger cylinder client.
#include <atomic>
#include <memory>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "KMDiagnostics/OilLeakageFlowSensorCylinder.h"
#include "KMDiagnostics/OilLeakageModes.h"
#include "KMDiagnostics/OilLeakageSupervisorKM.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"

namespace {

using namespace km::diagnostics;
using Report = rb::test::RecordingEventReport;

// The supervisor is built with these two ids and reportsOf looks them up again. State true raises
// a report and state false withdraws it.
constexpr std::int32_t kDetected = 524;
constexpr std::int32_t kDisabled = 525;

// A client whose change and allowed loss the test sets.
class SettableClient : public rb::diagnostics::oilLeakage::OilLeakageClient {
public:
    // A loss is negative: a change of -20 means 20 missing. It is weighed against
    // getSecondaryValue, the allowed loss, which is given as a positive number.
    float getLeakage() override { return change.load(); }
    float getSecondaryValue() override { return allowed.load(); }
    void reset() override { ++resets; }
    // Atomic because the test thread sets the values while the supervision reads them on the
    // context.
    std::atomic<float> change{0.0F};
    std::atomic<float> allowed{0.0F};
    std::atomic<int> resets{0};
};

// Runs the supervisor over a single client, with one update per cycle. A test sets the client's
// change and allowed loss, starts the pumps and waits out the arming delay; before that a loss has
// no effect.
class OilLeakageTest : public ::testing::Test {
protected:
    OilLeakageTest()
    {
        // The surveillance has to be switched on before the supervisor is made, as it is given the
        // datapoint of this item.
        DataBaseAccess& db = kmtest::machineDatabase();
        db.setBool(DataBaseIdent::own(DBI_OIL_LEAK_ENABLE_THRUST_SURVEILLANCE), true);
        db.setBool(DataBaseIdent::own(DBI_OIL_LEAK_THRUST_ENABLE_DEBUG_LOGGING), false);
        supervisor = rig.make<OilLeakageSupervisorKM>([this] {
            auto* made = new OilLeakageSupervisorKM(rig.events(), rig.timers(),
                                                    rig.boolPoint(DBI_OIL_LEAK_ENABLE_THRUST_SURVEILLANCE), kDetected,
                                                    kDisabled, 4, rig.floatPoint(DBI_OIL_LEAK_THRUST_SYSTEM_REF),
                                                    rig.boolPoint(DBI_OIL_LEAK_THRUST_ENABLE_DEBUG_LOGGING), &report);
            // Added before the supervisor is handed out, so the first update already has its
            // client.
            made->addClient(&tank);
            return made;
        });
        rig.setCycle([this] { supervisor->update(); });
        rig.cycle();
    }
    void pumps(bool running)
    {
        rig.onContext([&] { supervisor->setPumpsRunning(running); });
    }
    bool leakFree()
    {
        return rig.fromContext([&] { return supervisor->isOilLeakageOk(); });
    }
    std::size_t reportsOf(std::int32_t id, bool state) const
    {
        return report.count(Report::stateReport(id, state));
    }
    // Starts the pumps, waits the 5000 ms delay and runs one cycle. That cycle already evaluates
    // the balance, so a loss set beforehand is reported when this returns. A failed ASSERT leaves
    // only this helper.
    void armed()
    {
        pumps(true);
        rig.advance(5000);
        rig.cycle();
        ASSERT_TRUE(supervisor->isArmed());
    }

    // The client and the report stand before the rig and so are destroyed after it, since the
    // supervisor holds pointers to both.
    SettableClient tank;
    Report report;
    kmtest::MachineCycleRig rig;
    OilLeakageSupervisorKM* supervisor = nullptr;
};

} // namespace

// A loss of 20 against an allowed 10 is there from the start, but at 4999 ms it still counts as
// leak free and at 5000 ms as a leak.
TEST_F(OilLeakageTest, TheSupervisionArms5sAfterThePumpStart)
{
    tank.allowed = 10.0F;
    tank.change = -20.0F;
    pumps(true);
    EXPECT_GE(tank.resets.load(), 1) << "the balance restarts at the start";
    rig.advance(4999);
    EXPECT_TRUE(leakFree()) << "not yet armed";
    rig.advance(1);
    rig.cycle();
    EXPECT_FALSE(leakFree());
    EXPECT_EQ(1U, reportsOf(kDetected, true));
    // The item receives the summed change, here that of the single client.
    EXPECT_FLOAT_EQ(-20.0F, static_cast<float>(rig.getFloat(DBI_OIL_LEAK_THRUST_SYSTEM_REF)));
    rig.cycle(3);
    EXPECT_EQ(1U, reportsOf(kDetected, true)) << "once per arming";

    // The loss is still -20; the answer turns to leak free because the pumps are off. The report
    // is not withdrawn here but at the next arming, which then reports the remaining leak a second
    // time.
    pumps(false);
    rig.cycle();
    EXPECT_TRUE(leakFree()) << "not evaluated once the pumps stopped";
    EXPECT_EQ(0U, reportsOf(kDetected, false)) << "the report stays";
    armed();
    EXPECT_EQ(1U, reportsOf(kDetected, false)) << "withdrawn at the next arming";
    EXPECT_EQ(2U, reportsOf(kDetected, true)) << "and made again for the leak still there";
}

TEST_F(OilLeakageTest, TheBalanceAgainstTheAllowedLoss)
{
    tank.allowed = 10.0F;
    // The limit itself is a leak: -9.9 + 10 leaves 0.1 and is fine, -10 + 10 leaves 0 and is not.
    // The leak stands in the middle of the list, so the two good values after it show that the
    // answer recovers while the report stays.
    const std::pair<float, bool> cases[] = {{-9.9F, true}, {-10.0F, false}, {-9.0F, true}, {5.0F, true}};
    armed();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        tank.change = c.first;
        rig.cycle();
        EXPECT_EQ(c.second, leakFree());
    }
    EXPECT_EQ(1U, reportsOf(kDetected, true)) << "a leak that went away keeps its report";
}

TEST_F(OilLeakageTest, NoEnabledClientNoLeak)
{
    // The client has change 0 and allowed loss 0, which is the limit case of the balance, so it is
    // the disabling that keeps this free of a leak.
    tank.setEnabled(false);
    armed();
    rig.cycle(2);
    EXPECT_TRUE(leakFree());
    EXPECT_EQ(0U, reportsOf(kDetected, true));
}

TEST_F(OilLeakageTest, SwitchingTheSupervisionOffWithdrawsTheLeakAndReportsTheDisable)
{
    // The allowed loss is left at 0, so a loss of 1 is enough for a leak.
    tank.change = -1.0F;
    armed();
    ASSERT_EQ(1U, reportsOf(kDetected, true));
    rig.setBool(DBI_OIL_LEAK_ENABLE_THRUST_SURVEILLANCE, false);
    rig.cycle();
    EXPECT_EQ(1U, reportsOf(kDetected, false));
    EXPECT_EQ(1U, reportsOf(kDisabled, true));
    EXPECT_TRUE(leakFree());
    // Switching on again needs no new arming delay: one cycle, without any time passing, withdraws
    // the disable report and reports the leak for the second time.
    rig.setBool(DBI_OIL_LEAK_ENABLE_THRUST_SURVEILLANCE, true);
    rig.cycle();
    EXPECT_EQ(1U, reportsOf(kDisabled, false));
    EXPECT_EQ(2U, reportsOf(kDetected, true));
}

// At 3000 + 2000 = 5000 ms after the first start, only 2000 ms have passed since the second, so
// nothing is armed. Starts are not counted either: one stop cancels both.
TEST_F(OilLeakageTest, APumpStartWhileArmingRestartsTheDelaySoOneStopDisarms)
{
    pumps(true);
    rig.advance(3000);
    pumps(true);
    rig.advance(2000);
    EXPECT_FALSE(supervisor->isArmed()) << "the delay restarted at the second start";
    pumps(false);
    rig.advance(10000, 1000);
    EXPECT_FALSE(supervisor->isArmed()) << "one stop disarmed for good";
    pumps(true);
    rig.advance(5000);
    EXPECT_TRUE(supervisor->isArmed());
}

namespace {

// Adds a real oil tank and the modes to the supervisor fixture. The modes get pointers to the
// supervisor and the tank, so both have to exist first: the supervisor from the base constructor,
// the tank from the step before.
class OilLeakageModesTest : public OilLeakageTest {
protected:
    OilLeakageModesTest()
    {
        // Three different limits, so the allowed loss read back tells which mode has set it.
        kmtest::presetItems({{DBI_OIL_LEAK_MAX_VOLUME_DIFF_IDLE, 11.0},
                             {DBI_OIL_LEAK_MAX_VOLUME_DIFF_POSITIONING, 22.0},
                             {DBI_OIL_LEAK_MAX_VOLUME_DIFF_DRILLING, 33.0},
                             {DBI_INP_V_THRUST_OIL_LEVEL, 0.0}});
        thrustTank = rig.make<rb::diagnostics::oilLeakage::OilLeakageTank>([this] {
            return new rb::diagnostics::oilLeakage::OilLeakageTank(
                ZelString("Thrust tank"), rig.longPoint(DBI_INP_R_THRUST_OIL_LEVEL),
                rig.floatPoint(DBI_INP_V_THRUST_OIL_LEVEL), rig.longPoint(DBI_OIL_LEAK_THRUST_FILTER_PERIODS),
                rig.floatPoint(DBI_OIL_LEAK_THRUST_TANK_AREA), 0.0001F);
        });
        modes = rig.make<OilLeakageModes>([this] {
            // The settable client takes the place of the cylinder client here, which lets the
            // tests watch it being enabled, disabled and reset.
            return new OilLeakageModes(rig.events(), supervisor, thrustTank, &tank,
                                       rig.floatPoint(DBI_OIL_LEAK_MAX_VOLUME_DIFF_IDLE),
                                       rig.floatPoint(DBI_OIL_LEAK_MAX_VOLUME_DIFF_POSITIONING),
                                       rig.floatPoint(DBI_OIL_LEAK_MAX_VOLUME_DIFF_DRILLING));
        });
        rig.cycle();
    }
    // Reads the limit from the real tank, where the modes put it, and not from the settable
    // client.
    float tankAllowed()
    {
        return rig.fromContext([&] { return thrustTank->getSecondaryValue(); });
    }

    rb::diagnostics::oilLeakage::OilLeakageTank* thrustTank = nullptr;
    OilLeakageModes* modes = nullptr;
};

} // namespace

TEST_F(OilLeakageModesTest, TheModesSetTheAllowedLossTheCylinderClientAndTheInhibit)
{
    // What one mode event has to lead to: the code, the tank's allowed loss, whether the cylinder
    // client is enabled and whether it is reset.
    struct Step {
        boost::intrusive_ptr<zel::events::Event> mode;
        std::int32_t code;
        float allowed;
        bool cylinder;
        bool resets;
    };
    // The steps run one after another on the same objects, so their order counts. The diesel rows
    // expect 11.0, the idle limit already in force when they run.
    const Step steps[] = {
        {km::EvKMModeSetup::prototype(), 2, 22.0F, true, true},
        {km::EvKMModeDrilling::prototype(), 4, 33.0F, false, true},
        {km::EvKMModeIdle::prototype(), 0, 11.0F, true, false},
        {km::EvKMModeDieselDrilling::prototype(), 5, 11.0F, false, false},
        {km::EvKMModeDieselSetup::prototype(), 3, 11.0F, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.code);
        // Taken before the event, as the counter runs on over all steps; a step passes on any
        // increase, whatever the number of resets.
        const int resetsBefore = tank.resets.load();
        rig.publish(s.mode);
        rig.cycle();
        EXPECT_EQ(s.code, modes->modeCode());
        EXPECT_FLOAT_EQ(s.allowed, tankAllowed());
        EXPECT_EQ(s.cylinder, tank.isEnabled());
        EXPECT_EQ(s.resets, tank.resets.load() > resetsBefore);
    }
}

// A diesel mode makes the answer leak free but leaves the report standing, unlike switching the
// surveillance off, which withdraws it.
TEST_F(OilLeakageModesTest, TheDieselModesInhibitTheSupervision)
{
    tank.change = -100.0F;
    armed();
    ASSERT_FALSE(leakFree());
    rig.publish(km::EvKMModeDieselDrilling::prototype());
    rig.cycle();
    EXPECT_TRUE(leakFree()) << "inhibited even though the client is disabled by the same event";
    EXPECT_EQ(0U, reportsOf(kDetected, false)) << "the report stays";
}

// The positioning limit reaches the tank at once in setup mode, 44.0, while in drilling mode the
// change to 55.0 leaves the drilling limit 33.0 in place.
TEST_F(OilLeakageModesTest, AChangedLimitAppliesAtOnceInItsOwnModeOnly)
{
    rig.publish(km::EvKMModeSetup::prototype());
    rig.setFloat(DBI_OIL_LEAK_MAX_VOLUME_DIFF_POSITIONING, 44.0);
    rig.cycle();
    EXPECT_FLOAT_EQ(44.0F, tankAllowed());
    rig.publish(km::EvKMModeDrilling::prototype());
    rig.setFloat(DBI_OIL_LEAK_MAX_VOLUME_DIFF_POSITIONING, 55.0);
    rig.cycle();
    EXPECT_FLOAT_EQ(33.0F, tankAllowed());
}

namespace {

// Delivers the volume 1.0 per cycle, which makes the sums in the cylinder tests easy to follow.
// The value is not atomic, as the tests do not change it.
class FixedFlowSensor : public IFlowSensor {
public:
    float getFlow() override { return 60.0F * volume; }
    float getFlowPercent() override { return 0.0F; }
    float getVolumePerCycle() override { return volume; }
    float volume = 1.0F;
};

// Hands out whatever value the test has set; a value other than 0 is a command to the stingers.
class FixedStingerInput : public kalder::stinger::IStingerInput {
public:
    void update() override {}
    kalder::stinger::StingerInputState getInput() override { return {4, 0, value.load()}; }
    std::atomic<double> value{0.0};
};

// Builds the cylinder client over eight stinger outputs, all starting at 0, with a start volume of
// 2.0. The tests drive it by calling sample themselves, one call adding one flow volume.
class CylinderClientTest : public ::testing::Test {
protected:
    CylinderClientTest()
    {
        DataBaseAccess& db = kmtest::machineDatabase();
        db.setFloat(DataBaseIdent::own(DBI_OIL_LEAK_STINGER_START_VOLUME), 2.0);
        db.setBool(DataBaseIdent::own(DBI_OIL_LEAK_THRUST_ENABLE_DEBUG_LOGGING), false);
        for (std::int32_t id : kOutputs) {
            db.setLong(DataBaseIdent::own(id), 0);
        }
        cylinder = rig.make<OilLeakageFlowSensorCylinder>([this] {
            std::vector<zel::datapoint::LongDatapoint*> outputs;
            for (std::int32_t id : kOutputs) {
                outputs.push_back(rig.longPoint(id));
            }
            auto* made = new OilLeakageFlowSensorCylinder(
                ZelString("Stingers"), &flow, outputs, rig.floatPoint(DBI_OIL_LEAK_STINGER_START_VOLUME),
                rig.boolPoint(DBI_OIL_LEAK_THRUST_ENABLE_DEBUG_LOGGING),
                rig.floatPoint(DBI_INP_V_TOP_STINGER_FLOW_METER), 137.6F, 31.2F, 4);
            // Both inputs are set before the client is handed out, so no sample runs without them.
            made->setStingerInputs(&top, &base);
            return made;
        });
        rig.cycle();
    }
    // Samples and reads in one context task, so the returned volume is the one right after this
    // sample. It is the sum since the last reset and not the share of one sample.
    float sample()
    {
        float volume = 0.0F;
        rig.onContext([&] {
            cylinder->sample();
            volume = cylinder->getLeakage();
        });
        return volume;
    }

    static constexpr std::int32_t kOutputs[] = {
        DBI_OUT_R_STINGER_BASE_FRONT_LEFT, DBI_OUT_R_STINGER_BASE_FRONT_RIGHT, DBI_OUT_R_STINGER_BASE_REAR_LEFT,
        DBI_OUT_R_STINGER_BASE_REAR_RIGHT, DBI_OUT_R_STINGER_TOP_FRONT_LEFT,   DBI_OUT_R_STINGER_TOP_FRONT_RIGHT,
        DBI_OUT_R_STINGER_TOP_REAR_LEFT,   DBI_OUT_R_STINGER_TOP_REAR_RIGHT};
    FixedFlowSensor flow;
    FixedStingerInput top;
    FixedStingerInput base;
    kmtest::MachineCycleRig rig;
    OilLeakageFlowSensorCylinder* cylinder = nullptr;
};

} // namespace

// The first sample has no command and does not fill the start volume. The next two bring it to 1
// and 2, which is not above 2.0, and the third passes it and counts 1.0 x (137.6 - 31.2) / 137.6 =
// 0.7732558.
TEST_F(CylinderClientTest, ExtendingFillsTheStartVolumeFirst)
{
    rig.setLong(DBI_OUT_R_STINGER_TOP_FRONT_LEFT, 500);
    EXPECT_FLOAT_EQ(0.0F, sample()) << "not commanded";
    top.value = 0.5;
    EXPECT_FLOAT_EQ(0.0F, sample());
    EXPECT_FLOAT_EQ(0.0F, sample()) << "the start flow reached 2, not above";
    EXPECT_NEAR(0.7732558F, sample(), 1e-6F);
    top.value = 0.0;
    // A negative value commands as well, and with the start volume already passed this sample adds
    // its full share.
    base.value = -0.2;
    EXPECT_NEAR(2 * 0.7732558F, sample(), 1e-6F) << "the base input commands too";
}

// The outputs 5 and -5 add up to 0, which counts as retracting. One sample then gives -1.0 x
// (137.6 - 31.2) / 31.2 = -3.4102564, and with the start volume set to 0.0 the very first one
// counts.
TEST_F(CylinderClientTest, EqualOppositeOutputsRetractAndTheVolumeIsBounded)
{
    rig.setLong(DBI_OUT_R_STINGER_TOP_FRONT_LEFT, 5);
    rig.setLong(DBI_OUT_R_STINGER_BASE_REAR_RIGHT, -5);
    rig.setFloat(DBI_OIL_LEAK_STINGER_START_VOLUME, 0.0);
    top.value = 1.0;
    EXPECT_NEAR(-3.4102564F, sample(), 1e-5F);
    float volume = 0.0F;
    // 61 samples of -3.41 would come to about -208; the volume stops at -137.6, which is reached
    // with the 41st.
    for (int i = 0; i < 60; ++i) {
        volume = sample();
    }
    EXPECT_FLOAT_EQ(-137.6F, volume);
    // The reset takes the volume back to 0, so the next sample gives a single share again.
    rig.onContext([this] { cylinder->reset(); });
    EXPECT_NEAR(-3.4102564F, sample(), 1e-5F) << "the reset keeps the start flow";
}
