/*
 * Checks what reaches the state machine from outside and what the data object makes of changed
 * items. Raised events pass through the reception, which hands them on, drops them or turns them
 * into a flag and a quit. The recorded dispatches show the result, compared by address because the
 * prototypes are shared. Whether an error quits depends on the running and ending marks kept in
 * the data object, so their order matters.
 */
#include <thread>

#include "AutoDrillingDataBench.h"
#include "RBInterface/RigEventIds.h"

namespace {

using drilltest::DataBench;
using drilltest::RecordingAsserts;

TEST(AutoDrillingReception, ExecuteDispatchesTheTwoSharedExecuteEventsInOrder)
{
    DataBench b;
    b.reception.execute();
    ASSERT_EQ(2U, b.fsm.dispatched.size());
    EXPECT_EQ(rb::autoDrilling::EvExecute::prototype().get(), b.fsm.dispatched[0].get());
    EXPECT_EQ(rb::autoDrilling::EvExecute2::prototype().get(), b.fsm.dispatched[1].get());
}

TEST(AutoDrillingReception, TheMachinesEventsArriveUnchangedAndTheBitWearIsIgnored)
{
    DataBench b;
    const std::vector<boost::intrusive_ptr<zel::events::Event>> forwarded = {
        rb::autoDrilling::EvNetForceResetTimeoutTimerExpired::prototype(),
        rb::EvStartAutoDrilling::prototype(),
        rb::drillfsm::EvNetForceResetDone::prototype(),
        rb::drillfsm::EvDrillStopPosReached::prototype(),
        rb::EvQuitAutoSequence::prototype(),
        rb::drillControl::drillFeedControl::EvDFCBitforceActive::prototype(),
        rb::drillControl::drillFeedControl::EvDrillLengthSensorError::prototype()};
    // Raised first on purpose: if it were passed on, the count would be 8 instead of 7 and every
    // later index would be off by one.
    b.raise(rb::autoDrilling::EvBitWornOut::prototype());
    for (const auto& event : forwarded) {
        b.raise(event);
    }
    ASSERT_EQ(forwarded.size(), b.fsm.dispatched.size());
    for (std::size_t i = 0; i < forwarded.size(); ++i) {
        EXPECT_EQ(forwarded[i].get(), b.fsm.dispatched[i].get()) << i;
    }
    // The length sensor error is among the forwarded events, but it does not count as an outside
    // error.
    EXPECT_FALSE(b.data.hasExternalError());
}

TEST(AutoDrillingReception, OutsideErrorsSetTheFlagAndQuitARunningSequenceOnce)
{
    const std::vector<boost::intrusive_ptr<zel::events::Event>> errors = {
        rb::drillfsm::EvJamShutDownEnter::prototype(), rb::drillfsm::EvBitForceControlError::prototype(),
        rb::EvBailingPressureSupervisionError::prototype(), rb::EvDrillStingCatchRopeDrillStop::prototype()};
    for (const auto& error : errors) {
        DataBench b;
        b.raise(error);
        EXPECT_TRUE(b.data.hasExternalError());
        // Without a running sequence the error leaves only the flag behind.
        EXPECT_TRUE(b.fsm.dispatched.empty());

        b.data.setSequenceRunning(true);
        // The flag is already set from before, and the quit still comes: it hangs on the running
        // mark, not on the flag. The second raise adds nothing.
        b.raise(error);
        b.raise(error);
        ASSERT_EQ(1U, b.fsm.dispatched.size());
        EXPECT_EQ(rb::autoDrilling::EvQuit::prototype().get(), b.fsm.dispatched[0].get());

        // A new sequence may be quit again, an ending one not.
        b.data.setSequenceRunning(true);
        b.data.setSequenceEnding();
        b.raise(error);
        // The list is not cleared in between, so 1 is still the quit from the first round.
        EXPECT_EQ(1U, b.fsm.dispatched.size());
    }
}

TEST(AutoDrillingReception, TheDataObjectHoldsItsStartValuesUntilNotified)
{
    DataBench b;
    EXPECT_EQ(10, b.data.getNetForceResetMaxTime());
    EXPECT_DOUBLE_EQ(10.0, b.data.getNetForceResetMaxDiff());
    EXPECT_EQ(0, b.data.getNetForceResetWaitTime());
    EXPECT_DOUBLE_EQ(0.0, b.data.getWorkRpm());
    EXPECT_DOUBLE_EQ(0.0, b.data.getOrderedBitForce());
    b.server.floatPoint(DBI_AUTO_DRILL_WORK_RPM_REAMING).set(25.0F);
    b.server.floatPoint(DBI_AUTO_DRILL_WORK_RPM_PILOTING).set(15.0F);
    // Element 0 belongs to piloting and element 1 to reaming, hence 50 first and 70 once reaming
    // is on.
    auto& wob = b.server.floatVector(DBI_DRI_BFC_ORDERED_WOB, 2);
    wob.at(0).set(50.0F);
    wob.at(1).set(70.0F);
    EXPECT_DOUBLE_EQ(15.0, b.data.getWorkRpm());
    EXPECT_DOUBLE_EQ(50.0, b.data.getOrderedBitForce());
    b.server.longPoint(DBI_DRI_REAMING_ON).set(1);
    EXPECT_DOUBLE_EQ(25.0, b.data.getWorkRpm());
    EXPECT_DOUBLE_EQ(70.0, b.data.getOrderedBitForce());
    // An element change refreshes both elements of the copy.
    auto& penRate = b.server.floatVector(DBI_DRI_PRC_ORDERED_PEN_RATE, 2);
    penRate.at(0).set(3.0F);
    // Reaming reads element 1, which is still 0; the 3 went to the piloting element.
    EXPECT_DOUBLE_EQ(0.0, b.data.getOrderedPenRate());
    RecordingAsserts asserts;
    // A mode of 2 matches neither element: the rate comes back as 0.0 with one assert, although
    // element 0 holds 3. The work speed takes the piloting value for it.
    b.server.longPoint(DBI_DRI_REAMING_ON).set(2);
    EXPECT_DOUBLE_EQ(0.0, b.data.getOrderedPenRate());
    EXPECT_EQ(1, asserts.count);
    EXPECT_DOUBLE_EQ(15.0, b.data.getWorkRpm());
}

TEST(AutoDrillingReception, TheThrustLeverTakesPercentagesOnlyAndTheTraverseRunsTowardsItsTarget)
{
    DataBench b;
    RecordingAsserts asserts;
    // Values outside 0 to 100 raise an assert and are not passed to the supplier, not even
    // limited. Both end values are accepted.
    b.data.setFeedFlowPercent(100.5);
    b.data.setFeedPressurePercent(-0.1);
    EXPECT_EQ(2, asserts.count);
    EXPECT_TRUE(b.supplier.flows.empty());
    EXPECT_TRUE(b.supplier.pressures.empty());
    b.data.setFeedFlowPercent(100.0);
    b.data.setFeedPressurePercent(0.0);
    EXPECT_EQ((std::vector<double>{100.0}), b.supplier.flows);
    EXPECT_EQ((std::vector<double>{0.0}), b.supplier.pressures);

    b.crosshead.position = 1500.0;
    // The sign comes from the position against the target: 1500 above 1200 gives -0.5, and 1000
    // below it gives 0.5. Standing exactly on the target counts as above.
    b.data.startFastTraverse(1200.0, 0.5);
    b.crosshead.position = 1200.0;
    b.data.startFastTraverse(1200.0, 0.5);
    b.crosshead.position = 1000.0;
    b.data.startFastTraverse(1200.0, 0.5);
    EXPECT_EQ((std::vector<float>{-0.5F, -0.5F, 0.5F}), b.traverse.starts);
    EXPECT_EQ(1200.0F, b.server.floatPoint(DBI_AUTO_DRILL_AUTOTRAVERSE_TO_START_DRILLFEED_POS).get());
}

} // namespace
