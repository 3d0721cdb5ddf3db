// The drill commands: the broker's queue and translation (also under
// several producer threads), the manual drill inputs over a scripted
// lever, the manager's merging with its events, and the builder.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "DrillTest/FakeConfiguration.h"
#include "DrillTest/DrillTestDatabase.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "MainDrillFSM/DrillCommandBroker.h"
#include "MainDrillFSM/DrillCommands.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/DrillInputBuilder.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/AssertionFailure.h"

using namespace rb::drillfsm;

namespace {

// A drill direction that the test switches by hand through downwards. The direction answers follow
// that one flag, so they cannot contradict each other; the feed always answers that it stands
// still.
class FixedDrillDirection : public rb::drillControl::IDrillDirection {
public:
    void setFeedDirection(int) override {}
    bool isFeedMoving() const override { return false; }
    bool isFeedAdvancing() const override { return false; }
    bool isFeedBacking() const override { return false; }
    bool isDrillingDownwards() const override { return downwards; }
    bool isDrillingUpwards() const override { return !downwards; }
    bool isNotDownwards() const override { return !downwards; }
    bool isNotUpwards() const override { return downwards; }
    bool isDrillingUpwardsStrict() const override { return !downwards; }
    bool isHoleLengthIncreasing() const override { return true; }
    bool isDrillStringGrowing() const override { return true; }
    bool downwards = true;
};

// A lever whose position and Z direction are set directly by the test, with no database behind it.
// Positions use the numbering of RBLever::positionOf(), where 7 is the centre; neutral also
// requires Z at rest.
class ScriptedLever : public IRBLever {
public:
    int getScaledZ(int, int) const override { return 0; }
    const double& getZ() const override { return m_z; }
    bool update() override { return valid; }
    int getZDirection() const override { return zDirection; }
    bool isValid() const override { return valid; }
    bool isNeutral() const override { return position == 7 && zDirection == 0; }
    int getPosition() const override { return position; }
    int position = 7;
    int zDirection = 0;
    bool valid = true;

private:
    double m_z = 0.0;
};

struct InputChange {
    int command;
    int source;
    bool operator==(const InputChange& o) const { return command == o.command && source == o.source; }
};

// Reduces the published events to command and source, in the order of publishing, and passes over
// events of other types. Comparing the whole list also catches an event too many, which a look at
// the last command would miss.
std::vector<InputChange> inputChanges(const rigc::test::RecordingEventService& events)
{
    std::vector<InputChange> changes;
    for (const auto& event : events.published()) {
        if (const auto* changed = dynamic_cast<const EvDrillInputChanged*>(event.get())) {
            changes.push_back({changed->getCommand(), changed->getSource()});
        }
    }
    return changes;
}

// The item lives in the test database and not in a fixture, so its value can outlast a test. Tests
// that depend on the direction therefore set it themselves.
void setFeedDirectionSwitch(std::int32_t value)
{
    rb::test::DrillTestDatabase::access().setLong(DataBaseIdent::own(DBI_SW_FEED_DIRECTION), value);
}

} // namespace

TEST(DrillCommandBrokerTest, EmptyQueueAnswersNone)
{
    FixedDrillDirection direction;
    DrillCommandBroker broker(direction);
    EXPECT_FALSE(broker.hasCommand());
    EXPECT_EQ(DrillCmd_None, broker.peekCommand());
    // Taking from an empty queue is allowed and answers the same as peeking; it must not leave
    // anything behind, which the next line checks.
    EXPECT_EQ(DrillCmd_None, broker.takeCommand());
    EXPECT_FALSE(broker.hasCommand());
}

TEST(DrillCommandBrokerTest, KeepsOrderAndTranslatesAtReading)
{
    FixedDrillDirection direction;
    DrillCommandBroker broker(direction);
    // Codes 9 and 10 depend on the drill direction, while 5, 11 and 2 come out as posted. Drilling
    // downwards 9 reads as 3; drilling upwards 9 reads as 4 and 10 as 3.
    broker.postCommand(5);
    broker.postCommand(9);
    broker.postCommand(10);
    broker.postCommand(11);
    broker.postCommand(2);
    EXPECT_EQ(5, broker.takeCommand());
    // Peeking translates but leaves the raw 9 in the queue, so the same entry can read as 4 after
    // the direction changes. A broker that translated in postCommand() would still answer 3.
    EXPECT_EQ(3, broker.peekCommand());
    direction.downwards = false; // the direction of the moment of reading counts
    EXPECT_EQ(4, broker.peekCommand());
    EXPECT_EQ(4, broker.takeCommand());
    EXPECT_EQ(3, broker.takeCommand());
    // 11 is also the code of DrillCmd_None, so the answer of takeCommand() cannot tell an empty
    // queue from a posted 11; hasCommand() can.
    EXPECT_TRUE(broker.hasCommand()); // a posted 11 is a command like any other
    EXPECT_EQ(11, broker.takeCommand());
    EXPECT_EQ(2, broker.takeCommand());
    EXPECT_FALSE(broker.hasCommand());
}

TEST(DrillCommandBrokerTest, FourProducersLoseNothingAndKeepTheirOrder)
{
    FixedDrillDirection direction;
    DrillCommandBroker broker(direction);
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 2000;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&broker, p] {
            for (int i = 0; i < kPerProducer; ++i) {
                // Codes above the command table keep their producer and
                // sequence number; the broker passes them unchanged.
                broker.postCommand(100 + p * kPerProducer + i);
            }
        });
    }
    // The next sequence number expected from each producer. The threads may interleave in any way,
    // but the numbers of one producer must arrive without a gap, a repeat or a swap.
    std::vector<int> next(kProducers, 0);
    int taken = 0;
    while (taken < kProducers * kPerProducer) {
        // Asked before taking, because an empty queue answers DrillCmd_None, which would be
        // decoded below as a wrong sequence number. This loop is the sole consumer, so a command
        // seen here is still there when it is taken.
        if (!broker.hasCommand()) {
            std::this_thread::yield();
            continue;
        }
        // Undoes the coding of the producers: i = 5 from producer 2 is posted as 100 + 4000 + 5 =
        // 4105, and 4005 gives back 4005 / 2000 = 2 and 4005 % 2000 = 5.
        const int code = broker.takeCommand() - 100;
        const int producer = code / kPerProducer;
        ASSERT_GE(producer, 0);
        ASSERT_LT(producer, kProducers);
        ASSERT_EQ(next[producer], code % kPerProducer);
        ++next[producer];
        ++taken;
    }
    // The main thread drains while the producers are still posting, so adding and taking really
    // overlap. Joining before the last check makes sure that no late command can follow.
    for (auto& producer : producers) {
        producer.join();
    }
    EXPECT_FALSE(broker.hasCommand());
}

TEST(DrillInputManualTest, LeverPositionsToCommands)
{
    struct Case {
        int position;
        int z;
        int command;
    };
    // Positions 1 and 4 are full and partial forward with centred rotation, 13 and 10 the same
    // backwards; 6 and 8 are rotation alone. The corners 3 and 14 combine both axes and give no
    // command. In the last two rows Z is moved, which means a normal stop even with the feed
    // forward.
    const Case cases[] = {
        {1, 0, DrillCmd_StartFeedForward},       {4, 0, DrillCmd_StartFeedForward},
        {10, 0, DrillCmd_StartFeedBackward},     {13, 0, DrillCmd_StartFeedBackward},
        {6, 0, DrillCmd_StartOrIncreaseRotation}, {8, 0, DrillCmd_DecreaseRotation},
        {7, 0, DrillCmd_None},                   {3, 0, DrillCmd_None},
        {14, 0, DrillCmd_None},                  {7, 1, DrillCmd_NormalStopDrilling},
        {4, -1, DrillCmd_NormalStopDrilling},
    };
    // With the switch off the inverted input has to behave like the plain one, which is why one
    // table serves both.
    setFeedDirectionSwitch(0);
    ScriptedLever lever;
    auto enabled = rigc::test::makeBoolDatapoint(DBI_AUTO_DRILLING_ENABLED);
    DrillInputManual manual(lever, *enabled, false);
    DrillInputFeedInverted inverted(lever, *enabled, false);
    for (const Case& c : cases) {
        lever.position = c.position;
        lever.zDirection = c.z;
        manual.update();
        inverted.update();
        EXPECT_EQ(c.command, manual.getCommand()) << c.position << " " << c.z;
        EXPECT_EQ(c.command, inverted.getCommand()) << c.position << " " << c.z;
    }
}

TEST(DrillInputManualTest, FullForwardWithRotationStartsAutoDrillingOnlyWhenEnabled)
{
    ScriptedLever lever;
    auto enabled = rigc::test::makeBoolDatapoint(DBI_AUTO_DRILLING_ENABLED);
    DrillInputManual withOption(lever, *enabled, true);
    DrillInputManual withoutOption(lever, *enabled, false);
    DrillInputFeedInverted inverted(lever, *enabled, true);
    // Rotation first, so that a known command is in place before the lever goes to position 0;
    // otherwise a kept command could not be told from a newly chosen one.
    lever.position = 6;
    withOption.update();
    lever.position = 0;
    // Position 0 is full forward with rotation. The option is there but the datapoint is still
    // off, so update() leaves the earlier rotation command standing instead of answering none.
    withOption.update();
    EXPECT_EQ(DrillCmd_StartOrIncreaseRotation, withOption.getCommand()); // left as it was
    enabled->set(true);
    withOption.update();
    withoutOption.update();
    // Once the datapoint is on, the three inputs differ at the same position: the plain input with
    // the option starts auto drilling, while the one without it and the inverted one answer none,
    // the latter although it was given the option.
    inverted.update();
    EXPECT_EQ(DrillCmd_StartAutoDrilling, withOption.getCommand());
    EXPECT_EQ(DrillCmd_None, withoutOption.getCommand());
    EXPECT_EQ(DrillCmd_None, inverted.getCommand());
}

TEST(DrillInputManualTest, InvertedFeedSwapsDirectionsWhileTheSwitchIsOn)
{
    ScriptedLever lever;
    auto enabled = rigc::test::makeBoolDatapoint(DBI_AUTO_DRILLING_ENABLED);
    DrillInputFeedInverted inverted(lever, *enabled, false);
    setFeedDirectionSwitch(1);
    lever.position = 4;
    inverted.update();
    EXPECT_EQ(DrillCmd_StartFeedBackward, inverted.getCommand());
    lever.position = 13;
    inverted.update();
    EXPECT_EQ(DrillCmd_StartFeedForward, inverted.getCommand());
    setFeedDirectionSwitch(0);
    // The lever stays at 13; the changed command comes from the switch alone, so the switch must
    // be read at each update() and not just at construction.
    inverted.update();
    EXPECT_EQ(DrillCmd_StartFeedBackward, inverted.getCommand());
}

class DrillInputManagerTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration below, whatever the order here. The
    // manual input needs the lever and the enable datapoint, the broker needs the direction, and
    // the manager needs the events and both inputs, so each has to be declared after what it uses.
    DrillInputManagerTest()
        : enabled(rigc::test::makeBoolDatapoint(DBI_AUTO_DRILLING_ENABLED)),
          manual(lever, *enabled, false),
          broker(direction),
          manager(&events, &manual, &broker)
    {
        setFeedDirectionSwitch(0);
    }

    ScriptedLever lever;
    std::unique_ptr<rigc::test::InMemoryDatapoint<zel::datapoint::BoolDatapoint>> enabled;
    DrillInputManual manual;
    FixedDrillDirection direction;
    DrillCommandBroker broker;
    rigc::test::RecordingEventService events;
    DrillInputManager manager;
};

TEST_F(DrillInputManagerTest, HeldLeverCommandComesBackAfterEachTake)
{
    lever.position = 4;
    manager.update();
    EXPECT_EQ(DrillCmd_StartFeedForward, manager.getCommand());
    // A held lever must not announce its pending command again. After takeCommand() the slot is
    // empty and the next update() fills it from the same lever position, which does count as a
    // change.
    manager.update(); // still pending: nothing new
    EXPECT_EQ(DrillCmd_StartFeedForward, manager.takeCommand());
    EXPECT_FALSE(manager.hasCommand());
    manager.update();
    EXPECT_EQ(DrillCmd_StartFeedForward, manager.getCommand());
    lever.position = 7;
    manager.update();
    EXPECT_EQ(DrillCmd_None, manager.getCommand());
    EXPECT_TRUE(manager.isIdle());
    // Source 1 is the lever. The first 3 is the forward command, the second its return after the
    // take, and 11 the change to none when the lever is let go; the update with the command still
    // pending adds no entry.
    const std::vector<InputChange> expected = {{3, 1}, {3, 1}, {11, 1}};
    EXPECT_EQ(expected, inputChanges(events));
}

TEST_F(DrillInputManagerTest, BrokerCommandWaitsForThePendingOneAndYieldsToTheLever)
{
    lever.position = 6;
    manager.update();
    broker.postCommand(DrillCmd_NetForceReset);
    // The slot is occupied, so the manager leaves the posted command in the broker. It is fetched
    // in the first update after the take, ahead of the rotation command that the unchanged lever
    // still holds.
    manager.update();
    EXPECT_EQ(DrillCmd_StartOrIncreaseRotation, manager.getCommand());
    EXPECT_TRUE(broker.hasCommand());
    manager.takeCommand();
    manager.update();
    EXPECT_EQ(DrillCmd_NetForceReset, manager.getCommand());
    EXPECT_FALSE(broker.hasCommand());
    lever.position = 8; // a change at the lever replaces the pending command
    manager.update();
    EXPECT_EQ(DrillCmd_DecreaseRotation, manager.getCommand());
    // Source 2 marks the command from the broker. The entries are rotation, the reset once the
    // slot was free, and the decrease from the moved lever.
    const std::vector<InputChange> expected = {{5, 1}, {7, 2}, {6, 1}};
    EXPECT_EQ(expected, inputChanges(events));
}

TEST_F(DrillInputManagerTest, LeverChangeDropsACommandPostedInTheSameCycle)
{
    lever.position = 6;
    manager.update();
    manager.takeCommand();
    broker.postCommand(DrillCmd_NetForceReset);
    lever.position = 7; // letting go is a change at the lever
    // The lever changed and a command is waiting in the same update. The lever wins, and the
    // manager also empties the broker, so that nothing starts by itself in a later cycle.
    manager.update();
    EXPECT_EQ(DrillCmd_None, manager.getCommand());
    EXPECT_FALSE(broker.hasCommand());
    manager.update(); // the dropped command does not act after the lever let go
    EXPECT_EQ(DrillCmd_None, manager.getCommand());
    // Letting go adds no event: the take had already set the command to none, so for a listener
    // nothing changed.
    const std::vector<InputChange> expected = {{5, 1}};
    EXPECT_EQ(expected, inputChanges(events));
}

TEST_F(DrillInputManagerTest, ReportsTheLeverValidity)
{
    lever.valid = false;
    // The invalid reading must show up both in the result of update() and in isLeverValid(), so
    // that a caller can ask later without another update.
    EXPECT_FALSE(manager.update());
    EXPECT_FALSE(manager.isLeverValid());
}

// The builder's collaborators: the configuration, the items and the broker.
class DrillInputBuilderTest : public ::testing::Test {
protected:
    FixedDrillDirection direction;
    DrillCommandBroker broker{direction};
    rb::test::InMemoryDatapointServer server;
    rb::test::FakeConfiguration conf;
    rigc::test::RecordingEventService events;
};

TEST_F(DrillInputBuilderTest, BuildsTheInvertedInputWhenTheConfigurationSaysSo)
{
    conf.set("isDrillLeverFeedInverted", 1);
    // The builder reads the configuration while it is constructed, so the changed setting below
    // takes effect with the second builder and not in this one.
    DrillInputBuilder inverted(&events, 1, &conf, &server, &broker, 1, 0);
    // The cast is what tells the two apart: the inverted input is a type of its own, and a null
    // result for the second builder shows that the plain one was made.
    EXPECT_NE(nullptr, dynamic_cast<DrillInputFeedInverted*>(&inverted.getManualDrillInput()));
    EXPECT_TRUE(server.wasRequested(DBI_AUTO_DRILLING_ENABLED));
    conf.set("isDrillLeverFeedInverted", 0);
    DrillInputBuilder plain(&events, 1, &conf, &server, &broker, 1, 0);
    EXPECT_EQ(nullptr, dynamic_cast<DrillInputFeedInverted*>(&plain.getManualDrillInput()));
    // A command posted to the test's broker has to come out of the built manager, which shows that
    // the builder passed on this broker and not another.
    broker.postCommand(DrillCmd_NormalStopDrilling);
    plain.getDrillInputManager().update();
    EXPECT_EQ(DrillCmd_NormalStopDrilling, plain.getDrillInputManager().getCommand());
}

TEST_F(DrillInputBuilderTest, NullCollaboratorsAreNamed)
{
    // Returns the failure text, or an empty string if construction succeeds. The name is not found
    // in an empty string, so a missing check fails the expectations below just as a wrong name
    // does.
    const auto failureText = [&](rb::IConfiguration* c, zel::datapoint::IDatapointServer* s, IDrillCommandBroker* b) {
        try {
            DrillInputBuilder builder(&events, 1, c, s, b, 1, 0);
        } catch (const zel::assert::AssertNotNullFailure& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    EXPECT_NE(std::string::npos, failureText(nullptr, &server, &broker).find("'DrillInputBuilder::pConf'"));
    EXPECT_NE(std::string::npos, failureText(&conf, nullptr, &broker).find("'DrillInputBuilder::pDatapointServer'"));
    const std::string noBroker = failureText(&conf, &server, nullptr);
    EXPECT_NE(std::string::npos, noBroker.find("'DrillInputBuilder::pDrillCommandBroker'"));
    // The failures must come before the builder asks the server for the datapoint; with a null
    // broker the server was available and still must not have been used.
    EXPECT_FALSE(server.wasRequested(DBI_AUTO_DRILLING_ENABLED));
}
