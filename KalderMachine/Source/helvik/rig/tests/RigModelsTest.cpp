// The rig models over the rig's simulated I/O table on a manual clock: the
// pump contactors, the rig model without its boom net, the derrick
// traverse, the stinger pressures, the drill model and the derrick tilt and
// flow simulator; two threads notifying one model at once; the models'
// look-up of the control variables. The timers are driven by calling
// onTimer.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimConf.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikRig/DrillSim.h"
#include "HelvikRig/LengthSensorCustomIo.h"
#include "HelvikRig/NamedControlVariable.h"
#include "HelvikRig/ResolverSim.h"
#include "HelvikRig/RigIoTable.h"
#include "HelvikRig/RigSim.h"
#include "HelvikRig/SimulatedItems.h"
#include "HelvikTestSupport.h"
#include "RigTestFolder.h"
#include "KMConfiguration/KMConf.h"
#include "TestDataBase.h"
#include "config/ConfigTestSupport.h"

namespace {

std::atomic<std::uint32_t> g_modelTicks{10000};

std::uint32_t modelTicks()
{
    return g_modelTicks.load();
}

// An observer that counts its updates.
struct Updates : Observer {
    int count = 0;
    void update(Observable&) override { ++count; }
};

class RigModelsTest : public ConfigurationFixture {
protected:
    RigModelsTest()
    {
        units.setActiveBooms({0});
        units.setUnits(UnitFamily::IoT2, -1, {0, 2, 3});
        units.setUnits(UnitFamily::IoT2, 0, {0, 1, 2, 3, 4});
        units.setUnits(UnitFamily::Resolver, 0, {0});
        SimConf& sim = *SimConf::instance();
        sim.setMachineType(BitMask128(1));
        sim.setBoomOptions(BitMask128(0x1AFF00), 0);
        for (std::uint16_t slot : {0, 1}) {
            Nets::instance()->setNet(slot, new Net(slot));
        }
        writeFile("USE_LUBE_SYSTEM 0\n");
        conf = std::make_unique<kalder::KMConf>();
        Configuration::loadConfigurations();
        createRigIoTable(*conf);
        len = new LengthSensorCustomIo(82, 1, "Len", "B307", "Length");
        traverse = new LengthSensorCustomIo(75, 1, "Traverse", "B300", "TraversePos");
        DrillSim::createControlVariables();
        len->bindControlVariables();
        traverse->bindControlVariables();
        helviktest::startDataBase();
    }

    template <class Item>
    static Item& present(Item* item, std::int32_t id)
    {
        EXPECT_NE(nullptr, item) << id;
        return *item;
    }
    static SimulatedAinItem& ain(std::uint16_t slot, std::int32_t id)
    {
        return present(analogInputOf(simulatorNet(slot), id), id);
    }
    static SimulatedDiginItem& din(std::uint16_t slot, std::int32_t id)
    {
        return present(digitalInputOf(simulatorNet(slot), id), id);
    }
    static SimulatedAoutItem& aout(std::uint16_t slot, std::int32_t id)
    {
        return present(analogOutputOf(simulatorNet(slot), id), id);
    }
    static SimulatedDigOutItem& dout(std::uint16_t slot, std::int32_t id)
    {
        return present(digitalOutputOf(simulatorNet(slot), id), id);
    }
    template <class Kind>
    static Kind& variable(const char* name)
    {
        Kind* found = controlVariableNamed<Kind>(name);
        EXPECT_NE(nullptr, found) << name;
        return *found;
    }

    rigtest::WorkingFolder folder;
    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestUnits units;
    std::unique_ptr<kalder::KMConf> conf;
    LengthSensorCustomIo* len = nullptr;
    LengthSensorCustomIo* traverse = nullptr;
};

TEST_F(RigModelsTest, AControlVariableIsFoundByItsNameAndKind)
{
    EXPECT_NE(nullptr, controlVariableNamed<ControlDouble>("MaxDrillSpeed"));
    EXPECT_NE(nullptr, controlVariableNamed<ControlBool>("DisableSend"));
    EXPECT_EQ(nullptr, controlVariableNamed<ControlBool>("MaxDrillSpeed")) << "a variable of another kind";
    EXPECT_EQ(nullptr, controlVariableNamed<ControlDouble>("NoSuchVariable"));

    Updates updates;
    EXPECT_EQ(nullptr, observedControlVariableNamed<ControlBool>("JogTraverseSpeed", &updates));
    ControlDouble* jog = observedControlVariableNamed<ControlDouble>("JogTraverseSpeed", &updates);
    ASSERT_NE(nullptr, jog);
    jog->setDouble(20);
    EXPECT_EQ(1, updates.count) << "observed once, though asked for twice";
    jog->deleteObserver(&updates);
}

// The fixture's item look-ups go through the nets by number; what is not
// there is null.
TEST_F(RigModelsTest, AMissingNetOrSignalGivesNoItem)
{
    Net* missing = simulatorNet(5);
    EXPECT_EQ(nullptr, missing);
    EXPECT_EQ(nullptr, digitalInputOf(missing, 203));
    EXPECT_EQ(nullptr, analogInputOf(missing, 202));
    EXPECT_EQ(nullptr, digitalOutputOf(missing, 1021));
    EXPECT_EQ(nullptr, analogOutputOf(missing, 1156));
    EXPECT_EQ(nullptr, digitalInputOf(simulatorNet(0), 1021)) << "an output's signal among the inputs";
    EXPECT_EQ(nullptr, analogOutputOf(simulatorNet(1), 99999));
}

TEST_F(RigModelsTest, ObserveEachObservesTheItemsThatAreThere)
{
    Updates updates;
    ControlDouble* jog = &variable<ControlDouble>("JogTraverseSpeed");
    ControlBool* disable = &variable<ControlBool>("DisableSend");
    observeEach(&updates, jog, static_cast<ControlDouble*>(nullptr), disable);
    jog->setDouble(20);
    disable->setBool(true);
    EXPECT_EQ(2, updates.count);
    jog->deleteObserver(&updates);
    disable->deleteObserver(&updates);
}

TEST_F(RigModelsTest, PumpContactorsAnswerThreeSecondsAfterTheStart)
{
    RigSim rig(1, *traverse, *conf, &modelTicks);
    SimulatedDigOutItem& pump = dout(0, 1021);
    SimulatedDiginItem& contactor = din(0, 203);
    EXPECT_FALSE(contactor.getValue());
    EXPECT_TRUE(din(0, 205).getValue());
    EXPECT_EQ(1000, ain(0, 202).getValue());

    // Started: 0 until more than 3000 ms have passed, then it follows.
    pump.setValue(true);
    EXPECT_FALSE(contactor.getValue());
    g_modelTicks += 3000;
    pump.setValue(true);
    EXPECT_FALSE(contactor.getValue());
    g_modelTicks += 1;
    pump.setValue(true);
    EXPECT_TRUE(contactor.getValue());
    pump.setValue(false);
    EXPECT_FALSE(contactor.getValue());

    // Off and on again while the watch runs: no restart.
    pump.setValue(true);
    g_modelTicks += 2000;
    pump.setValue(false);
    pump.setValue(true);
    g_modelTicks += 1001;
    pump.setValue(true);
    EXPECT_TRUE(contactor.getValue());
    pump.setValue(false);

    // Off before the time: 0, then 1 once after the time, then off.
    pump.setValue(true);
    g_modelTicks += 1000;
    pump.setValue(false);
    EXPECT_FALSE(contactor.getValue());
    g_modelTicks += 2001;
    pump.setValue(false);
    EXPECT_TRUE(contactor.getValue());
    pump.setValue(false);
    EXPECT_FALSE(contactor.getValue());

    // The thrust pump has a watch of its own.
    dout(0, 1020).setValue(true);
    EXPECT_FALSE(din(0, 204).getValue());
    g_modelTicks += 3001;
    dout(0, 1020).setValue(true);
    EXPECT_TRUE(din(0, 204).getValue());
}

// Without its boom net the rig model still starts the central net's
// sensors; each boom sensor it cannot start is a failed check of its own,
// and there are no signal loops to report theirs.
TEST_F(RigModelsTest, WithoutItsBoomNetTheRigStartsTheCentralSensorsOnly)
{
    helviktest::Checks checks;
    RigSim rig(5, *traverse, *conf, &modelTicks);
    EXPECT_TRUE(din(0, 205).getValue());
    EXPECT_EQ(1000, ain(0, 202).getValue());
    EXPECT_EQ(400, ain(0, 200).getValue());
    EXPECT_TRUE(checks.contains("RigSim(224)@150")) << ::testing::PrintToString(checks.texts());
    EXPECT_FALSE(checks.contains("SignalSimulators")) << ::testing::PrintToString(checks.texts());
}

TEST_F(RigModelsTest, TheDerrickTraverseMovesTheTraverseSensor)
{
    RigSim rig(1, *traverse, *conf, &modelTicks);
    ControlDouble& position = variable<ControlDouble>("TraversePos");
    SimulatedAoutItem& command = aout(1, 1156);
    struct Case {
        std::int32_t command;
        double position;
    };
    const Case cases[] = {{1500, 0.15}, {9, 0.15}, {-1500, 0.0}, {1501, 50.0}, {-1500, 49.85}};
    for (const Case& c : cases) {
        command.setValue(c.command);
        EXPECT_NEAR(c.position, position.getValue(), 1e-9) << c.command;
    }
    position.setDouble(0.1);
    command.setValue(-1500);
    EXPECT_DOUBLE_EQ(0.0, position.getValue());
    EXPECT_DOUBLE_EQ(0.001, RigSim::traverseStep(10));
}

TEST_F(RigModelsTest, StingerPressuresFollowOnlyWithTheirFeedbackOn)
{
    RigSim rig(1, *traverse, *conf, &modelTicks);
    SimulatedAinItem& base = ain(1, 1301);
    SimulatedAinItem& top = ain(1, 1252);
    EXPECT_EQ(150, base.getValue());
    EXPECT_EQ(300, top.getValue());
    aout(1, 1255).setValue(1500);
    EXPECT_EQ(150, base.getValue());
    variable<ControlBool>("StingerPressureFeedbackOn").setBool(true);
    aout(1, 1255).setValue(1500);
    EXPECT_EQ(154, base.getValue());
    for (int i = 0; i < 20; ++i) {
        aout(1, 1318).setValue(1500);
    }
    EXPECT_EQ(350, top.getValue());
    // The drivehead wrench moves against its command, within 300 to 2000.
    EXPECT_EQ(900, ain(1, 1303).getValue());
    aout(1, 1331).setValue(1500);
    EXPECT_EQ(885, ain(1, 1303).getValue());
    // The worktable wrench closes in 2000 ms.
    EXPECT_TRUE(din(1, 1313).getValue());
    dout(1, 1326).setValue(true);
    EXPECT_FALSE(din(1, 1313).getValue());
    g_modelTicks += 2001;
    dout(1, 1326).setValue(true);
    EXPECT_TRUE(din(1, 1312).getValue());
}

TEST_F(RigModelsTest, DrillingMovesTheLengthAndSetsThePressures)
{
    DrillSim drill(1, *conf, *len, &modelTicks);
    EXPECT_EQ(410, ain(0, 208).getValue());
    EXPECT_EQ(102, ain(0, 209).getValue());
    aout(1, 214).setValue(0);
    EXPECT_EQ(102, ain(1, 218).getValue());
    EXPECT_EQ(102, ain(1, 220).getValue());

    // Feed up at full thrust flow: 5 / 3600 per second, in units of 0.01.
    aout(0, 230).setValue(300);
    aout(1, 212).setValue(400);
    dout(1, 217).setValue(true);
    EXPECT_DOUBLE_EQ(0.0, len->getValue());
    EXPECT_EQ(102, ain(1, 218).getValue());
    EXPECT_EQ(511, ain(1, 220).getValue());
    g_modelTicks += 3600;
    dout(1, 217).setValue(true);
    EXPECT_NEAR(0.5, len->getValue(), 1e-9);
    EXPECT_EQ(500, LengthSensorCustomIo::countsOf(len->getValue()));
    // A flow of 200 gives half the speed; feed down moves back, never below 0.
    aout(0, 230).setValue(200);
    g_modelTicks += 3600;
    dout(1, 217).setValue(true);
    EXPECT_NEAR(0.75, len->getValue(), 1e-9);
    dout(1, 217).setValue(false);
    dout(1, 216).setValue(true);
    g_modelTicks += 36000;
    dout(1, 216).setValue(true);
    EXPECT_DOUBLE_EQ(0.0, len->getValue());
    EXPECT_EQ(511, ain(1, 218).getValue());
    EXPECT_EQ(102, ain(1, 220).getValue());

    // Bit-force dependence: no pressure, no step.
    dout(1, 216).setValue(false);
    variable<ControlBool>("UseBitForceDepSpeed").setBool(true);
    aout(1, 212).setValue(-5);
    dout(1, 217).setValue(true);
    g_modelTicks += 3600;
    dout(1, 217).setValue(true);
    EXPECT_DOUBLE_EQ(0.0, len->getValue());
    // Below the breakpoint the step shrinks with the bit pressure: output
    // 400 is raw 511, bit pressure 409 x 350 / 800 of a breakpoint of 300.
    variable<ControlDouble>("PresBreakPointBitForceDepSpeed").setDouble(300);
    aout(0, 230).setValue(300);
    aout(1, 212).setValue(400);
    g_modelTicks += 3600;
    dout(1, 217).setValue(true);
    EXPECT_NEAR(0.5 * 178.9375 / 300, len->getValue(), 1e-9);
}

TEST(DrillSimFormulaTest, TheBitPressureRisesFromTheNoPressureValueOverTheGivenSpan)
{
    // The model's span: the thrust oil pressure output's 0 to 800.
    EXPECT_DOUBLE_EQ(0.0, DrillSim::bitPressureFromRaw(102, 0, 800));
    EXPECT_DOUBLE_EQ(0.4375, DrillSim::bitPressureFromRaw(103, 0, 800));
    EXPECT_DOUBLE_EQ(178.9375, DrillSim::bitPressureFromRaw(511, 0, 800));
    EXPECT_DOUBLE_EQ(358.3125, DrillSim::bitPressureFromRaw(921, 0, 800));
    EXPECT_DOUBLE_EQ(350.0, DrillSim::bitPressureFromRaw(922, 0, 800));
    EXPECT_DOUBLE_EQ(0.0, DrillSim::bitPressureFromRaw(500, 800, 800));
    EXPECT_DOUBLE_EQ(0.0, DrillSim::interpolate(50, 100, 300, 0, 1));
    EXPECT_DOUBLE_EQ(0.5, DrillSim::interpolate(200, 100, 300, 0, 1));
    EXPECT_DOUBLE_EQ(1.0, DrillSim::interpolate(400, 100, 300, 0, 1));
}

TEST_F(RigModelsTest, ABreakpointOfZeroLeavesTheFeedStepAsItIs)
{
    DrillSim drill(1, *conf, *len, &modelTicks);
    variable<ControlBool>("UseBitForceDepSpeed").setBool(true);
    variable<ControlDouble>("PresBreakPointBitForceDepSpeed").setDouble(0);
    aout(0, 230).setValue(300);
    aout(1, 212).setValue(-5);
    dout(1, 217).setValue(true);
    g_modelTicks += 3600;
    dout(1, 217).setValue(true);
    EXPECT_NEAR(0.5, len->getValue(), 1e-9);
}

TEST_F(RigModelsTest, RotationPressuresPulsesAndTheLubeFlowMeter)
{
    DrillSim drill(1, *conf, *len, &modelTicks);
    aout(0, 228).setValue(150);
    EXPECT_EQ(410, ain(0, 208).getValue());
    EXPECT_EQ(102, ain(0, 209).getValue());
    // Forward flow counts the pulses down, reverse flow up.
    const std::int32_t pulses = ain(1, 227).getValue();
    aout(0, 228).setValue(150);
    EXPECT_EQ(pulses - 1, ain(1, 227).getValue());
    aout(0, 229).setValue(40);
    aout(0, 228).setValue(-150);
    EXPECT_EQ(410, ain(0, 208).getValue());
    EXPECT_EQ(142, ain(0, 209).getValue());
    EXPECT_EQ(pulses, ain(1, 227).getValue());

    variable<ControlDouble>("LubeOilFlow").setDouble(3);
    drill.onTimer(0);
    EXPECT_EQ(20, ain(1, 219).getValue());
    drill.onTimer(0);
    EXPECT_EQ(40, ain(1, 219).getValue());
}

TEST_F(RigModelsTest, TheDerrickTiltStepsTheInclinationAndTheFlowCounts)
{
    ResolverSim resolver(1, *conf);
    EXPECT_EQ(33686, ain(1, 1400).getValue());
    EXPECT_EQ(19100, ain(1, 1401).getValue());
    aout(1, 1158).setValue(20);
    EXPECT_EQ(33687, ain(1, 1400).getValue());
    // Set from outside while standing still: the next step starts there.
    aout(1, 1158).setValue(0);
    ain(1, 1400).setValue(100);
    aout(1, 1158).setValue(-20);
    EXPECT_EQ(99, ain(1, 1400).getValue());

    variable<ControlDouble>("TopStingerFlow").setDouble(3);
    for (std::int32_t expected : {38, 77, 115}) {
        resolver.onTimer(0);
        EXPECT_EQ(expected, ain(1, 1403).getValue());
    }
    EXPECT_EQ(96, ain(1, 1400).getValue());

    // A step below 0 wraps to the top of the circle.
    aout(1, 1158).setValue(0);
    ain(1, 1400).setValue(0);
    aout(1, 1158).setValue(10);
    EXPECT_EQ(0, ain(1, 1400).getValue());
    aout(1, 1158).setValue(-20);
    EXPECT_EQ(35999, ain(1, 1400).getValue());
}

TEST_F(RigModelsTest, TwoThreadsNotifyingOneModelNeitherDeadlockNorLoseSteps)
{
    ResolverSim resolver(1, *conf);
    RigSim rig(1, *traverse, *conf, &modelTicks);
    aout(1, 1158).setValue(20);
    const std::int32_t start = ain(1, 1400).getValue();
    constexpr int kCount = 300;
    std::thread timer([&] {
        for (int i = 0; i < kCount; ++i) {
            resolver.onTimer(0);
            dout(0, 1021).setValue(i % 2 == 0);
        }
    });
    std::thread module([&] {
        for (int i = 0; i < kCount; ++i) {
            aout(1, 1158).setValue(20);
            aout(1, 1156).setValue(1500);
        }
    });
    timer.join();
    module.join();
    EXPECT_EQ(start + 2 * kCount, ain(1, 1400).getValue());
    EXPECT_NEAR(kCount * 0.15, variable<ControlDouble>("TraversePos").getValue(), 1e-6);
}

} // namespace
