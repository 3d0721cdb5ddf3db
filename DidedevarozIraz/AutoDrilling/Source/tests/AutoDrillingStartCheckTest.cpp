/*
 * Checks which conditions let a start request through SCheckStartConditions and what a refusal
 * leaves behind. A table of cases each spoils a bench that could otherwise start, and one test
 * runs them all through the same request and the same expectations. The remaining tests cover an
 * error remembered from before the request, the bailing check that reaming leaves out, and events
 * or quits that arrive in a state with no use for them. A start is requested from SIdle, so the
 * benches need a cycle after build first.
 */
#include <functional>

#include "AutoDrillingRig.h"
#include "RBInterface/RigEventIds.h"

namespace {

using drilltest::DrillBench;

struct RefusalCase {
    const char* name;
    std::function<void(DrillBench&)> spoil;
    // The reason reported, 0 for none.
    std::int32_t reason;
};

// The limit cases use equal values where the check wants a strict order: a normal target net force
// of 20 equals the reduced one of 20 and is refused. Some rows change reaming values although
// reaming is not switched on, so both sets are checked whichever is in use. Reason 0 stands for a
// refusal that reports nothing but still fails the start.
const RefusalCase kRefusals[] = {
    {"thrust and rotation pumps off",
     [](DrillBench& b) {
         // With both pumps off the thrust pump's reason is the one reported, so it goes before the
         // rotation pump's.
         b.motors.feed = false;
         b.motors.rotation = false;
     },
     EV_THRUST_PUMP_NOT_ON_WARNING},
    {"rotation pump off", [](DrillBench& b) { b.motors.rotation = false; }, EV_ROTATION_PUMP_NOT_ON_WARNING},
    {"lube motor not ok", [](DrillBench& b) { b.motors.lube = false; }, EV_EMOTOR_LUBEMOTOR_ERROR},
    {"no gear", [](DrillBench& b) { b.gearbox.ratio = 0.0; }, EV_NO_GEAR_ERROR},
    {"bailing not ok while piloting", [](DrillBench& b) { b.bailing.ok = false; }, 0},
    {"length sensor not ok", [](DrillBench& b) { b.crosshead.ok = false; }, 0},
    {"outside error", [](DrillBench& b) { b.raise(rb::drillfsm::EvJamShutDownEnter::prototype()); }, 0},
    {"jam shown", [](DrillBench& b) { b.setBool(DBI_GUI_ANTI_JAM_ON, true); }, EV_AUTO_DRILL_JAM_BEFORE_ROCK_CONTACT},
    {"normal penetration rate not above collaring",
     [](DrillBench& b) { b.setFloat(DBI_AUTO_DRILL_NORMAL_TARGET_PENRATE_REAMING, 1.0F); }, EV_ILLEGAL_INPUT_WARNING},
    {"reduced target net force not below normal",
     [](DrillBench& b) { b.setLong(DBI_AUTO_DRILL_NORMAL_TARGET_NETFORCE_PILOTING, 20); }, EV_ILLEGAL_INPUT_WARNING},
    {"reduced target net force not below its max",
     [](DrillBench& b) { b.setLong(DBI_AUTO_DRILLING_REDUCED_MAX_NETFORCE_REAMING, 20); }, EV_ILLEGAL_INPUT_WARNING},
    {"normal target net force not below its max",
     [](DrillBench& b) { b.setLong(DBI_AUTO_DRILL_NORMAL_MAX_NETFORCE_PILOTING, 40); }, EV_ILLEGAL_INPUT_WARNING},
    {"work rpm not above start rpm",
     [](DrillBench& b) { b.setFloat(DBI_DRI_REAMING_START_RPM, 20.0F); }, EV_ILLEGAL_INPUT_WARNING},
};

// A refused start reports its reason only, answers the trigger as failed
// (without the sequence's failed report) and ends in SIdle again, the
// anti-jam setting untouched.
TEST(AutoDrillingStartCheck, ARefusedStartReportsItsReasonAndFreesTheTrigger)
{
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        DrillBench b;
        b.build();
        b.cycle();
        c.spoil(b);
        b.entered();
        b.requestStart();
        EXPECT_EQ("SIdle", b.state());
        // A refusal leaves SAutoActivated altogether. The permission still holds, so the machine
        // activates again at once and is back in SIdle, ready for another request.
        EXPECT_EQ((std::vector<std::string>{"SIdle", "SCheckStartConditions", "SAutoInactivated", "SAutoActivated",
                                            "SIdle"}),
                  b.entered());
        std::vector<std::int32_t> reasons;
        if (c.reason != 0) {
            reasons.push_back(c.reason);
        }
        // reported() leaves out EV_AUTO_ON, which the trigger reports as off at the end, so a case
        // without a reason expects an empty list.
        EXPECT_EQ(reasons, b.reported());
        EXPECT_FALSE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
        EXPECT_EQ(1, b.events.publishedOf<rb::EvAutoDrillingFailed>());
        EXPECT_EQ(0, b.events.publishedOf<rb::autoDrilling::EvAutoDrillingStarted>());
        EXPECT_TRUE(b.broker.posted.empty());
        EXPECT_FALSE(b.trigger->isSequenceStarted());
        EXPECT_FALSE(b.boolItem(DBI_TRIG_AUTO_DRILLING_SEQUENCE));
        EXPECT_EQ(rb::test::RecordingEventReport::stateReport(EV_AUTO_ON, false), b.report.reports().back());
    }
}

TEST(AutoDrillingStartCheck, AnOutsideErrorStopsTheNextStartOnly)
{
    DrillBench b;
    b.build();
    b.cycle();
    // The error arrives in SIdle and is remembered. The first start is refused for it and uses it
    // up, so the second one passes.
    b.raise(rb::EvDrillStingCatchRopeDrillStop::prototype());
    b.requestStart();
    EXPECT_EQ("SIdle", b.state());
    b.requestStart();
    EXPECT_EQ("SStartRotation", b.state());
}

TEST(AutoDrillingStartCheck, WhileReamingTheBailingIsNotAsked)
{
    DrillBench b;
    b.build();
    b.setLong(DBI_DRI_REAMING_ON, 1);
    // While piloting this would refuse the start.
    b.bailing.ok = false;
    b.startSequence();
    EXPECT_EQ(0, b.bailing.asked);
}

TEST(AutoDrillingStartCheck, AStartOutsideIdleAndDroppedEventsChangeNothing)
{
    DrillBench b;
    b.build();
    b.startSequence();
    b.entered();
    for (const auto& event : std::vector<boost::intrusive_ptr<zel::events::Event>>{
             rb::EvStartAutoDrilling::prototype(), rb::drillfsm::EvDrillStopPosReached::prototype(),
             rb::autoDrilling::EvBitWornOut::prototype(), rb::drillfsm::EvNetForceResetDone::prototype()}) {
        b.raise(event);
    }
    b.manager->fsmData().dispatch(rb::autoDrilling::EvExecute2::prototype());
    b.manager->fsmData().dispatch(rb::autoDrilling::EvAutoMode::prototype());
    b.deliver();
    EXPECT_TRUE(b.entered().empty());
    EXPECT_EQ("SStartRotation", b.state());
    // The trigger publishes one start per request.
    b.requestStart();
    // The one event counted comes from startSequence; neither the start raised above nor this
    // second request adds to it.
    EXPECT_EQ(1, b.events.publishedOf<rb::EvStartAutoDrilling>());
}

TEST(AutoDrillingStartCheck, AQuitWhileIdleIsDroppedAndLeavesBothItemsCleared)
{
    DrillBench b;
    b.build();
    b.cycle();
    b.entered();
    b.requestQuit();
    EXPECT_EQ((std::vector<std::string>{"SIdle"}), b.entered());
    EXPECT_FALSE(b.boolItem(DBI_TRIG_QUIT_AUTO_SEQUENCE));
    EXPECT_FALSE(b.boolItem(DBI_TRIG_AUTO_DRILLING_SEQUENCE));
}

} // namespace
