/*
 * Tests the machine itself on recording states: construction, taking over the states, the steps of
 * a cycle, state changes and the handing on of outside inputs. A test usually calls build(), names
 * the inputs a state should keep, triggers the machine and compares the shared record, the logger
 * or the failed checks. Recording states above the current one are used to show that inputs travel
 * up the active chain. The last tests look at feed, rotation and traverse, where the fake thrust,
 * diagnostics, limits and reports show the effect.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Alloc/AllocationMails.h"
#include "Alloc/RigCommonAllocationMail.h"
#include "Base/items/BaseDbTable.h"
#include "MachineFixture.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace machinetest {
namespace {

using Lines = std::vector<std::string>;

// Uses the drill actions' fixture as a local object because MachineFixture would already construct
// a complete machine. Each round leaves out exactly one reference, so the name in the failure must
// be that one's.
TEST(ManAutDrillFSMConstruction, EachMissingReferenceThrowsNamingIt)
{
    drillactionstest::DrillActionsFixture f;
    toolstest::TraceRecorder logger;
    DrillDataSupplier supplier;
    drilltest::FakeRotationDirection direction;
    struct Case {
        int missing;
        const char* name;
    };
    const Case cases[] = {{0, "ManAutDrillFSM::m_pDrillDataSupplier"},
                          {1, "RBDrillActions::m_pDiagnostics"},
                          {2, "ManAutDrillFSM::m_pDebugLogger"},
                          {3, "ManAutDrillFSM::m_pRotationDirection"}};
    for (const Case& c : cases) {
        ManAutDrillFSM::MachineParts machine;
        machine.drillDataSupplier = c.missing == 0 ? nullptr : &supplier;
        machine.debugLogger = c.missing == 2 ? nullptr : &logger;
        machine.rotationDirection = c.missing == 3 ? nullptr : &direction;
        // A copy, so that taking out the diagnostics in one round does not carry over to the next.
        RBDrillActions::Collaborators parts = f.collaborators;
        parts.diagnostics = c.missing == 1 ? nullptr : parts.diagnostics;
        try {
            ManAutDrillFSM fsm(parts, ManAutDrillFSM::Options(), machine);
            // Reached only if the constructor did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.name;
        } catch (const zel::assert::AssertNotNullFailure& failure) {
            // The drill actions check the diagnostics they share with the machine.
            const std::string text = failure.what();
            EXPECT_NE(std::string::npos, text.find(c.name)) << text;
        }
    }
}

// The machine is constructed but has no states yet, so each test decides what to change before it
// calls build().
class ManAutDrillFSMTest : public ::testing::Test, public MachineFixture {
};

TEST_F(ManAutDrillFSMTest, SetStatesEntersRootThenPumpOffAndInitialisesTheDataSupplier)
{
    EXPECT_EQ(nullptr, fsm->getCurrentState());
    EXPECT_FALSE(supplier.isInitialised());
    build();
    EXPECT_EQ((Lines{"DRootState enter", "DMainStatePumpOff enter"}), logger.lines);
    EXPECT_EQ("DMainStatePumpOff", current());
    EXPECT_TRUE(supplier.isInitialised());
    // The recorder has been listening since before the machine was constructed, so this covers
    // construction as well as setup.
    EXPECT_TRUE(failedChecks.texts.empty());
}

TEST_F(ManAutDrillFSMTest, AMissingStateIsRefusedAndLeavesTheMachineWithoutStates)
{
    // Emptied before build(), so setStates() meets the gap: it reports one failed check and enters
    // nothing.
    states.ssJogTraverse = nullptr;
    build();
    EXPECT_EQ(nullptr, fsm->getCurrentState());
    EXPECT_EQ(1u, failedChecks.texts.size());
    fsm->cycle(); // without states: a failed check, no crash
    // One from the refused table and one from the cycle without states.
    EXPECT_EQ(2u, failedChecks.texts.size());
}

TEST_F(ManAutDrillFSMTest, AStateRememberingAForeignStateIsCaughtInSetup)
{
    // The idle state named as the retry state's sub-state, although it is
    // its sibling's child.
    state("DStateDrillAntiJamRetry").place(&state("DSuperiorStateDrillActive"), &state("DStateDrillIdlePumpOn"));
    // Placing comes before this call because the states are linked during setup, and that is where
    // the foreign sub-state is noticed.
    build();
    ASSERT_EQ(1u, failedChecks.texts.size());
    EXPECT_NE(std::string::npos, failedChecks.texts[0].find("DrillingState.cpp"));
    // The refused state is not kept: the retry state is left without an active sub-state.
    EXPECT_EQ(nullptr, state("DStateDrillAntiJamRetry").getActiveChild());
    // Nor may a state choose one on entry.
    EXPECT_FALSE(state("DStateDrillAntiJamRetry").choose(&state("DStateDrillIdlePumpOn")));
    // The state's own child is accepted, so the refusal above is about the parent and not about
    // choosing as such.
    EXPECT_TRUE(state("DStateDrillAntiJamRetry").choose(&state("DSSAntiJamRetryBackOff")));
}

TEST_F(ManAutDrillFSMTest, AChangeInTheCommandStepIsSeenByTheLaterStepsOfTheSameCycle)
{
    build();
    state("DMainStatePumpOff").handled = {"command"};
    // Changes state from inside the command step. The record below shows that the two later steps
    // already go to pump on, so the machine asks for the current state anew at each step.
    state("DMainStatePumpOff").commandAction = [this] { go("DMainStatePumpOn"); };
    state("DMainStatePumpOn").handled = {"subStateCommand", "cycle"};
    fsm->cycle();
    EXPECT_EQ((Lines{"DMainStatePumpOff command", "DMainStatePumpOn subStateCommand", "DMainStatePumpOn cycle"}),
              record);
    EXPECT_EQ("DMainStatePumpOn", current());
}

TEST_F(ManAutDrillFSMTest, SelfChangeLeavesAndEntersAndContinuesIntoTheRememberedSubState)
{
    build();
    go("DSSDrillForwardFeed");
    logger.lines.clear();
    // The target is the parent of the current state. Both are left from the inside out, the target
    // is entered again, and it goes on into DSSDrillForwardFeed, which it remembers. States above
    // the target are neither left nor entered.
    go("DStateDrillLockedDrill");
    EXPECT_EQ((Lines{"DSSDrillForwardFeed exit", "DStateDrillLockedDrill exit", "DStateDrillLockedDrill enter",
                     "DSSDrillForwardFeed enter"}),
              logger.lines);
    logger.lines.clear();
    // A change to the current innermost state leaves and enters just that state; its parent stays
    // active and logs nothing.
    go("DSSDrillForwardFeed");
    EXPECT_EQ((Lines{"DSSDrillForwardFeed exit", "DSSDrillForwardFeed enter"}), logger.lines);
}

TEST_F(ManAutDrillFSMTest, AllocationItemValues)
{
    build();
    // The current state is pump off, which keeps none of these, so an entry here shows that the
    // input went up to the root.
    state("DRootState").handled = {"allocated", "deallocated", "forcedOutput"};
    struct Case {
        std::int32_t value;
        Lines record;
        Lines failed;
    };
    const std::string path = "ManAutDrillFSM"; // the bare name of the source path
    // Values 0 and 2 are passed on as allocated and -2 as deallocated, while 3 and -1 reach no
    // state and give one failed check. The expected texts pin the place of that check in the
    // machine's source, so moving it there means changing them here.
    const Case cases[] = {{0, {"DRootState allocated"}, {}},
                          {2, {"DRootState allocated"}, {}},
                          {-2, {"DRootState deallocated"}, {}},
                          {3, {}, {path + ":452"}},
                          {-1, {}, {path + ":452"}}};
    for (const Case& c : cases) {
        record.clear();
        failedChecks.texts.clear();
        fsm->onItemChanged(rotationtest::longOrder(BaseDbTable::DBI_ALLOC_BY_OP_NO, c.value));
        EXPECT_EQ(c.record, record) << c.value;
        EXPECT_EQ(c.failed, failedChecks.texts) << c.value;
    }
    record.clear();
    fsm->onItemChanged(rotationtest::boolOrder(DBI_DRI_FORCED_OUTPUT, false));
    // The forced output item is passed on only when it turns true; false is dropped without a
    // failed check.
    EXPECT_TRUE(record.empty());
    fsm->onItemChanged(rotationtest::boolOrder(DBI_DRI_FORCED_OUTPUT, true));
    EXPECT_EQ((Lines{"DRootState forcedOutput"}), record);
}

TEST_F(ManAutDrillFSMTest, AllocationMailsAndDrillOrders)
{
    build();
    state("DMainStatePumpOff").handled = {"allocated", "deallocated", "drillOrder"};
    const std::string path = "ManAutDrillFSM"; // the bare name of the source path
    struct MailCase {
        std::int16_t id;
        bool allocated;
        Lines record;
        Lines failed;
    };
    // Id -16002 is passed on, with the allocated flag choosing the input. Id -16001 is ignored
    // silently, and -16000 reaches no state and gives a failed check.
    const MailCase mails[] = {{-16002, true, {"DMainStatePumpOff allocated"}, {}},
                              {-16002, false, {"DMainStatePumpOff deallocated"}, {}},
                              {-16001, true, {}, {}},
                              {-16000, true, {}, {path + ":494"}}};
    for (const MailCase& c : mails) {
        record.clear();
        failedChecks.texts.clear();
        RigCommonAllocationMail mail;
        mail.setAllocationId(c.id);
        mail.setAllocated(c.allocated);
        fsm->onAllocationMail(mail);
        EXPECT_EQ(c.record, record) << c.id;
        EXPECT_EQ(c.failed, failedChecks.texts) << c.id;
    }
    struct OrderCase {
        std::int16_t type;
        Lines record;
        Lines failed;
    };
    // Only type -16001 reaches the state and -16003 is dropped silently. The other three each fail
    // a check of their own, which is why their expected places differ.
    const OrderCase orders[] = {{-16001, {"DMainStatePumpOff drillOrder"}, {}},
                                {-16003, {}, {}},
                                {-16004, {}, {path + ":506"}},
                                {-16005, {}, {path + ":509"}},
                                {7, {}, {path + ":517"}}};
    for (const OrderCase& c : orders) {
        record.clear();
        failedChecks.texts.clear();
        DrillOrder order;
        order.setType(c.type);
        fsm->onDrillOrder(order);
        EXPECT_EQ(c.record, record) << c.type;
        EXPECT_EQ(c.failed, failedChecks.texts) << c.type;
        // Whether passed on, dropped or refused, no order moves the machine by itself; a change
        // would have to come from the state.
        EXPECT_EQ("DMainStatePumpOff", current());
    }
}

TEST_F(ManAutDrillFSMTest, FeedIsStoppedEveryCycleWhileTheHydraulicDriveIsNotWorking)
{
    build();
    go("DSSDrillForwardFeedAndRota");
    actions->setFeedActive(true);
    // Set once, before the loop. The first cycle already clears it, so the stops seen in the later
    // rounds show that stopping does not depend on the feed still being marked active.
    fsm->setFeedActive(true);
    fsm->setAutoRotationOn(true);
    diagnostics.set("isHydDriveWorking", false);
    for (int i = 0; i < 3; ++i) {
        // Each round needs a stop of its own; one left from the round before must not count.
        thrust.calls.clear();
        fsm->cycle();
        EXPECT_NE(thrust.calls.end(), std::find(thrust.calls.begin(), thrust.calls.end(), "stop")) << i;
        EXPECT_FALSE(fsm->isFeedActive());
        EXPECT_FALSE(fsm->isAutoRotationOn());
        // Feed and rotation are switched off, but the drilling state is kept.
        EXPECT_EQ("DSSDrillForwardFeedAndRota", current());
    }
    diagnostics.set("isHydDriveWorking", true);
    fsm->setFeedActive(true);
    thrust.calls.clear();
    fsm->cycle();
    // The counterpart: with the drive working again, a cycle leaves the feed flag alone.
    EXPECT_TRUE(fsm->isFeedActive());
}

TEST_F(ManAutDrillFSMTest, EmergencyStopStopsFeedAndReachesTheActiveChain)
{
    build();
    go("DSSJogTraverse");
    // Handled by the main state while its sub-state DSSJogTraverse is current, so both inputs have
    // to come up the chain to be recorded.
    state("DMainStateJog").handled = {"emergencyStop", "key"};
    fsm->setFeedActive(true);
    fsm->setAutoRotationOn(true);
    thrust.calls.clear();
    fsm->emergencyStop();
    EXPECT_EQ((Lines{"DMainStateJog emergencyStop"}), record);
    EXPECT_FALSE(fsm->isFeedActive());
    EXPECT_FALSE(fsm->isAutoRotationOn());
    EXPECT_NE(thrust.calls.end(), std::find(thrust.calls.begin(), thrust.calls.end(), "stop"));
    record.clear();
    fsm->onKey(122, 1);
    EXPECT_EQ((Lines{"DMainStateJog key 122 1"}), record);
}

TEST_F(ManAutDrillFSMTest, TraverseChecks)
{
    build();
    struct Case {
        int direction;
        bool lower, upper, tilt, permission;
        bool allowed;
        std::vector<std::int32_t> events;
    };
    // Direction 1 is held by the lower limit or the tilt and -1 by the upper limit: {1, lower} is
    // refused with event 188, {-1, lower} is allowed. Direction 0 is refused at the upper limit
    // too. The last row lacks permission and is refused without an event.
    const Case cases[] = {
        {1, false, false, false, true, true, {}},
        {1, true, false, false, true, false, {188}},
        {-1, true, false, false, true, true, {}},
        {-1, false, true, false, true, false, {188}},
        {0, false, true, false, true, false, {188}},
        {1, false, false, true, true, false, {189}},
        {-1, false, false, true, true, true, {}},
        {1, false, false, false, false, false, {}},
    };
    for (const Case& c : cases) {
        position.lowerLimit = c.lower;
        position.upperLimit = c.upper;
        position.tiltBelow = c.tilt;
        diagnostics.set("checkWrenchesAndThrust", c.permission);
        diagnostics.set("isThrustReady", c.permission);
        report.clear();
        // The silent question comes first, so that the empty report after it proves it reports
        // nothing. checkTraverseAllowed() must then give the same answer and add the events of the
        // row.
        EXPECT_EQ(c.allowed, fsm->isTraverseAllowed(c.direction)) << c.direction;
        EXPECT_TRUE(report.reports().empty());
        EXPECT_EQ(c.allowed, fsm->checkTraverseAllowed(c.direction)) << c.direction;
        EXPECT_EQ(c.events, report.eventIds()) << c.direction << c.lower << c.upper << c.tilt;
    }
}

} // namespace
} // namespace machinetest
