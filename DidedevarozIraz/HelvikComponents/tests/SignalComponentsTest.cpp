// The rig models' components: the swinging value, the analog-controlled
// input and the two-sensor motion on a manual clock, over items of a net's
// tables.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimConf.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikComponents/SignalSimulators.h"
#include "HelvikComponents/VariatedValue.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"

namespace {

using ruDedu::helvik::SimulateAnalogControlledAnalogSignal;
using ruDedu::helvik::SimulateDigitalSignalsControlTwoDigitalSensors;

// The tick source is a plain function without state of its own, so the manual time lives here; a
// test moves the clock by adding to it.
std::atomic<std::uint32_t> g_componentTicks{5000};

std::uint32_t componentTicks()
{
    return g_componentTicks.load();
}

TEST(VariatedValueTest, FallsRestsRisesAndRestsAsTheDrillModelMakesIt)
{
    VariatedValue v(1.0, false, 0.0, 1.0, 0.07, 0.04, 4, 1);
    std::vector<double> values;
    for (int i = 0; i < 60; ++i) {
        v.step();
        values.push_back(v.getValue());
    }
    EXPECT_DOUBLE_EQ(0.96, values[0]);
    // The steps at 0 and at 1 in a row.
    int firstZero = -1;
    for (int i = 0; i < 60 && firstZero < 0; ++i) {
        firstZero = values[static_cast<std::size_t>(i)] == 0.0 ? i : -1;
    }
    // Asserted, because the loops below index with firstZero.
    ASSERT_GE(firstZero, 0);
    int zeros = 0;
    // This loop and the ones below have no bounds check; they rely on the swing (about 25 steps
    // down, 6 at 0, 14 up, 3 at 1) ending within the 60 recorded steps.
    while (values[static_cast<std::size_t>(firstZero + zeros)] == 0.0) {
        ++zeros;
    }
    // Exact comparison with 0.0 works because the clamping step assigns the minimum itself; a
    // lowHold of 4 gives 4 + 2 steps.
    EXPECT_EQ(6, zeros);
    EXPECT_DOUBLE_EQ(0.07, values[static_cast<std::size_t>(firstZero + zeros)]);
    int firstOne = firstZero + zeros;
    while (values[static_cast<std::size_t>(firstOne)] != 1.0) {
        ++firstOne;
    }
    int ones = 0;
    while (values[static_cast<std::size_t>(firstOne + ones)] == 1.0) {
        ++ones;
    }
    // The rise reaches 0.98, and as 1.05 would pass the maximum the value is set to 1.0; a
    // highHold of 1 gives 1 + 2 steps.
    EXPECT_EQ(3, ones);
    EXPECT_DOUBLE_EQ(0.96, values[static_cast<std::size_t>(firstOne + ones)]);
}

TEST(VariatedValueTest, LimitsMoveTheValueAndOnlyInnerValuesAreTaken)
{
    VariatedValue v(1.0, false, 0.0, 1.0, 0.07, 0.04, 4, 1);
    // A minimum equal to the value does not move it.
    v.setMin(1.0);
    EXPECT_DOUBLE_EQ(1.0, v.getValue());
    v.setMin(0.0);
    v.setMax(0.5);
    EXPECT_DOUBLE_EQ(0.5, v.getValue());
    // Both values equal a limit, 0.5 the maximum and 0.0 the minimum, so neither is taken.
    v.setValue(0.5);
    v.setValue(0.0);
    EXPECT_DOUBLE_EQ(0.5, v.getValue());
    v.setValue(0.25);
    EXPECT_DOUBLE_EQ(0.25, v.getValue());
    helviktest::Checks checks;
    // One report comes from this constructor (2.0 is above the maximum) and one from setSteps (the
    // negative rising step).
    VariatedValue bad(2.0, true, 0.0, 1.0, 0.1, 0.1, 0, 0);
    v.setSteps(-1, 0.1, 0, 0);
    EXPECT_EQ(2u, checks.count());
    EXPECT_DOUBLE_EQ(2.0, bad.getValue());
}

TEST(AnalogSignalStepTest, TheStepGrowsWithTheOutput)
{
    struct Case {
        std::int32_t output;
        bool inverted;
        std::int32_t step;
    };
    // An output of 1 adds 90 / 1500 = 0.06, which is cut to 0 and leaves the small step of 10. The
    // sign follows the output and is turned round by inverted.
    const Case cases[] = {{750, false, 55}, {-750, false, -55}, {750, true, -55}, {-750, true, 55},
                          {0, false, 0},    {1500, false, 100}, {1, false, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.step, SimulateAnalogControlledAnalogSignal::stepFor(c.output, 10, 100, c.inverted)) << c.output;
    }
}

// Builds net 0 with the items the simulators look up: analog input 10 and output 11, digital
// outputs 20 and 21, digital inputs 22 and 23. The tests drive the simulators by setting the
// outputs and read the result back from the inputs.
class SignalSimulatorTest : public ::testing::Test {
protected:
    SignalSimulatorTest()
    {
        units.setUnits(UnitFamily::IoT2, -1, {0});
        units.setUnits(UnitFamily::Resolver, -1, {0});
        SimConf::instance()->setMachineType(BitMask128(1));
        net = new Net(0);
        Nets::instance()->setNet(0, net);
        add(&Nets::addAnalogInput, VoReResolver, 10, 33);
        add(&Nets::addAnalogOutput, VoIoT2PWMDouble, 11, 128);
        add(&Nets::addDigitalOutput, VoIoT2DigitalOut, 20, 6);
        add(&Nets::addDigitalOutput, VoIoT2DigitalOut, 21, 7);
        add(&Nets::addDigitalInput, VoIoT2DigitalIn, 22, 8);
        add(&Nets::addDigitalInput, VoIoT2DigitalIn, 23, 9);
        helviktest::startDataBase();
    }
    void add(void (Nets::*operation)(const ItemDescriptor&), std::int32_t ioType, std::int32_t signal,
             std::int32_t channel)
    {
        ItemDescriptor d;
        d.ioType = ioType;
        d.signalNumber = signal;
        d.net = 0;
        d.unit = 0;
        d.channelCode = channel;
        (Nets::instance()->*operation)(d);
    }
    // The item of the signal, which the table must hold.
    template <class Item, class Table>
    static Item* found(const Table& table, bool (Table::*find)(std::int32_t, Item*&) const, std::int32_t signal)
    {
        Item* item = nullptr;
        // A non-fatal check, since the ASSERT macros need a function that returns void.
        EXPECT_TRUE((table.*find)(signal, item));
        return item;
    }
    SimulatedAinItem* ain(std::int32_t id) { return found(net->getInputs(), &Inputs::findAnalogInput, id); }
    SimulatedAoutItem* aout(std::int32_t id)
    {
        return found(net->getOutputs(), &Outputs::findAnalogOutputBySignalNumber, id);
    }
    SimulatedDiginItem* din(std::int32_t id) { return found(net->getInputs(), &Inputs::findDigitalInput, id); }
    SimulatedDigOutItem* dout(std::int32_t id)
    {
        return found(net->getOutputs(), &Outputs::findDigitalOutputBySignalNumber, id);
    }

    // These three are built in this order before the constructor body, which uses units at once,
    // and are destroyed in reverse.
    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestUnits units;
    Net* net = nullptr;
};

TEST_F(SignalSimulatorTest, AnAnalogOutputStepsItsInputWithinTheRangeOrWrapping)
{
    SimulateAnalogControlledAnalogSignal clamped(net->getInputs(), net->getOutputs(), 10, 11, 900, 300, 2000, 10,
                                                 100, false, false);
    ASSERT_TRUE(clamped.isValid());
    EXPECT_EQ(900, ain(10)->getValue());
    // Half of 1500 gives 90 / 2 + 10 = 55 on top of 900; the full -1500 below then takes off 100.
    aout(11)->setValue(750);
    EXPECT_EQ(955, ain(10)->getValue());
    aout(11)->setValue(-1500);
    EXPECT_EQ(855, ain(10)->getValue());
    // Set directly, so that the next step of 100 passes the maximum: 2090 is cut to 2000.
    ain(10)->setValue(1990);
    aout(11)->setValue(1500);
    EXPECT_EQ(2000, ain(10)->getValue());
    clamped.setEnabled(false);
    // With the simulator enabled this would give 1900.
    aout(11)->setValue(-1500);
    EXPECT_EQ(2000, ain(10)->getValue());
    clamped.setEnabled(true);

    // Wrap-around between 0 and 35999 replaces the value by the other end.
    clamped.setEnabled(false);
    // Both simulators observe output 11 and write input 10, so the clamped one has to be off, or
    // it would pull the value into its own range of 300 to 2000.
    SimulateAnalogControlledAnalogSignal wrapping(net->getInputs(), net->getOutputs(), 10, 11, 35990, 0, 35999, 30,
                                                  100, false, true);
    // The step is 70 / 50 = 1.4, cut to 1, plus 30: 35990 + 31 passes 35999 and wraps to 0. The
    // step of -31 below then falls under 0 and wraps back.
    aout(11)->setValue(30);
    EXPECT_EQ(0, ain(10)->getValue());
    aout(11)->setValue(-30);
    EXPECT_EQ(35999, ain(10)->getValue());
}

TEST_F(SignalSimulatorTest, TwoOutputsMoveBetweenTheSensorsInTheTravelTime)
{
    SimulateDigitalSignalsControlTwoDigitalSensors motion(net->getInputs(), net->getOutputs(), 20, 21, 22, 23, false,
                                                          true, 2000, &componentTicks);
    ASSERT_TRUE(motion.isValid());
    EXPECT_FALSE(din(22)->getValue());
    EXPECT_TRUE(din(23)->getValue());
    dout(20)->setValue(true);
    EXPECT_FALSE(din(23)->getValue());
    // Exactly the travel time is not yet expired; it takes one tick more. The repeated true below
    // is no new start and only makes the simulator look at the watch.
    g_componentTicks += 2000;
    dout(20)->setValue(true);
    EXPECT_FALSE(din(22)->getValue());
    g_componentTicks += 1;
    // The first output is still the one that is on, so the expired watch sets the first sensor
    // although the second output notified.
    dout(21)->setValue(false);  // either output's notification
    EXPECT_TRUE(din(22)->getValue());

    // With neither output on, the expired watch is stopped; the first sensor stays on until the
    // second output's change to on clears it.
    dout(20)->setValue(false);
    dout(21)->setValue(true);
    EXPECT_FALSE(din(22)->getValue());
    g_componentTicks += 2001;
    dout(21)->setValue(true);
    EXPECT_TRUE(din(23)->getValue());
}

TEST_F(SignalSimulatorTest, MissingItemsLeaveASimulatorInert)
{
    helviktest::Checks checks;
    SimulateAnalogControlledAnalogSignal analog(net->getInputs(), net->getOutputs(), 99, 11, 900, 300, 2000, 2, 15,
                                                false, false);
    // Output 98 is not in the table, so the constructor returns before it observes output 20 or
    // writes the start values; sensor 23 therefore stays false below although its start value is
    // true.
    SimulateDigitalSignalsControlTwoDigitalSensors motion(net->getInputs(), net->getOutputs(), 20, 98, 22, 23, false,
                                                          true, 2000, &componentTicks);
    EXPECT_FALSE(analog.isValid());
    EXPECT_FALSE(motion.isValid());
    EXPECT_EQ(2u, checks.count());
    dout(20)->setValue(true);
    EXPECT_FALSE(din(22)->getValue());
    EXPECT_FALSE(din(23)->getValue());
}

} // namespace
