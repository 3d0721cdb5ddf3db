// The flow sensor on a real sync context with the machine's items: pulse
// and analog modes, the averaging, the average length from its item with
// its bound, and the nominal flow.
#include "Misc/FlowSensor.h"

#include <utility>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// Cycle time given to the sensor. At 1000 ms a cycle is 1/60 of a minute, so the flow per minute
// is 60 times the volume of one cycle.
constexpr std::int32_t kCycleMs = 1000;

// Fixture whose tests feed a pulse counter or an analog input and read volume and flow from their
// items. The pulse numbers are chosen for the factor 965.25: 3861 / 965.25 * 0.25 gives a volume
// of exactly 1.0.
class FlowSensorTest : public ::testing::Test {
protected:
    FlowSensorTest()
    {
        kmtest::presetItems({{DBI_INP_R_TOP_STINGER_FLOW_METER, 0},
                             {DBI_INP_V_TOP_STINGER_FLOW_METER, 0.0},
                             {DBI_TOP_STINGER_MAX_FLOW, 0.0},
                             {DBI_TOP_STINGER_FLOW_AVERAGE_NR, 3}});
    }
    // Kept out of the constructor so that each test picks pulse or analog mode. The closing cycle
    // runs with the inputs still at 0, which gives the pulse mode its starting count.
    void build(bool pulseMode)
    {
        sensor = rig.make<FlowSensor>([this, pulseMode] {
            return new FlowSensor(rig.events(), 965.25F, pulseMode, kCycleMs,
                                  rig.floatPoint(DBI_INP_V_TOP_STINGER_FLOW_METER),
                                  rig.longPoint(DBI_INP_R_TOP_STINGER_FLOW_METER),
                                  rig.floatPoint(DBI_TOP_STINGER_FLOW_METER),
                                  rig.floatPoint(DBI_TOP_STINGER_FLOW_VOLUME), 3,
                                  rig.floatPoint(DBI_TOP_STINGER_MAX_FLOW),
                                  rig.longPoint(DBI_TOP_STINGER_FLOW_AVERAGE_NR));
        });
        rig.cycle();
    }
    float volume() { return static_cast<float>(rig.getFloat(DBI_TOP_STINGER_FLOW_VOLUME)); }
    float flow() { return static_cast<float>(rig.getFloat(DBI_TOP_STINGER_FLOW_METER)); }
    // The counter moved on by the pulses; one cycle.
    void pulses(std::int32_t step)
    {
        // The item holds a running count, not the pulses of one cycle, so the steps are summed
        // here. A negative step turns the count back.
        m_counter += step;
        rig.setLong(DBI_INP_R_TOP_STINGER_FLOW_METER, m_counter);
    }

    kmtest::MachineCycleRig rig;
    FlowSensor* sensor = nullptr;
    std::int32_t m_counter = 0;
};

} // namespace

TEST_F(FlowSensorTest, PulsesAreAveragedOverTheAverageLength)
{
    build(true);
    pulses(3861);
    EXPECT_NEAR(1.0F / 3.0F, volume(), 1e-6F) << "x = 1.0, with two zeros";
    // With a cycle of 1/60 minute the averaged volume of 1/3 becomes a flow of 20.
    EXPECT_NEAR(1.0F / 3.0F / (kCycleMs / 60000.0F), flow(), 1e-2F);
    pulses(3861);
    EXPECT_NEAR(2.0F / 3.0F, volume(), 1e-6F);
    pulses(3861);
    EXPECT_NEAR(1.0F, volume(), 1e-6F);
    // The unchanged counter adds a zero that pushes out the oldest value: (1 + 1 + 0) / 3.
    rig.cycle();
    EXPECT_NEAR(2.0F / 3.0F, volume(), 1e-6F) << "no pulses in the cycle";
}

TEST_F(FlowSensorTest, AStepOf10000PulsesOrMoreRepeatsThePreviousCycle)
{
    build(true);
    // With a length of 1 the volume shows a single cycle, so a repeated value cannot be mistaken
    // for an average.
    rig.setLong(DBI_TOP_STINGER_FLOW_AVERAGE_NR, 1);
    pulses(9999);
    const float accepted = 9999 / 965.25F * 0.25F;
    EXPECT_NEAR(accepted, volume(), 1e-5F);
    pulses(10000);
    EXPECT_NEAR(accepted, volume(), 1e-5F);
    // The count goes 9999, 19999, -1, and both later steps are too large in magnitude. A refused
    // step still moves the reference: the next count is -3862, and the expected -1.0 fits only a
    // step of -3861 measured from -1.
    pulses(-20000);
    EXPECT_NEAR(accepted, volume(), 1e-5F);
    EXPECT_GT(flow(), 0.0F) << "the flow is a magnitude";
    pulses(-3861);
    EXPECT_NEAR(-1.0F, volume(), 1e-5F);
    EXPECT_NEAR(1.0F / (kCycleMs / 60000.0F), flow(), 1e-2F);
}

TEST_F(FlowSensorTest, ANewAverageLengthIsFilledWithThePresentVolume)
{
    build(true);
    pulses(3861);
    pulses(3861);
    pulses(3861);
    ASSERT_NEAR(1.0F, volume(), 1e-6F);
    rig.setLong(DBI_TOP_STINGER_FLOW_AVERAGE_NR, 5);
    EXPECT_EQ(5U, sensor->averageLength());
    // Read after the change instead of assumed, since the new length is filled with this volume.
    // For a volume of p, the next empty cycle gives (4p + 0) / 5.
    const float present = volume();
    rig.cycle();
    EXPECT_NEAR(present * 4.0F / 5.0F, volume(), 1e-6F)
        << "four values of the volume at the change and one cycle without pulses";
}

TEST_F(FlowSensorTest, TheAverageLengthIsBounded)
{
    build(true);
    FailedChecks checks;
    // The largest 32-bit value is cut to the maximum length, and the failed check records the
    // value that was asked for.
    rig.setLong(DBI_TOP_STINGER_FLOW_AVERAGE_NR, 2147483647);
    EXPECT_EQ(static_cast<std::size_t>(FlowSensor::kMaxAverageLength), sensor->averageLength());
    EXPECT_EQ(1U, checks.count("FlowSensor.cpp(2147483647)"));
}

TEST_F(FlowSensorTest, TheNominalFlowTakesOnlyPositiveValues)
{
    build(false);
    rig.setFloat(DBI_INP_V_TOP_STINGER_FLOW_METER, 2.0);
    // Both values are fetched in one call inside the rig's context, so percentage and flow belong
    // together.
    auto percentAndFlow = [this] {
        return rig.fromContext([&] { return std::make_pair(sensor->getFlowPercent(), sensor->getFlow()); });
    };
    std::pair<float, float> values = percentAndFlow();
    ASSERT_NEAR(120.0F, values.second, 1e-3F);
    EXPECT_NEAR(values.second * 100.0F, values.first, 1e-2F) << "1.0 before any positive value";
    rig.setFloat(DBI_TOP_STINGER_MAX_FLOW, 50.0);
    // Zero is ignored as a nominal flow, so it cannot become the divisor. The flow of 120 is then
    // 240 percent of 50, where it was 12000 percent of the initial 1.0.
    rig.setFloat(DBI_TOP_STINGER_MAX_FLOW, 0.0);
    values = percentAndFlow();
    EXPECT_NEAR(values.second * 100.0F / 50.0F, values.first, 1e-3F) << "0 leaves 50";
}

TEST_F(FlowSensorTest, TheAnalogModeKeepsTheVolumeOverAJump)
{
    build(false);
    // Pairs of input and expected volume; order matters, as a reading is judged against what came
    // before. The jumps of 10, from 3 to 13 and from 4 to -6, keep the earlier volume, and the
    // reading after each is accepted again.
    const std::pair<double, float> steps[] = {{1.0, 1.0F},  {3.0, 3.0F},  {13.0, 3.0F},
                                              {4.0, 4.0F},  {-6.0, 4.0F}, {-5.0, -5.0F}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.first);
        rig.setFloat(DBI_INP_V_TOP_STINGER_FLOW_METER, s.first);
        EXPECT_NEAR(s.second, volume(), 1e-5F);
        // The flow keeps its sign in this mode: -5.0 gives -300, whereas the pulse mode gives a
        // magnitude.
        EXPECT_NEAR(1000.0F / kCycleMs * 60.0F * s.second, flow(), 1e-2F);
    }
}
