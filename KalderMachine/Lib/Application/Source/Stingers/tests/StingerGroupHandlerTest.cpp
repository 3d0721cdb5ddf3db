// A stinger group of the base level over the machine's items on a real
// sync context, with fake stingers, valve, move surveillance, output
// control and external conditions.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "Stingers/Fsm/PressureOutputControl.h"
#include "Stingers/StingerEvents.h"
#include "Stingers/StingerGroupHandler.h"
#include "StingerTestSupport.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using kalder::stinger::StingerGroupHandler;
using stingertest::FakeStinger;
using stingertest::Report;
using Calls = std::vector<std::pair<bool, long>>;
using Names = std::vector<std::string>;

// The size runs linearly from the minimum to the maximum with the lever's absolute value, and the
// lever's sign is put on the result: 0.5 in 100..1100 gives 100 + 0.5 x 1000 = 600, and -0.5 gives
// -600.
TEST(StingerMapLever, MapsTheLeverBetweenMinimumAndMaximumWithItsSign)
{
    struct Case {
        double lever;
        int minimum;
        int maximum;
        int current;
    };
    // The edges: a lever of 0 counts as negative and gives -100, whatever the sign of the zero.
    // Fractions are cut towards zero, so 999.9 becomes 999 and -999.9 becomes -999. With a maximum
    // of 50 below the minimum of 100 the minimum comes out, while a maximum of 0 gives 50 at half
    // lever.
    const Case cases[] = {
        {0.5, 100, 1100, 600},  {-0.5, 100, 1100, -600}, {1.0, 100, 1100, 1100}, {-1.0, 100, 1100, -1100},
        {0.0, 100, 1100, -100}, {-0.0, 100, 1100, -100},    {0.9999, 0, 1000, 999}, {-0.9999, 0, 1000, -999},
        {0.5, 100, 50, 100},    {-0.7, 100, 50, -100},   {0.5, 100, 0, 50},      {0.5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.current, StingerGroupHandler::mapLever(c.lever, c.minimum, c.maximum))
            << c.lever << " in " << c.minimum << ".." << c.maximum;
    }
}

// Builds the group without members; a test that needs the four fakes calls addAll, and the test of
// the empty group leaves that out. The group gets plain pointers, and the fakes stay owned by the
// fixture.
class StingerGroupTest : public ::testing::Test {
protected:
    StingerGroupTest()
    {
        // The items are 0 while the group is built and get their working values further down, so
        // the tests hold only if the group uses values written after its construction.
        kmtest::presetItems({{DBI_BASE_STINGER_IN_MIN_CURRENT, 0},
                             {DBI_BASE_STINGER_IN_MAX_CURRENT, 0},
                             {DBI_BASE_STINGER_OUT_MIN_CURRENT, 0},
                             {DBI_BASE_STINGER_OUT_MAX_CURRENT, 0},
                             {DBI_BASE_STINGER_AUTO_PRESS_CURRENT, 0},
                             {DBI_ACTIVE_BASE_STINGER_PRESSURE, 0.0},
                             {DBI_BASE_STINGER_ROCK_CONTACT_OK_PRESSURE, 0.0},
                             {DBI_STINGER_PROCENT_OF_REQUESTED_PRESSURE_OK, 0.0},
                             {DBI_ALL_BASE_STINGERS_ROCK_CONTACT, false}});
        // The reports are collected outside the fixture, so those of an earlier test are dropped
        // here.
        stingertest::takeReports();
        group = rig.make<StingerGroupHandler>([this] {
            return new StingerGroupHandler(
                rig.events(), rig.timers(), &valve, &surveillance, &outputControl, &conditions,
                rig.longPoint(DBI_BASE_STINGER_IN_MIN_CURRENT), rig.longPoint(DBI_BASE_STINGER_IN_MAX_CURRENT),
                rig.longPoint(DBI_BASE_STINGER_OUT_MIN_CURRENT), rig.longPoint(DBI_BASE_STINGER_OUT_MAX_CURRENT),
                rig.longPoint(DBI_BASE_STINGER_AUTO_PRESS_CURRENT), rig.floatPoint(DBI_ACTIVE_BASE_STINGER_PRESSURE),
                rig.floatPoint(DBI_BASE_STINGER_ROCK_CONTACT_OK_PRESSURE),
                rig.boolPoint(DBI_ALL_BASE_STINGERS_ROCK_CONTACT),
                rig.floatPoint(DBI_STINGER_PROCENT_OF_REQUESTED_PRESSURE_OK), 5,
                kalder::stinger::EvBaseStingersRockContact::prototype(),
                kalder::stinger::EvBaseStingerRockContactLost::prototype(),
                kalder::stinger::EvBaseStingersDrillPressureContact::prototype(),
                kalder::stinger::EvBaseStingersLastRequestOutputPressureContact::prototype());
        });
        recorder = rig.make<stingertest::RecordingGroupEvents>(
            [this] { return new stingertest::RecordingGroupEvents(rig.events()); });
        // The inward and outward limits differ so that an output shows which pair was used: a
        // lever of -0.5 gives -(100 + 0.5 x 1000) = -600, and 0.5 gives 200 + 0.5 x 1000 = 700.
        rig.setItems({{DBI_BASE_STINGER_IN_MIN_CURRENT, 100},
                      {DBI_BASE_STINGER_IN_MAX_CURRENT, 1100},
                      {DBI_BASE_STINGER_OUT_MIN_CURRENT, 200},
                      {DBI_BASE_STINGER_OUT_MAX_CURRENT, 1200},
                      {DBI_BASE_STINGER_AUTO_PRESS_CURRENT, 450},
                      {DBI_BASE_STINGER_ROCK_CONTACT_OK_PRESSURE, 50.0},
                      {DBI_STINGER_PROCENT_OF_REQUESTED_PRESSURE_OK, 90.0}});
        for (int id = 0; id < 4; ++id) {
            stingers.push_back(std::make_unique<FakeStinger>(id));
        }
    }

    void addAll()
    {
        rig.onContext([this] {
            for (auto& stinger : stingers) {
                group->addStinger(stinger.get());
            }
        });
    }
    // One output per fake, in the order of the ids; positive is outwards, negative inwards.
    std::vector<int> lastOutputs() const
    {
        std::vector<int> outputs;
        for (const auto& stinger : stingers) {
            outputs.push_back(stinger->lastOutput());
        }
        return outputs;
    }
    // Runs a cycle before reading, so that events published by the preceding calls are in. Taking
    // them empties the recorder, so each call gives just the events since the last one.
    Names events()
    {
        rig.cycle();
        return rig.fromContext([&] { return recorder->take(); });
    }
    // Runs the call on the context's thread and brings its result back. T cannot be deduced from a
    // lambda, so the caller names it, as in on<bool>.
    template <class T>
    T on(const std::function<T()>& call)
    {
        return rig.fromContext([&] { return call(); });
    }

    kmtest::MachineCycleRig rig;
    stingertest::RecordingAuxValve valve;
    stingertest::FakeMoveSurveillance surveillance;
    stingertest::RecordingOutputControl outputControl;
    stingertest::FakeExternalConditions conditions;
    std::vector<std::unique_ptr<FakeStinger>> stingers;
    StingerGroupHandler* group = nullptr;
    stingertest::RecordingGroupEvents* recorder = nullptr;
};

TEST_F(StingerGroupTest, MovesTheAddressedStingersAndHoldsTheValveWhileOneTakesACommand)
{
    addAll();
    struct Case {
        int position;
        double lever;
        std::vector<int> outputs;
        Calls valve;
    };
    // The cases run in turn on one group. Position 2 addresses that stinger alone and 5 addresses
    // all four. The lever of 0 must send 0 to stingers last driven at -600, not the minimum
    // current that mapLever gives for 0. Positions 4 and 7 address none of the ids 0 to 3, so even
    // a full lever leaves the valve released.
    const Case cases[] = {
        {2, 0.5, {0, 0, 700, 0}, {{true, 5}}},
        {5, -0.5, {-600, -600, -600, -600}, {{true, 5}}},
        {5, 0.0, {0, 0, 0, 0}, {{false, 5}}},
        {4, 1.0, {0, 0, 0, 0}, {{false, 5}}},
        {7, 1.0, {0, 0, 0, 0}, {{false, 5}}},
    };
    for (const Case& c : cases) {
        rig.onContext([&] { group->moveStingers(c.position, 0, c.lever); });
        EXPECT_EQ(c.outputs, lastOutputs()) << c.position << " " << c.lever;
        // Taking the calls empties the record, so each case proves exactly one valve call per
        // move.
        EXPECT_EQ(c.valve, valve.take()) << c.position << " " << c.lever;
    }
    // A stinger that refuses (forced outputs) does not count as moving.
    for (auto& stinger : stingers) {
        stinger->refuse = true;
    }
    // The same lever moved stingers before; now no command is taken, so the group releases the
    // valve.
    rig.onContext([&] { group->moveStingers(5, 0, 0.5); });
    EXPECT_EQ((Calls{{false, 5}}), valve.take());
}

TEST_F(StingerGroupTest, ContactOnlyFromTheSixthOutwardCycleAndReachedStingersStop)
{
    addAll();
    for (auto& stinger : stingers) {
        stinger->contact = true;
    }
    // All fakes report contact from the start, yet each gets the full out current of 1200 through
    // five cycles. The checks in between show that checkContact does not advance the count: five
    // moves and five checks still give false.
    for (int cycle = 1; cycle <= 5; ++cycle) {
        rig.onContext([&] { group->moveStingersUntilContact(5, 0, 1.0, 3); });
        EXPECT_EQ((std::vector<int>{1200, 1200, 1200, 1200}), lastOutputs()) << cycle;
        EXPECT_FALSE(on<bool>([&] { return group->checkContact(3); })) << cycle;
    }
    EXPECT_EQ(Names{}, events());
    EXPECT_FALSE(rig.getBool(DBI_ALL_BASE_STINGERS_ROCK_CONTACT));
    // Drops the calls of the first five moves.
    valve.take();

    // The sixth cycle counts: now each stinger has reached rock, except
    // stinger 1, which keeps moving.
    rig.onContext([&] { group->moveStingersUntilContact(5, 0, 1.0, 3); });
    // Set after the sixth move, so the seventh is the first one that finds the count reached and
    // the contacts different.
    stingers[1]->contact = false;
    rig.onContext([&] { group->moveStingersUntilContact(5, 0, 1.0, 3); });
    EXPECT_EQ((std::vector<int>{0, 1200, 0, 0}), lastOutputs());
    // One call for the sixth move, in which stingers were still driven, and one for the seventh,
    // where stinger 1 alone keeps the valve held.
    EXPECT_EQ((Calls{{true, 5}, {true, 5}}), valve.take());
    // Contact of the group needs every stinger; three of four are not enough.
    EXPECT_FALSE(on<bool>([&] { return group->checkContact(3); }));

    stingers[1]->contact = true;
    // With all four in contact none takes a move command, so the outputs go to 0 and the valve is
    // released.
    rig.onContext([&] { group->moveStingersUntilContact(5, 0, 1.0, 3); });
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), lastOutputs());
    EXPECT_EQ((Calls{{false, 5}}), valve.take());

    // While the surveillance reports movement, checkContactWhenStill gives false although all
    // contacts are there and the count is reached.
    surveillance.moving = true;
    EXPECT_FALSE(on<bool>([&] { return group->checkContactWhenStill(3); }));
    surveillance.moving = false;
    EXPECT_TRUE(on<bool>([&] { return group->checkContactWhenStill(3); }));
    EXPECT_TRUE(on<bool>([&] { return group->checkContact(3); }));
    // One event for each of the two successful checks, none for the refused ones: the group
    // publishes again on a repeated success.
    EXPECT_EQ((Names{"rock", "rock"}), events());
    EXPECT_TRUE(rig.getBool(DBI_ALL_BASE_STINGERS_ROCK_CONTACT));

    // Lost contact resets the counter and the flag.
    stingers[3]->contact = false;
    EXPECT_TRUE(on<bool>([&] { return group->checkContactLost(3); }));
    EXPECT_EQ(Names{"lost"}, events());
    EXPECT_FALSE(rig.getBool(DBI_ALL_BASE_STINGERS_ROCK_CONTACT));
    // The contact is back, but the count began anew, so the check fails until there have been
    // enough outward cycles again.
    stingers[3]->contact = true;
    EXPECT_FALSE(on<bool>([&] { return group->checkContact(3); }));
}

TEST_F(StingerGroupTest, AnInwardMoveRestartsTheCountAndALeverOfZeroMovesInAtTheOutMinimum)
{
    addAll();
    // Six outward cycles are enough for contact to count, so the single inward move that follows
    // has something to reset.
    for (int cycle = 0; cycle < 6; ++cycle) {
        rig.onContext([&] { group->moveStingersUntilContact(5, 0, 0.5, 4); });
    }
    rig.onContext([&] { group->moveStingers(5, 0, -0.2); });
    for (auto& stinger : stingers) {
        stinger->contact = true;
    }
    // All fakes report contact, so the restarted count alone can make this false.
    EXPECT_FALSE(on<bool>([&] { return group->checkContact(3); }));

    // A lever of exactly 0 is not an outward one: the stingers that have
    // not met the criterion get the out minimum inwards, and the cycle
    // counts as a move.
    valve.take();
    rig.onContext([&] { group->moveStingersUntilContact(5, 0, 0.0, 3); });
    // The lever of 0 goes through mapLever with the outward limits 200..1200, which treats 0 as
    // negative and gives -200.
    EXPECT_EQ((std::vector<int>{-200, -200, -200, -200}), lastOutputs());
    EXPECT_EQ((Calls{{true, 5}}), valve.take());
    // With the move at lever 0 these make five cycles, still one short. The next is the sixth and
    // lets the check pass, which shows that the move at lever 0 was counted.
    for (int cycle = 0; cycle < 4; ++cycle) {
        rig.onContext([&] { group->moveStingersUntilContact(5, 0, 0.5, 3); });
    }
    EXPECT_FALSE(on<bool>([&] { return group->checkContact(3); }));
    rig.onContext([&] { group->moveStingersUntilContact(5, 0, 0.5, 3); });
    EXPECT_TRUE(on<bool>([&] { return group->checkContact(3); }));
}

TEST_F(StingerGroupTest, AutoPressMakesContactPossibleAtOnce)
{
    addAll();
    // The limit for kind 4 is 90 % of the active pressure: 0.9 x 100 = 90, which the 95 of each
    // stinger exceeds.
    rig.setFloat(DBI_ACTIVE_BASE_STINGER_PRESSURE, 100.0F);
    for (auto& stinger : stingers) {
        stinger->pressure = 95.0;
    }
    // Auto press tells the external conditions and drives each stinger with the auto press current
    // of 450.
    rig.onContext([&] { group->setAutoPress(true); });
    EXPECT_TRUE(conditions.autoPressActive);
    EXPECT_EQ((std::vector<int>{450, 450, 450, 450}), lastOutputs());
    // No outward cycle has run in this test, so this passes only because auto press does away with
    // the wait for the sixth.
    EXPECT_TRUE(on<bool>([&] { return group->checkContact(4); }));
    EXPECT_EQ(Names{"drill"}, events());

    // 90 % of the last requested pressure (kind 2: 20 bar from the fake).
    EXPECT_DOUBLE_EQ(20.0, on<double>([&] { return group->requestOutputPressure(2); }));
    for (auto& stinger : stingers) {
        stinger->pressure = 18.5;
    }
    EXPECT_TRUE(on<bool>([&] { return group->checkContact(9); }));
    EXPECT_EQ(Names{"last"}, events());
    // A pressure of 18.0 is the limit itself and does not pass, and one such stinger fails the
    // whole group.
    stingers[0]->pressure = 18.0;
    EXPECT_FALSE(on<bool>([&] { return group->checkContact(9); }));

    // Switching off withdraws the flag from the conditions and sends 0 to the stingers.
    rig.onContext([&] { group->setAutoPress(false); });
    EXPECT_FALSE(conditions.autoPressActive);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), lastOutputs());
}

TEST_F(StingerGroupTest, GroupPressuresAndTheRockContactFloor)
{
    addAll();
    const double pressures[] = {40.0, 55.0, 70.0, 55.0};
    for (int i = 0; i < 4; ++i) {
        stingers[i]->pressure = pressures[i];
    }
    // Kind 6 is the lowest pressure, 7 the mean, (40 + 55 + 70 + 55) / 4 = 55, and 8 the highest.
    // Kind 3 is no pressure of the group and gives 0.
    EXPECT_DOUBLE_EQ(40.0, on<double>([&] { return group->getGroupPressure(6); }));
    EXPECT_DOUBLE_EQ(55.0, on<double>([&] { return group->getGroupPressure(7); }));
    EXPECT_DOUBLE_EQ(70.0, on<double>([&] { return group->getGroupPressure(8); }));
    EXPECT_DOUBLE_EQ(0.0, on<double>([&] { return group->getGroupPressure(3); }));

    // All below the rock-contact-OK pressure (50): with the floor each
    // compares with 0.9 x 50, so all move; without it with 0.9 x 20.
    for (auto& stinger : stingers) {
        stinger->pressure = 20.0;
    }
    // Auto press lets the criterion count from the first cycle, so the moves below come from the
    // pressures and not from the wait for the sixth cycle.
    rig.onContext([&] { group->setAutoPress(true); });
    // The lowest pressure of 20 is raised to the floor of 50, so the limit is 45 and each stinger
    // at 20 moves on.
    rig.onContext([&] { group->moveStingersUntilContact(5, 0, 1.0, 6); });
    EXPECT_EQ((std::vector<int>{1200, 1200, 1200, 1200}), lastOutputs());
    // checkContact works without the floor: the limit is 0.9 x 20 = 18, and 20 passes. The same
    // group can therefore be moved on by one method and be in contact for the other.
    EXPECT_TRUE(on<bool>([&] { return group->checkContact(6); }));
    // Success with kind 6 publishes nothing; in these tests kinds 3, 4 and 9 have events of their
    // own.
    EXPECT_EQ(Names{}, events());
}

TEST_F(StingerGroupTest, AnEmptyGroup)
{
    // A move without stingers must simply pass.
    rig.onContext([&] { group->moveStingers(5, 0, 0.5); });
    EXPECT_FALSE(on<bool>([&] { return group->isAnyStingerOut(); }));
    EXPECT_DOUBLE_EQ(0.0, on<double>([&] { return group->getGroupPressure(6); }));
    // Without stingers there is no contact: an empty group does not count as one in which all have
    // reached it.
    EXPECT_FALSE(on<bool>([&] { return group->checkContact(3); }));
    EXPECT_FALSE(on<bool>([&] { return group->checkContactWhenStill(3); }));
    // Set by hand so that the clearing below can be seen. An empty group counts as having lost
    // contact, and the event is published too.
    rig.setBool(DBI_ALL_BASE_STINGERS_ROCK_CONTACT, true);
    EXPECT_TRUE(on<bool>([&] { return group->checkContactLost(3); }));
    EXPECT_EQ(Names{"lost"}, events());
    EXPECT_FALSE(rig.getBool(DBI_ALL_BASE_STINGERS_ROCK_CONTACT));
    // Supervision of no stingers gives 1, the same result as for stingers at level 1.
    EXPECT_EQ(1, on<int>([&] { return group->supervisePressure(20617, 20616, 0); }));
}

TEST_F(StingerGroupTest, MembershipAndTheOutState)
{
    // Carries the same id as stingers[2], to try the adding of a duplicate.
    FakeStinger other(2);
    rig.onContext([&] {
        // The first stinger keeps the id and the second is not taken: the count stays 1, and the
        // removal hands back the first one.
        group->addStinger(stingers[2].get());
        group->addStinger(&other);
    });
    EXPECT_EQ(1, on<int>([&] { return group->getStingerCount(); }));
    EXPECT_EQ(stingers[2].get(), on<kalder::stinger::IStingerPressurized*>([&] { return group->removeStinger(2); }));
    // Removing an id that is not in the group gives null.
    EXPECT_EQ(nullptr, on<kalder::stinger::IStingerPressurized*>([&] { return group->removeStinger(2); }));
    EXPECT_FALSE(on<bool>([&] { return group->hasStinger(2); }));

    addAll();
    // The out flag is set at start; an inward move clears it, and then only
    // a pressure above 6 bar counts.
    EXPECT_TRUE(on<bool>([&] { return group->isAnyStingerOut(); }));
    rig.onContext([&] { group->moveStingers(5, 0, -1.0); });
    EXPECT_FALSE(on<bool>([&] { return group->isAnyStingerOut(); }));
    stingers[3]->pressure = 6.5;
    EXPECT_TRUE(on<bool>([&] { return group->isAnyStingerOut(); }));
}

TEST_F(StingerGroupTest, TheActivePressureItemRampsWithThisGroup)
{
    // Lets the setup settle and drops the calls it caused, so that the one below belongs to the
    // write of 120.
    rig.cycle();
    rig.onContext([this] { outputControl.calls.clear(); });
    rig.setFloat(DBI_ACTIVE_BASE_STINGER_PRESSURE, 120.0F);
    // The group answers the changed item with a group request of kind 5, the kind for which
    // PressureOutputControl starts a ramp, and passes itself as the group to take the pressures
    // from.
    EXPECT_EQ((std::vector<std::string>{"group 5"}), outputControl.calls);
    EXPECT_EQ(group, outputControl.lastGroup);
}

TEST_F(StingerGroupTest, NullCollaboratorsAreRefused)
{
    // Each call below leaves out just one collaborator, so the failure can be put down to it. The
    // group is built on the context's thread, and the exception has to come through onContext to
    // reach EXPECT_THROW.
    auto make = [this](bool events, bool timers, bool auxValve) {
        rig.onContext([&] {
            StingerGroupHandler refused(
                events ? rig.events() : nullptr, timers ? rig.timers() : nullptr, auxValve ? &valve : nullptr,
                &surveillance, &outputControl, &conditions, rig.longPoint(DBI_BASE_STINGER_IN_MIN_CURRENT),
                rig.longPoint(DBI_BASE_STINGER_IN_MAX_CURRENT), rig.longPoint(DBI_BASE_STINGER_OUT_MIN_CURRENT),
                rig.longPoint(DBI_BASE_STINGER_OUT_MAX_CURRENT), rig.longPoint(DBI_BASE_STINGER_AUTO_PRESS_CURRENT),
                rig.floatPoint(DBI_ACTIVE_BASE_STINGER_PRESSURE),
                rig.floatPoint(DBI_BASE_STINGER_ROCK_CONTACT_OK_PRESSURE),
                rig.boolPoint(DBI_ALL_BASE_STINGERS_ROCK_CONTACT),
                rig.floatPoint(DBI_STINGER_PROCENT_OF_REQUESTED_PRESSURE_OK), 5, nullptr, nullptr, nullptr, nullptr);
        });
    };
    EXPECT_THROW(make(false, true, true), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(make(true, false, true), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(make(true, true, false), zel::assert::AssertNotNullFailure);
}

class StingerSupervisionTest : public StingerGroupTest {
protected:
    // Sets every stinger to the level and supervises once.
    int superviseAt(int level, int abortId = 20617, int warningId = 20616)
    {
        // The other stingers stay at level 1 and stinger 1 alone takes the given level, so the
        // result shows that a single stinger decides for the group.
        for (auto& stinger : stingers) {
            stinger->level = 1;
        }
        stingers[1]->level = level;
        return on<int>([&] { return group->supervisePressure(abortId, warningId, 0); });
    }

    // The result is what supervisePressure returns: the level itself, or 0 for a level 2 while its
    // warning is still held back.
    struct Supervised {
        int level;
        int result;
    };
    // Supervises at each level in turn; each gives its result.
    void expectSupervised(std::initializer_list<Supervised> steps, int abortId = 20617, int warningId = 20616)
    {
        for (const Supervised& step : steps) {
            EXPECT_EQ(step.result, superviseAt(step.level, abortId, warningId)) << "at level " << step.level;
        }
    }
};

TEST_F(StingerSupervisionTest, ALowWarningIsRaisedOnceUntilTheTimerRearmsIt)
{
    addAll();
    // The warning holds as long as the level stays at 2 and ends at 1. A new 2 then gives 0 and no
    // report, so the list below has one true and one false.
    expectSupervised({{2, 2}, {2, 2}, {1, 1}, {2, 0}, {2, 0}});
    EXPECT_EQ((std::vector<Report>{{20616, true}, {20616, false}}), stingertest::takeReports());

    // The warning is still held back after 119 s; with one more second, at 120 s, the same level
    // gives 2 and a new report.
    rig.advance(119000);
    expectSupervised({{2, 0}});
    rig.advance(1000);
    expectSupervised({{2, 2}});
    EXPECT_EQ((std::vector<Report>{{20616, true}}), stingertest::takeReports());
}

TEST_F(StingerSupervisionTest, AbortsAndHighPressures)
{
    addAll();
    // 3, 2, 1: the warning comes and goes, the abort report stays.
    expectSupervised({{3, 3}, {3, 3}, {2, 2}, {1, 1}});
    EXPECT_EQ((std::vector<Report>{{20617, true}, {20616, true}, {20616, false}}), stingertest::takeReports());
    EXPECT_EQ(Names{"abort"}, events());

    // Back from the abort level directly clears it; the ids are the
    // caller's.
    expectSupervised({{3, 3}, {1, 1}}, 20619, 20618);
    EXPECT_EQ((std::vector<Report>{{20619, true}, {20619, false}}), stingertest::takeReports());
    EXPECT_EQ(Names{"abort"}, events());

    // Starts the next sequence from a fresh supervision state.
    rig.onContext([&] { group->resetPressureSupervision(); });
    // Levels 4 and 5 report under 20620 and 20621, which are not the ids passed in. Back at 1 the
    // report of level 4 is taken back and that of level 5 stays. The whole sequence gives one
    // abort event.
    expectSupervised({{4, 4}, {4, 4}, {5, 5}, {1, 1}});
    EXPECT_EQ((std::vector<Report>{{20620, true}, {20621, true}, {20620, false}}), stingertest::takeReports());
    EXPECT_EQ(Names{"abort"}, events());
}

// The base level's output control in front of a recording regulator, with
// the group above as the group of its group requests.
class PressureOutputControlTest : public StingerGroupTest {
protected:
    // The base fixture has already built the group. As there, the items get start values before
    // the control is made and their working values after it.
    PressureOutputControlTest()
    {
        DataBaseAccess& db = kmtest::machineDatabase();
        kmtest::presetEach(kPressureItems, 0.0);
        db.setLong(kmtest::machineItem(DBI_BASE_STINGER_RAMP_TIME_BAR_PER_SECOND), 1);
        control = rig.make<kalder::stinger::PressureOutputControl>([this] {
            return new kalder::stinger::PressureOutputControl(
                &regulator, rig.floatPoint(DBI_BASE_STINGER_IN_UP_PRESSURE),
                rig.floatPoint(DBI_BASE_STINGER_OUT_DOWN_PRESSURE),
                rig.floatPoint(DBI_BASE_STINGER_IN_UP_PRESSURE_NOINTERLOCK),
                rig.floatPoint(DBI_BASE_STINGER_OUT_DOWN_PRESSURE_NOINTERLOCK),
                rig.floatPoint(DBI_ACTIVE_BASE_STINGER_PRESSURE),
                rig.longPoint(DBI_BASE_STINGER_RAMP_TIME_BAR_PER_SECOND));
        });
        // The five pressures differ, so a result shows which item it came from. The write of the
        // active pressure also reaches the group, but its request goes to the recording output
        // control, not to the control under test.
        rig.setItems({{DBI_BASE_STINGER_IN_UP_PRESSURE, 30.0},
                      {DBI_BASE_STINGER_OUT_DOWN_PRESSURE, 20.0},
                      {DBI_BASE_STINGER_IN_UP_PRESSURE_NOINTERLOCK, 40.0},
                      {DBI_BASE_STINGER_OUT_DOWN_PRESSURE_NOINTERLOCK, 70.0},
                      {DBI_ACTIVE_BASE_STINGER_PRESSURE, 100.0},
                      {DBI_BASE_STINGER_RAMP_TIME_BAR_PER_SECOND, 6}});
        addAll();
    }
    double select(int kind)
    {
        return on<double>([&] { return control->selectPressure(kind); });
    }
    // Passes the group along, so that the control can ask it for its lowest, mean or highest
    // pressure.
    double selectGroup(int kind)
    {
        return on<double>([&] { return control->selectGroupPressure(kind, *group); });
    }
    void groupPressures(double a, double b, double c, double d)
    {
        stingers[0]->pressure = a;
        stingers[1]->pressure = b;
        stingers[2]->pressure = c;
        stingers[3]->pressure = d;
    }

    static constexpr std::int32_t kPressureItems[] = {
        DBI_BASE_STINGER_IN_UP_PRESSURE, DBI_BASE_STINGER_OUT_DOWN_PRESSURE,
        DBI_BASE_STINGER_IN_UP_PRESSURE_NOINTERLOCK, DBI_BASE_STINGER_OUT_DOWN_PRESSURE_NOINTERLOCK,
        DBI_ACTIVE_BASE_STINGER_PRESSURE};
    stingertest::RecordingRegulator regulator;
    kalder::stinger::PressureOutputControl* control = nullptr;
};

TEST_F(PressureOutputControlTest, IgnoresRequestsUntilStarted)
{
    // Before the first setPressure a request gives 0 and leaves the regulator alone, whether for a
    // fixed pressure, a ramp or a group.
    EXPECT_DOUBLE_EQ(0.0, select(1));
    EXPECT_DOUBLE_EQ(0.0, select(5));
    EXPECT_DOUBLE_EQ(0.0, selectGroup(8));
    EXPECT_TRUE(regulator.pressures.empty());
    EXPECT_TRUE(regulator.ramps.empty());

    // setPressure is not held back: it applies its value, returns it and starts the control.
    EXPECT_DOUBLE_EQ(12.5, on<double>([&] { return control->setPressure(12.5); }));
    EXPECT_EQ(std::vector<double>{12.5}, regulator.pressures);
}

TEST_F(PressureOutputControlTest, KindsAndRamps)
{
    // Starts the control; without this call each request below would give 0.
    rig.onContext([&] { control->setPressure(0.0); });
    // Kinds 1 and 2 are the out and in pressures, 10 and 11 those without interlock, and 4 is the
    // active pressure. For 3, 0 and 12 the control does not skip the request: it applies 0 to the
    // regulator.
    const std::pair<int, double> kinds[] = {{1, 20.0}, {2, 30.0}, {4, 100.0}, {10, 70.0},
                                            {11, 40.0}, {3, 0.0},  {0, 0.0},   {12, 0.0}};
    for (const auto& k : kinds) {
        EXPECT_DOUBLE_EQ(k.second, select(k.first)) << k.first;
        EXPECT_DOUBLE_EQ(k.second, regulator.pressures.back()) << k.first;
    }

    // Kind 5 ramps from the out pressure of 20 to the active pressure of 100 at the rate item's 6.
    // The count of one shows that no kind before it started a ramp.
    EXPECT_DOUBLE_EQ(100.0, select(5));
    ASSERT_EQ(1U, regulator.ramps.size());
    EXPECT_DOUBLE_EQ(20.0, regulator.ramps[0].from);
    EXPECT_DOUBLE_EQ(100.0, regulator.ramps[0].to);
    EXPECT_DOUBLE_EQ(6.0, regulator.ramps[0].rate);

    groupPressures(40.0, 55.0, 70.0, 55.0);
    EXPECT_DOUBLE_EQ(70.0, selectGroup(8));
    EXPECT_DOUBLE_EQ(40.0, selectGroup(6));
    EXPECT_DOUBLE_EQ(55.0, selectGroup(7));
    EXPECT_DOUBLE_EQ(55.0, regulator.pressures.back());
    // The out pressure is the least a group request applies.
    groupPressures(10.0, 15.0, 30.0, 33.0);
    EXPECT_DOUBLE_EQ(20.0, selectGroup(6));
    EXPECT_DOUBLE_EQ(20.0, regulator.pressures.back());
    const std::size_t applied = regulator.pressures.size();
    // Kinds that are no group pressure give 0 without reaching the regulator, whereas
    // selectPressure applies a 0 for an unknown kind and the active pressure for 4.
    EXPECT_DOUBLE_EQ(0.0, selectGroup(0));
    EXPECT_DOUBLE_EQ(0.0, selectGroup(4));
    EXPECT_EQ(applied, regulator.pressures.size());

    // The ramp from the group's mean, or from just below the active
    // pressure when the mean has reached it.
    EXPECT_DOUBLE_EQ(100.0, selectGroup(5));
    // The mean is (10 + 15 + 30 + 33) / 4 = 22.
    EXPECT_DOUBLE_EQ(22.0, regulator.ramps.back().from);
    // The mean is now (120 + 3 x 100) / 4 = 105, above the active pressure of 100, so the ramp
    // starts at 100 - 1 = 99 and still rises.
    groupPressures(120.0, 100.0, 100.0, 100.0);
    // Changed after the control was started: the next ramp must use the new rate.
    rig.setLong(DBI_BASE_STINGER_RAMP_TIME_BAR_PER_SECOND, 12);
    EXPECT_DOUBLE_EQ(100.0, selectGroup(5));
    EXPECT_DOUBLE_EQ(99.0, regulator.ramps.back().from);
    EXPECT_DOUBLE_EQ(12.0, regulator.ramps.back().rate);
}

TEST_F(PressureOutputControlTest, ChangedPressureItemsApplyAtOnceOnceStarted)
{
    // Not started yet, so the new value must not reach the regulator.
    rig.setFloat(DBI_BASE_STINGER_IN_UP_PRESSURE, 35.0F);
    EXPECT_TRUE(regulator.pressures.empty());
    rig.onContext([&] { control->setPressure(0.0); });
    const std::pair<std::int32_t, float> changes[] = {{DBI_BASE_STINGER_IN_UP_PRESSURE, 33.0F},
                                                      {DBI_BASE_STINGER_OUT_DOWN_PRESSURE, 22.0F},
                                                      {DBI_BASE_STINGER_IN_UP_PRESSURE_NOINTERLOCK, 44.0F},
                                                      {DBI_BASE_STINGER_OUT_DOWN_PRESSURE_NOINTERLOCK, 77.0F}};
    for (const auto& c : changes) {
        // Each of the four items is applied as soon as it changes, though no request has selected
        // it.
        rig.setFloat(c.first, c.second);
        EXPECT_DOUBLE_EQ(c.second, regulator.pressures.back()) << c.first;
    }
    const std::size_t applied = regulator.pressures.size();
    // The active pressure is the exception: its change applies no pressure here. It is the group
    // that reacts to it, with its ramp request.
    rig.setFloat(DBI_ACTIVE_BASE_STINGER_PRESSURE, 150.0F);
    EXPECT_EQ(applied, regulator.pressures.size());
}

} // namespace
