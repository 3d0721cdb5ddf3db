// The oil leakage building blocks: the moving average of a tank client,
// its reference, the group and the pump-motor watcher.
#include <gtest/gtest.h>

#include <vector>

#include "Diagnostics/OilLeakage/OilLeakageClient.h"
#include "Diagnostics/OilLeakage/OilLeakageGroup.h"
#include "Diagnostics/OilLeakage/OilLeakagePumpMotor.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "RigCommonTest/RecordingEventService.h"

using namespace rb::diagnostics::oilLeakage;

namespace {

class OilLeakageTankTest : public ::testing::Test {
protected:
    // A window of three samples, and an area that cancels the factor: 10000 * 0.0001 = 1.
    OilLeakageTankTest()
    {
        window->set(3);
        area->set(10000.0f);
        tank = std::make_unique<OilLeakageTank>("Thrust tank", raw.get(), level.get(), window.get(), area.get(),
                                                0.0001f);
    }

    rigc::test::LongPoint raw = rigc::test::makeLongDatapoint(1);
    rigc::test::FloatPoint level = rigc::test::makeFloatDatapoint(2);
    rigc::test::LongPoint window = rigc::test::makeLongDatapoint(3);
    rigc::test::FloatPoint area = rigc::test::makeFloatDatapoint(4);
    // Declared after the datapoints so that the tank, which is given pointers to them, is
    // destroyed before them.
    std::unique_ptr<OilLeakageTank> tank;
};

// Keeps only the calls of setPumpsRunning(), in order; the pump-motor test compares the whole
// sequence.
class RecordingSupervisor : public IOilLeakageSupervisor {
public:
    bool isOilLeakageOk() override { return true; }
    void addClient(OilLeakageClient*) override {}
    void setPumpsRunning(bool running) override { calls.push_back(running); }
    void resetAll() override {}
    std::vector<bool> calls;
};

} // namespace

TEST_F(OilLeakageTankTest, MovingAverageOverTheWindow)
{
    // With area 10000 and factor 0.0001 the volume equals the level.
    const struct {
        float level;
        float filtered;
    } samples[] = {{10, 10}, {10, 10}, {13, 11}, {13, 12}, {13, 13}};
    // The first sample fills the whole window, so the average starts at 10 and not at 10 / 3. Then
    // come (10 + 10 + 13) / 3 = 11, (10 + 13 + 13) / 3 = 12 and finally 13.
    for (const auto& s : samples) {
        level->set(s.level);
        tank->sample();
        EXPECT_FLOAT_EQ(s.level, tank->getLastValue());
        EXPECT_FLOAT_EQ(s.filtered, tank->getFilteredValue()) << s.level;
    }
}

TEST_F(OilLeakageTankTest, ANewWindowLengthRefillsWithTheNextSample)
{
    level->set(10.0f);
    tank->sample();
    window->set(5);
    level->set(20.0f);
    tank->sample();
    // The new length drops the old 10, and all five places take the 20.
    EXPECT_FLOAT_EQ(20.0f, tank->getFilteredValue());
    level->set(25.0f);
    tank->sample();
    // Four places still hold 20: (4 * 20 + 25) / 5 = 21.
    EXPECT_FLOAT_EQ(21.0f, tank->getFilteredValue());
}

TEST_F(OilLeakageTankTest, WindowLengthBelowOneCountsAsOne)
{
    // A length of zero would leave nothing to average over. Counted as one, it makes the filtered
    // value equal to the latest sample.
    window->set(0);
    for (const float value : {10.0f, 14.0f, 8.0f}) {
        level->set(value);
        tank->sample();
        EXPECT_FLOAT_EQ(value, tank->getFilteredValue());
    }
}

TEST_F(OilLeakageTankTest, LeakageFromTheReference)
{
    level->set(50.0f);
    // The reset takes the current volume as reference and fills the window with it, so the leakage
    // starts at zero.
    tank->reset();
    EXPECT_FLOAT_EQ(0.0f, tank->getLeakage());
    level->set(47.0f);
    tank->sample();
    // The filtered value is (50 + 50 + 47) / 3 = 49, and 49 - 50 = -1. The leakage is signed, and
    // a loss of oil is negative.
    EXPECT_FLOAT_EQ(-1.0f, tank->getLeakage());
}

TEST_F(OilLeakageTankTest, ThrustTankVolumeAndReport)
{
    area->set(4327.0f);
    level->set(100.0f);
    raw->set(612);
    // 100 * 4327 * 0.0001 = 43.27. measure() gives the volume at once, without a sample before it.
    EXPECT_FLOAT_EQ(43.27f, tank->measure());
    tank->sample();
    ZelString text;
    float filtered = 0;
    float last = 0;
    float sensor = 0;
    std::int32_t rawOut = 0;
    // The raw value comes back twice, as the result and through the last argument. The sensor
    // value is the unscaled level of 100, not the volume.
    EXPECT_EQ(612, tank->getReport(text, filtered, last, sensor, rawOut));
    EXPECT_STREQ("Thrust tank", text.c_str());
    EXPECT_FLOAT_EQ(43.27f, filtered);
    EXPECT_FLOAT_EQ(43.27f, last);
    EXPECT_FLOAT_EQ(100.0f, sensor);
    EXPECT_EQ(612, rawOut);
    // This tank was built without a secondary datapoint, so the value stays zero until it is set
    // by hand.
    EXPECT_FLOAT_EQ(0.0f, tank->getSecondaryValue());
    tank->setSecondaryValue(2.5f);
    EXPECT_FLOAT_EQ(2.5f, tank->getSecondaryValue());
}

TEST(OilLeakageTankSecondaryTest, FollowsItsDatapointFromConstruction)
{
    const rigc::test::LongPoint raw = rigc::test::makeLongDatapoint(1);
    const rigc::test::FloatPoint level = rigc::test::makeFloatDatapoint(2);
    const rigc::test::LongPoint window = rigc::test::makeLongDatapoint(3);
    const rigc::test::FloatPoint secondary = rigc::test::makeFloatDatapoint(5);
    secondary->set(1.5f);
    // In this constructor the fifth argument is the secondary datapoint, in place of the area and
    // the factor. Its value of 1.5 was set earlier and has to be read during construction.
    OilLeakageTank tank("Stingers", raw.get(), level.get(), window.get(), secondary.get());
    EXPECT_FLOAT_EQ(1.5f, tank.getSecondaryValue());
    tank.setSecondaryValue(2.5f);
    level->set(3.0f);
    EXPECT_FLOAT_EQ(2.5f, tank.getSecondaryValue()) << "another datapoint's change keeps the set value";
    secondary->set(4.0f);
    // The last writer wins: a change of the secondary point itself replaces the value set by hand.
    EXPECT_FLOAT_EQ(4.0f, tank.getSecondaryValue());
}

TEST(OilLeakageGroupTest, EnablesAllItsClients)
{
    OilLeakageClient first;
    OilLeakageClient second("Stingers");
    // Both clients are switched off first, otherwise enableAll() would have no visible effect.
    first.setEnabled(false);
    second.setEnabled(false);
    OilLeakageGroup group(4);
    group.addClient(&first);
    group.addClient(&second);
    group.enableAll();
    EXPECT_TRUE(first.isEnabled());
    EXPECT_TRUE(second.isEnabled());
    EXPECT_EQ(4, group.getId());
}

TEST(OilLeakagePumpMotorTest, TellsWhetherAnyPumpRuns)
{
    rigc::test::RecordingEventService events;
    RecordingSupervisor supervisor;
    OilLeakagePumpMotor watcher(&events, &supervisor);
    using namespace rb::motorcontrol;
    events.dispatch(EvRotationSystemStarted::prototype());
    events.dispatch(EvAuxilarySystemStarted::prototype());
    // A second start without a stop between them. The single stop below must still end it, so the
    // watcher keeps a state per system and does not count the starts.
    events.dispatch(EvAuxilarySystemStarted::prototype());
    events.dispatch(EvRotationSystemStopped::prototype());
    events.dispatch(EvAuxilarySystemStopped::prototype());
    events.deliver();
    // Each event leads to one call, even if the answer stays the same. The fourth is still true
    // because the auxiliary system runs on after the rotation stopped.
    EXPECT_EQ((std::vector<bool>{true, true, true, true, false}), supervisor.calls);
    // One subscription is enough for all four kinds of event.
    EXPECT_EQ(1u, events.subscriptions().size());
}

TEST(OilLeakageSupervisorTest, OptionNotUsedNeverLeaks)
{
    OilLeakageSupervisorOptionNotUsed none;
    OilLeakageClient client;
    none.addClient(&client);
    none.setPumpsRunning(true);
    none.resetAll();
    // The answer stays good although a client was added and the pumps run.
    EXPECT_TRUE(none.isOilLeakageOk());
}
