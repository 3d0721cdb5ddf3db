// The manual drill feed control: the symbol sequence of the handler, the
// start conditions, the low-bit-force stop, the ordered-rate limits, the
// collaring decision, the jam restart actuation, the MDFC line and the
// automatic drilling as the only master.
#include "Base/items/BaseDbTable.h"
#include "DrillControl/ManualDrillFeedControlData.h"
#include "DrillControl/ManualDrillFeedControlEvents.h"
#include "DrillControl/ManualDrillFeedControlHandler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "DrillTest/TestContexts.h"
#include "DrillControlTest/DrillFakes.h"
#include "DrillControlTest/ManualFeedControlTestItems.h"
#include "FeedControlRecorders.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"

using namespace rb::drillControl;
using namespace rb::drillControl::drillFeedControl;

namespace {

// Records the starts, stops and memory calls as text ("bit force 45 55").
class MdfcRegulation : public drilltest::IdleFeedControl {
public:
    void execute() override { ++executes; }
    void startBitForceControl(double p, double f) override { start("bit force", p, f); }
    void restartBitForceControl(double p, double f) override { start("bit force restart", p, f); }
    void startCollaringControl(double p, double f) override { start("collaring", p, f); }
    void enterCollaring(double p) override { calls.push_back("enter collaring " + std::to_string(int(p))); }
    void restartCollaringControl() override { start("collaring restart", 0, 0); }
    void storeCollaringActuations() override { calls.push_back("store collaring"); }
    // Stops are recorded even when nothing is running, so an unexpected stop shows up in the list
    // too.
    void stop() override
    {
        active = false;
        calls.push_back("stop");
    }
    void setOrderedPenetrationRate(double rate) override { orderedRate = rate; }
    void setFlowFollowOffset(double percent) override { flowFollowOffset = percent; }
    void setUseFlowDecreaseAtStart(bool on) override { flowDecreaseAtStart = on; }
    void clearStoredActuations() override { calls.push_back("clear"); }

    // Common to the start and restart calls, which differ only in the text. The actuations are cut
    // to whole numbers, not rounded, so 40.9 would read 40. Entering and storing collaring do not
    // come through here and leave the active flag as it is.
    void start(const std::string& what, double p, double f)
    {
        active = true;
        calls.push_back(what + " " + std::to_string(int(p)) + " " + std::to_string(int(f)));
    }
    std::vector<std::string> calls;
    // The negative start values cannot be mistaken for a rate or an offset handed over by the code
    // under test.
    double orderedRate = -1.0;
    double flowFollowOffset = -1.0;
    bool flowDecreaseAtStart = false;
    int executes = 0;
};

// Its fixed pressure 45 and flow 55 are what a normal start takes over, which is why the tests
// look for "bit force 45 55".
class MdfcLever : public IRBThrustLeverFSM {
public:
    void setForce(double) override {}
    void reload() override {}
    bool isSecondFunctionActive() override { return false; }
    void setPressure(double) override {}
    void setFlow(double) override {}
    double getPressure() const override { return 45.0; }
    double getFlow() const override { return 55.0; }
    void cycle(bool, bool, bool) override {}
    void enable() override {}
    void disable() override {}
};

// Posted commands are only appended, and taking one removes nothing, so the list is the full
// history and a command sent twice can be seen.
class MdfcBroker : public IDrillCommandBroker {
public:
    int peekCommand() override { return commands.empty() ? 0 : commands.front(); }
    int takeCommand() override { return 0; }
    void postCommand(int command) override { commands.push_back(command); }
    bool hasCommand() override { return !commands.empty(); }
    std::vector<int> commands;
};

// The handler and its data are the real ones, surrounded by recorders and fakes. Tests write
// server points and publish events, run cycles with data.execute(), and then check the handler's
// state, the symbol and the recorded calls.
class ManualDrillFeedControlTest : public ::testing::Test {
protected:
    // The fakes, with the option fitted and the penetration rate control
    // allowed.
    ManualDrillFeedControlData::Inputs dataInputs()
    {
        ManualDrillFeedControlData::Inputs in;
        in.drillFeedControl = &regulation;
        in.handler = &handler;
        in.thrustLever = &lever;
        in.bitForceParam = &wob;
        in.drillInput = &input;
        in.penetrationRateCalculation = &rate;
        in.eventService = context->getEventService();
        in.eventReport = &events;
        in.drillCommandBroker = &broker;
        in.drillFeedControlOption = true;
        in.penetrationRateControlAllowed = true;
        in.developerLog = &devLog;
        return in;
    }
    ManualDrillFeedControlTest()
        : context(rb::test::TestContexts::make("MdfcCxt")),
          feedItems(server),
          data(dataInputs(), feedItems.items)
    {
        // Starting needs a bit force above 100, while a running control is stopped when the force
        // is not above 80.
        wob.startRotationControlWob = 100.0;
        wob.onRotationControlWob = 80.0;
        input.pressure1 = 1.0;
        input.pressure2 = 2.0;
        // The context takes the handler's registration (and its removal).
        context->start();
        // The context must be running before the handler is built, as the handler's registration
        // goes through it.
        rb::test::TestContexts::settle(*context);
        handler.build(&data);
        // The maximum is written before the ordered rate because an order above the maximum is cut
        // down to it.
        pair(DBI_DRI_PRC_USER_MAX_PEN_RATE_MHOUR, 10.0f);
        pair(DBI_DRI_PRC_ORDERED_PEN_RATE, 2.0f);
        pair(DBI_DRI_DFC_START_DRILL_COLLARING_SPEED, 0.5f);
        pair(DBI_DRI_DFC_START_DRILL_COLLARING_PRESS_ACT, 40.0f);
        pair(DBI_DRI_DFC_START_DRILL_COLLARING_FLOW_ACT, 35.0f);
        pair(DBI_DRI_DFC_ANTIJAM_RESTART_PERC_OF_NORMAL_DRILL, 0.8f);
        // Setting and clearing the item plays a whole parameter load. Its end hands the settings
        // above to the regulation and clears the memories, and those calls are then wiped so that
        // each test starts with an empty record.
        server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(true);
        server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(false);
        regulation.calls.clear();
    }

    // Element 0 holds the value for normal drilling and element 1 the one for reaming.
    rb::test::InMemoryDatapointServer::FloatVector& vector(std::int32_t id) { return server.floatVector(id, 2); }
    // Writes both modes alike, so a test that does not care about reaming gets the same value
    // either way.
    void pair(std::int32_t id, float value)
    {
        vector(id).at(0).set(value);
        vector(id).at(1).set(value);
    }
    // Hands the event straight to the data's handler, past the event service, so the reaction is
    // complete on return. The prototype is used, so this suits events whose type alone matters.
    template <class Ev>
    void publish()
    {
        data.eventHandler().handle(*Ev::prototype());
    }
    long symbol() { return server.longPoint(DBI_DRI_DFC_SYMBOL_STATUS).get(); }
    bool in(ManualDrillFeedControlHandler::StateIndex index) const { return handler.isInState(handler.state(index)); }
    void enableAndTouchRock()
    {
        // The whole record is compared, so this must be called while no calls are recorded and the
        // switch is still off. It leaves the record empty and the handler pending with rock
        // contact.
        server.boolPoint(DBI_DRI_DRILL_FEED_CONTROL_ON).set(true);
        EXPECT_EQ(std::vector<std::string>{"clear"}, regulation.calls); // the switch clears the memories
        regulation.calls.clear();
        publish<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>();
    }

    // The order of these members matters. The data is built last because its inputs take the
    // context's event service and the addresses of the others, and it is therefore also destroyed
    // first, while everything it points to still exists.
    rb::test::InMemoryDatapointServer server;
    std::unique_ptr<zel::activecxt::ActiveContext> context;
    MdfcRegulation regulation;
    ManualDrillFeedControlHandler handler;
    MdfcLever lever;
    drilltest::FakeBitForceParam wob;
    drilltest::FakeDrillInput input;
    drilltest::FakePenetrationRate rate{1.25};
    rb::test::RecordingEventReport events;
    MdfcBroker broker;
    feedcontroltest::DeveloperLogRecorder devLog;
    drilltest::ManualFeedControlTestItems feedItems;
    ManualDrillFeedControlData data;
};

} // namespace

// The symbol is 5 when disabled, 0 when pending, 1 with bit force control active, 2 with
// penetration rate control active and 3 on an error.
TEST_F(ManualDrillFeedControlTest, SymbolFollowsTheCourseOfManualDrilling)
{
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDisabled));
    EXPECT_EQ(5, symbol());
    enableAndTouchRock();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCPending));
    EXPECT_EQ(0, symbol());
    EXPECT_TRUE(data.isLockedDrillTowardsRock());

    input.setForce(90.0); // not above the start bit force 100
    data.execute();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCPending));
    // The state changes in the execute cycle and not when the force is set, so each new force
    // needs a cycle before the check.
    input.setForce(120.0);
    data.execute();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCActiveDrilling));
    EXPECT_EQ(std::vector<std::string>{"bit force 45 55"}, regulation.calls);
    publish<EvDFCBitforceActive>();
    EXPECT_EQ(1, symbol());
    publish<EvDFCPenetrationRateActive>();
    EXPECT_EQ(2, symbol());

    publish<rb::drillfsm::EvBitForceControlError>();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kError));
    EXPECT_EQ(3, symbol());
    EXPECT_EQ("stop", regulation.calls.back());
    publish<rb::drillfsm::EvBitForceControlError>(); // dropped outside active drilling
    // New contact with the rock is enough to leave the error state for pending; the switch need
    // not be turned off and on.
    publish<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCPending));
    EXPECT_EQ(0, symbol());
    EXPECT_TRUE(data.isLockedDrillTowardsRock());

    publish<rb::drillfsm::EvLockedDrillFeedOff>();
    EXPECT_FALSE(data.isLockedDrillTowardsRock());
    server.boolPoint(DBI_DRI_DRILL_FEED_CONTROL_ON).set(false);
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDisabled));
    EXPECT_EQ(5, symbol());
}

TEST_F(ManualDrillFeedControlTest, StartWaitsForRockContactWithoutNetForceReset)
{
    server.boolPoint(DBI_DRI_DRILL_FEED_CONTROL_ON).set(true);
    // The force is above the start limit of 100 throughout, so the missing rock contact and then
    // the net force reset are each the one thing holding the start back.
    input.setForce(120.0);
    data.execute(); // no rock contact
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCPending));
    publish<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>();
    publish<rb::drillfsm::EvNetForceResetStart>();
    data.execute();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCPending));
    publish<rb::drillfsm::EvNetForceResetDone>();
    data.execute();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCActiveDrilling));
}

TEST_F(ManualDrillFeedControlTest, LowBitForceStopsTheFeedOncePerStay)
{
    enableAndTouchRock();
    input.setForce(120.0);
    data.execute();
    // The first cycle below the limit posts the stop command and the report. The next two, still
    // in the same active state, must add neither.
    input.setForce(70.0); // not above the minimum 80
    data.execute();
    data.execute();
    data.execute();
    EXPECT_EQ(std::vector<int>{2}, broker.commands);
    EXPECT_EQ(std::vector<rb::test::RecordingEventReport::Report>{rb::test::RecordingEventReport::eventReport(505)},
              events.reports());
    // The feed going off ends the active state and with it the once-only guard, so the next start
    // can post its own stop.
    publish<rb::drillfsm::EvLockedDrillFeedOff>();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCPending));
    publish<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>();
    input.setForce(120.0);
    data.execute();
    input.setForce(70.0);
    data.execute(); // a new stay: reported again
    EXPECT_EQ((std::vector<int>{2, 2}), broker.commands);
}

TEST_F(ManualDrillFeedControlTest, LengthSensorErrorCommandsOneStopFeed)
{
    enableAndTouchRock();
    input.setForce(120.0);
    data.execute();
    publish<EvDrillLengthSensorError>();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kErrorLengthSensor));
    EXPECT_EQ(3, symbol());
    EXPECT_EQ(std::vector<int>{2}, broker.commands);
    // The regulation is stopped before its memories are cleared, and the list compares that order
    // as well.
    const std::vector<std::string> calls = {"bit force 45 55", "stop", "clear"};
    EXPECT_EQ(calls, regulation.calls);
    server.boolPoint(DBI_DRI_DRILL_FEED_CONTROL_ON).set(false);
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDisabled));
    EXPECT_EQ(5, symbol());
}

TEST_F(ManualDrillFeedControlTest, OrderedRateKeptUnderTheMaximum)
{
    auto& ordered = vector(DBI_DRI_PRC_ORDERED_PEN_RATE);
    // The limited value is written back to the item as well as handed to the regulation, so the
    // display side and the control agree on 10.
    ordered.at(0).set(12.0f);
    EXPECT_FLOAT_EQ(10.0f, ordered.at(0).get());
    EXPECT_DOUBLE_EQ(10.0, regulation.orderedRate);
    ordered.at(0).set(8.0f);
    EXPECT_DOUBLE_EQ(8.0, regulation.orderedRate);
    // Lowering the maximum must also pull down an order already given: 8 is above 5, so both the
    // item and the regulation go to 5.
    vector(DBI_DRI_PRC_USER_MAX_PEN_RATE_MHOUR).at(0).set(5.0f);
    EXPECT_FLOAT_EQ(5.0f, ordered.at(0).get());
    EXPECT_DOUBLE_EQ(5.0, regulation.orderedRate);
}

// The reaming switch and the end of a parameter loading each give the drill
// feed control the present mode's order, follow offset and fast flow
// decrease, and clear its memories; while loading the switch gives nothing.
TEST_F(ManualDrillFeedControlTest, ModeSwitchAndLoadingHandOverThePresentModesSettings)
{
    // These go to the reaming elements except for the first offset. In normal drilling the
    // regulation must therefore still have 2.0, 4.0 and no fast decrease before the switch.
    vector(DBI_DRI_PRC_ORDERED_PEN_RATE).at(1).set(3.0f);
    vector(DBI_DRI_DFC_FLOW_FOLLOW_FORCE_OFFSET_PERCENT).at(0).set(4.0f);
    vector(DBI_DRI_DFC_FLOW_FOLLOW_FORCE_OFFSET_PERCENT).at(1).set(6.0f);
    feedItems.fastDecrease.at(1).set(true);
    EXPECT_DOUBLE_EQ(2.0, regulation.orderedRate);
    EXPECT_DOUBLE_EQ(4.0, regulation.flowFollowOffset);
    EXPECT_FALSE(regulation.flowDecreaseAtStart);
    regulation.calls.clear();

    server.longPoint(DBI_DRI_REAMING_ON).set(1);
    EXPECT_DOUBLE_EQ(3.0, regulation.orderedRate);
    EXPECT_DOUBLE_EQ(6.0, regulation.flowFollowOffset);
    EXPECT_TRUE(regulation.flowDecreaseAtStart);
    EXPECT_EQ(std::vector<std::string>{"clear"}, regulation.calls);

    regulation.calls.clear();
    server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(true);
    // The mode changes during the load, so the regulation keeps the reaming order 3.0. Only the
    // end of the load hands over the normal values, chosen by the mode at that moment.
    server.longPoint(DBI_DRI_REAMING_ON).set(0);
    EXPECT_DOUBLE_EQ(3.0, regulation.orderedRate);
    EXPECT_TRUE(regulation.calls.empty());
    server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(false);
    EXPECT_DOUBLE_EQ(2.0, regulation.orderedRate);
    EXPECT_DOUBLE_EQ(4.0, regulation.flowFollowOffset);
    EXPECT_FALSE(regulation.flowDecreaseAtStart);
    EXPECT_EQ(std::vector<std::string>{"clear"}, regulation.calls);
}

TEST_F(ManualDrillFeedControlTest, CollaringFollowsTheOrderedRate)
{
    auto& ordered = vector(DBI_DRI_PRC_ORDERED_PEN_RATE);
    // An order under the collaring rate turns collaring on, 0.2 against 0.5, and suppresses the
    // bit force parameter for as long as it lasts.
    ordered.at(0).set(0.2f); // below the collaring rate 0.5
    EXPECT_TRUE(data.isCollaringActive());
    EXPECT_TRUE(wob.suppressed);

    // Collaring starts without waiting for the force and is never stopped
    // for a low bit force.
    enableAndTouchRock();
    data.execute();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCActiveDrilling));
    data.execute();
    EXPECT_TRUE(broker.commands.empty());

    regulation.calls.clear();
    // The order rises above 0.5 during active drilling. The memories are cleared first and the
    // collaring actuations stored after that; in the opposite order the clearing would come after
    // the storing.
    ordered.at(0).set(3.0f);
    EXPECT_FALSE(data.isCollaringActive());
    EXPECT_FALSE(wob.suppressed);
    EXPECT_EQ((std::vector<std::string>{"clear", "store collaring"}), regulation.calls);
    // Going back under the collaring rate enters collaring in the running control, with the
    // pressure actuation 40 from the parameter and not the lever's 45.
    ordered.at(0).set(0.2f);
    EXPECT_EQ("enter collaring 40", regulation.calls.back());
}

TEST_F(ManualDrillFeedControlTest, JamRestartStartsFromTheMeanActuation)
{
    regulation.pressure = 50.0;
    // Reading the actuation is what feeds the mean, so the repeated calls fill it with 50 before
    // the jam is reported.
    for (int i = 0; i < 100; ++i) {
        data.getPressureActuation();
    }
    publish<rb::drillfsm::EvDrillJamFeedStoppedEnter>();
    enableAndTouchRock();
    input.setForce(120.0);
    data.execute();
    EXPECT_EQ("bit force 40 40", regulation.calls.back()); // 50 x 0.8
    // The reduced start applies once. After the feed has been off, the next start uses the lever's
    // 45 and 55 again.
    publish<rb::drillfsm::EvLockedDrillFeedOff>();
    publish<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>();
    data.execute();
    EXPECT_EQ("bit force 45 55", regulation.calls.back());
}

TEST_F(ManualDrillFeedControlTest, DeveloperLineEveryFourthIdleCycle)
{
    server.boolPoint(DBI_DRI_BFC_DEV_LOG_ON).set(true);
    // Eight idle cycles give two lines, one per four. The 45.00 and 55.00 in them are the lever's
    // actuations, and the closing 1.25 is the fake penetration rate.
    for (int i = 0; i < 8; ++i) {
        data.execute();
    }
    ASSERT_EQ(2u, devLog.lines.size());
    EXPECT_EQ("MDFC:\t0\t45.00\t55.00\t0.00\t2.00\t1.00\t1.25", devLog.lines[0]);
    // With the regulation active the next eight cycles add no line, though all 16 cycles still
    // execute it.
    regulation.active = true;
    for (int i = 0; i < 8; ++i) {
        data.execute();
    }
    EXPECT_EQ(2u, devLog.lines.size());
    EXPECT_EQ(16, regulation.executes);
}

TEST_F(ManualDrillFeedControlTest, NoStartOrStopWhileAutomaticDrillingRuns)
{
    enableAndTouchRock();
    publish<rb::autoDrilling::EvAutoDrillingStarted>();
    input.setForce(120.0);
    // The handler still goes to active drilling, but no start reaches the regulation, and the feed
    // going off sends no stop either. The cycle itself is passed on, which is the single execute
    // counted.
    data.execute();
    EXPECT_TRUE(in(ManualDrillFeedControlHandler::kDFCActiveDrilling));
    publish<rb::drillfsm::EvLockedDrillFeedOff>();
    EXPECT_TRUE(regulation.calls.empty());
    EXPECT_EQ(1, regulation.executes);
    // Once automatic drilling has stopped, a new rock contact and a cycle with the force still at
    // 120 start the control in the normal way.
    publish<rb::autoDrilling::EvAutoDrillingStopped>();
    publish<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>();
    data.execute();
    EXPECT_EQ(std::vector<std::string>{"bit force 45 55"}, regulation.calls);
}
