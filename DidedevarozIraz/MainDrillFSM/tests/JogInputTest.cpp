// The jog input over the real lever items of unit 2: gestures to jog
// commands (plain, trigger mode, disabled axes), the jog currents, the
// manager's enables after a gear change, and the jog input event sender.
#include <gtest/gtest.h>

#include "DrillTest/DrillTestDatabase.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MainDrillFSM/JogInput.h"
#include "MainDrillFSM/JogInputEventSender.h"
#include "MainDrillFSM/JogInputManager.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/AssertionFailure.h"

using namespace rb::drillfsm;

namespace {

// A bool item of the test database that stands in for the machine's
// DBI_KM_DRILL_DIRECTION_UPWARDS.
constexpr std::int32_t kJogUpwardsItem = DBI_DOWNREAMING_ACTIVE;
// Given to the lever as its unit and used by move() as the element of the axis items, so both
// refer to the same values.
constexpr std::int32_t kJogUnit = 2;

// The same range of 300 to 600 for both directions, so a sign or size in the tests comes from the
// lever and not from different limits. Half deflection gives 450.
class JogTraverseCurrent : public rb::drillControl::IFastTraverseCurrent {
public:
    long getMinCurrent(bool) const override { return 300; }
    long getMaxCurrent(bool) const override { return 600; }
    long getMinCurrentUpwards() const override { return 300; }
    long getMaxCurrentUpwards() const override { return 600; }
    long getMinCurrentDownwards() const override { return 300; }
    long getMaxCurrentDownwards() const override { return 600; }
};

class JogInputTest : public ::testing::Test {
protected:
    JogInputTest()
        : db(rb::test::DrillTestDatabase::access()),
          lever(kJogUnit),
          panel(&lever, &currents, kJogUpwardsItem)
    {
        // The database outlives the single test, so the items that influence a jog input are put
        // back to a known state first.
        db.setLong(DataBaseIdent::own(DBI_CONNECTED_LEVER_ERROR), 0);
        db.setBool(DataBaseIdent::own(kJogUpwardsItem), false);
        db.setLong(DataBaseIdent::own(DBI_SW_FEED_DIRECTION), 0);
        // Last, because it also updates the panel, which then starts from a neutral lever and the
        // items set above.
        move(0, 0, 0);
    }

    // Axes in percent.
    void move(double x, double y, double z)
    {
        db.setFloat(DataBaseIdent(DBI_LEVER_V_X, -3, kJogUnit), x);
        db.setFloat(DataBaseIdent(DBI_LEVER_V_Y, -3, kJogUnit), y);
        db.setFloat(DataBaseIdent(DBI_LEVER_V_Z, -3, kJogUnit), z);
        // The panel sees new axis values only after update(). 50 percent arrives as 0.5, beyond
        // the 0.05 dead band but below the 0.8 for full x, while 90 percent is full x.
        panel.update();
    }

    DataBaseAccess& db;
    JogTraverseCurrent currents;
    RBLever lever;
    JogInputOpPanelLeverForwardTowardsRock panel;
};

struct Gesture {
    double x;
    double y;
    double z;
    int command;
};

} // namespace

TEST_F(JogInputTest, GesturesGiveJogCommands)
{
    // Feed alone gives 8, except that full backward, beyond -80 percent, gives 13. With rotation
    // added the direction of x makes no difference: 50 and -90 both give 4 or 7, depending on the
    // sign of y. Moving Z as well leads to the codes from 15 upwards.
    const Gesture gestures[] = {
        {0, 0, 0, 0},     {0, 50, 0, 2},     {0, -50, 0, 5},   {50, 50, 0, 4},  {-90, 50, 0, 4},
        {50, -50, 0, 7},  {-90, -50, 0, 7},  {90, 0, 0, 8},    {50, 0, 0, 8},   {-50, 0, 0, 8},
        {-90, 0, 0, 13},  {0, 50, 90, 19},   {0, 50, -90, 18}, {50, 50, 90, 15}, {50, -50, 90, 16},
        {-90, 0, 90, 17}, {0, 0, 90, 20},    {0, -50, -90, 21},
    };
    for (const Gesture& g : gestures) {
        move(g.x, g.y, g.z);
        EXPECT_EQ(g.command, panel.getJogCommand()) << g.x << " " << g.y << " " << g.z;
    }
}

TEST_F(JogInputTest, DisabledAxesAndTriggerMode)
{
    // The arguments enable feed, rotation and Z, in this order. With rotation off, the second
    // gesture is judged as if y were centred and gives the 13 of full backward alone.
    panel.setEnabled(true, false, true);
    move(0, 50, 0);
    EXPECT_EQ(0, panel.getJogCommand());
    move(-90, -50, 0);
    EXPECT_EQ(13, panel.getJogCommand());
    EXPECT_EQ(0, panel.getRotationCommand(10, 100));
    panel.setEnabled(false, true, true);
    move(90, 50, 0);
    // With feed off, the x of 90 percent counts neither in the command, which is that of rotation
    // alone, nor in the current.
    EXPECT_EQ(2, panel.getJogCommand());
    EXPECT_EQ(0, panel.getJogCurrent());
    panel.setEnabled(true, true, false);
    move(0, 0, 90);
    EXPECT_EQ(0, panel.getJogCommand());

    panel.setEnabled(true, true, true);
    panel.setTriggerMode(true);
    // Trigger mode has codes of its own, and the last two rows show its rest code: a neutral lever
    // gives 1 and not 0, and Z alone gives the same.
    const Gesture triggers[] = {{-90, 0, 0, 12}, {0, -50, 0, 6}, {0, 50, 0, 3}, {90, 0, 0, 11}, {0, 0, 90, 1},
                                {0, 0, 0, 1}};
    for (const Gesture& g : triggers) {
        move(g.x, g.y, g.z);
        EXPECT_EQ(g.command, panel.getJogCommand()) << g.x << " " << g.y << " " << g.z;
    }
}

TEST_F(JogInputTest, JogCurrentsAndTheirInversion)
{
    move(50, 0, 0);
    // 300 + (600 - 300) * 0.5 = 450; the opposite deflection gives the same size with a minus
    // sign. 4 percent lies inside the dead band, so current and direction are both 0.
    EXPECT_EQ(450, panel.getJogCurrent());
    EXPECT_EQ(10, panel.getLeverFeedDirection());
    move(-50, 0, 0);
    EXPECT_EQ(-450, panel.getJogCurrent());
    EXPECT_EQ(9, panel.getLeverFeedDirection());
    move(4, 0, 0);
    EXPECT_EQ(0, panel.getJogCurrent());
    EXPECT_EQ(0, panel.getLeverFeedDirection());

    db.setBool(DataBaseIdent::own(kJogUpwardsItem), true);
    move(50, 0, 0);
    EXPECT_EQ(450, panel.getJogCurrent()); // the upwards item alone inverts nothing
    db.setLong(DataBaseIdent::own(DBI_SW_FEED_DIRECTION), 1);
    // Inverted without another move(), so the items are evaluated when the current is asked for.
    // It takes both the upwards item and the feed direction switch.
    EXPECT_EQ(-450, panel.getJogCurrent());
    // Put back for the tests that follow, which share this database.
    db.setBool(DataBaseIdent::own(kJogUpwardsItem), false);
    db.setLong(DataBaseIdent::own(DBI_SW_FEED_DIRECTION), 0);
}

TEST_F(JogInputTest, RotationStaysOffAfterAGearChangeUntilTheLeverIsNeutral)
{
    rigc::test::RecordingEventService events;
    JogInputManagerOnlyOpPanel manager(&events, &panel, false, true, false, nullptr, nullptr, nullptr);
    // A single subscription has to cover both the start and the end of the gear change, since both
    // events must reach the manager.
    ASSERT_EQ(1u, events.subscriptions().size());
    move(0, 50, 0);
    // dispatch() and deliver() belong together here: the manager has to have received the event
    // before its panel is asked for.
    events.dispatch(rb::EvStartAutoGearChange::prototype());
    events.deliver();
    EXPECT_EQ(0, manager.getJogInputPanel().getJogCommand()); // feed and Z only
    EXPECT_TRUE(panel.isFeedEnabled());
    events.dispatch(rb::EvAutoGearChangeDone::prototype());
    events.deliver();
    // The lever is still at 50 percent rotation. Ending the gear change must not bring the command
    // back by itself, or the rotation would start without a new movement of the lever.
    EXPECT_EQ(0, manager.getJogInputPanel().getJogCommand());
    move(0, 0, 0);
    // The result is not needed, but the call is: the manager has no other chance here to notice
    // the neutral lever and to release the rotation again.
    manager.getJogInputPanel();
    move(0, 50, 0);
    EXPECT_EQ(2, manager.getJogInputPanel().getJogCommand());
    EXPECT_EQ(1, manager.getInputSource());
}

TEST_F(JogInputTest, NullCollaboratorsAreRefused)
{
    rigc::test::RecordingEventService events;
    // The panel names neither argument as optional, and the manager likewise insists on its events
    // and panel. The three trailing pointers of the manager may be null, as the rotation test
    // above shows.
    EXPECT_THROW(JogInputOpPanel(nullptr, &currents), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(JogInputOpPanel(&lever, nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(JogInputManagerOnlyOpPanel(nullptr, &panel, false, false, false, nullptr, nullptr, nullptr),
                 zel::assert::AssertNotNullFailure);
    EXPECT_THROW(JogInputManagerOnlyOpPanel(&events, nullptr, false, false, false, nullptr, nullptr, nullptr),
                 zel::assert::AssertNotNullFailure);
}

namespace {

// Hands out one fixed panel while the test chooses the source, so that a change of source can be
// tried without a change of command.
class SwitchableJogManager : public IJogInputManager {
public:
    explicit SwitchableJogManager(IJogInputPanel& panel) : m_panel(panel) {}
    IJogInputPanel& getJogInputPanel() override { return m_panel; }
    int getInputSource() override { return source; }
    int source = 1;

private:
    IJogInputPanel& m_panel;
};

// Command and source of the published jog events in their order, with other event types left out.
std::vector<std::pair<int, int>> jogChanges(const rigc::test::RecordingEventService& events)
{
    std::vector<std::pair<int, int>> changes;
    for (const auto& event : events.published()) {
        if (const auto* changed = dynamic_cast<const EvJogInputChanged*>(event.get())) {
            changes.emplace_back(changed->getJogInput(), changed->getSource());
        }
    }
    return changes;
}

} // namespace

TEST_F(JogInputTest, SenderPublishesEachChangeOfCommandOrSourceOnce)
{
    rigc::test::RecordingEventService events;
    SwitchableJogManager manager(panel);
    JogInputEventSender sender(&events, &manager, false);
    sender.update(); // command 0 from source 1: as at the start
    move(-90, 0, 0);
    sender.update();
    // Nothing moved since the last update, so this one must not add an event.
    sender.update();
    manager.source = 2;
    sender.update();
    move(0, 0, 0);
    sender.update();
    // Trace: 13 from source 1 when the lever moves, 13 again because the source became 2, then 0
    // from source 2 at neutral. The first update adds nothing, as 0 from source 1 equals the
    // starting state.
    const std::vector<std::pair<int, int>> expected = {{13, 1}, {13, 2}, {0, 2}};
    EXPECT_EQ(expected, jogChanges(events));
    // The sender has to use the publishing path; an event sent through dispatch() would show up in
    // this list instead.
    EXPECT_TRUE(events.dispatched().empty());
}
