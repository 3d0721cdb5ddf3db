/*
 * Keeps the state hierarchy in a table, connects the states to the machine and runs them cycle by
 * cycle. setStates has to succeed first: without a root state, cycle reports an assertion and does
 * nothing, and database items, mails, orders and keys are dropped. In each cycle the states act
 * first, then the drive is supervised, and the lever, feed control and outputs follow from the
 * result. Events from outside enter through the root state.
 */
#include "MainDrillFSM/ManAutDrillFSM.h"

#include <cstddef>

#include "Alloc/AllocationMails.h"
#include "Alloc/RigCommonAllocationMail.h"
#include "Auto/DrillDataSupplier.h"
#include "Base/items/BaseDbTable.h"
#include "Diagnostics/IDiagnostics.h"
#include "DrillControl/ManualDrillFeedControlData.h"
#include "DrillControl/PositionKalderMachine.h"
#include "DrillControl/RBDrillParam.h"
#include "MainDrillFSM/DrillingState.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "MainDrillFSM/RBThrustLeverFSM.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

// The hierarchy of the machine: each state with its parent and the
// sub-state it enters first, in the order of DrillStates.
struct DrillStateRow {
    // Members are named by pointer to member and not by object, so one constant table serves
    // whatever states are later put into a DrillStates.
    DrillingState* DrillStates::*state;
    // Null only for the root, which has no parent.
    DrillingState* DrillStates::*parent;
    // Null where no sub-state is entered automatically.
    DrillingState* DrillStates::*initialSubState;
};

// Initial sub-states chain: superiorStateDrillActive leads to stateDrillLockedDrill, and that to
// ssDrillNoFeed, so by the table drilling begins with rotation and no feed. The order of the rows
// is also the order in which all() returns the states and setStates sets them up.
constexpr DrillStateRow kDrillStateRows[] = {
    {&DrillStates::rootState, nullptr, &DrillStates::mainStatePumpOff},
    {&DrillStates::mainStatePumpOff, &DrillStates::rootState, nullptr},
    {&DrillStates::mainStatePumpOn, &DrillStates::rootState, nullptr},
    {&DrillStates::mainStateJogAutoTraverse, &DrillStates::rootState, nullptr},
    {&DrillStates::statePumpEmergencyStop, &DrillStates::rootState, nullptr},
    {&DrillStates::mainStateDrill, &DrillStates::rootState, &DrillStates::stateDrillIdlePumpOn},
    {&DrillStates::stateDrillIdlePumpOn, &DrillStates::mainStateDrill, nullptr},
    {&DrillStates::stateQuickStopRotationAndFeed, &DrillStates::mainStateDrill, nullptr},
    {&DrillStates::stateDrillEmergencyStop, &DrillStates::mainStateDrill, nullptr},
    {&DrillStates::superiorStateDrillActive, &DrillStates::mainStateDrill, &DrillStates::stateDrillLockedDrill},
    {&DrillStates::stateDrillLockedDrill, &DrillStates::superiorStateDrillActive, &DrillStates::ssDrillNoFeed},
    {&DrillStates::ssDrillNoFeed, &DrillStates::stateDrillLockedDrill, nullptr},
    {&DrillStates::ssDrillForwardFeed, &DrillStates::stateDrillLockedDrill, nullptr},
    {&DrillStates::ssDrillForwardFeedAndRota, &DrillStates::stateDrillLockedDrill, nullptr},
    {&DrillStates::ssDrillBackwardFeed, &DrillStates::stateDrillLockedDrill, nullptr},
    {&DrillStates::ssDrillBackwardFeedAndRota, &DrillStates::stateDrillLockedDrill, nullptr},
    {&DrillStates::ssDrillJamFeedStopped, &DrillStates::stateDrillLockedDrill, nullptr},
    {&DrillStates::stateDrillAntiJamRetry, &DrillStates::superiorStateDrillActive, &DrillStates::ssAntiJamRetryBackOff},
    {&DrillStates::ssAntiJamRetryBackOff, &DrillStates::stateDrillAntiJamRetry, nullptr},
    {&DrillStates::stateDrillJamShutDown, &DrillStates::superiorStateDrillActive,
     &DrillStates::ssJamShutDownTorqueRampDown},
    {&DrillStates::ssJamShutDownTorqueRampDown, &DrillStates::stateDrillJamShutDown, nullptr},
    {&DrillStates::ssJamShutDownWaitForTorque, &DrillStates::stateDrillJamShutDown, nullptr},
    {&DrillStates::mainStateJog, &DrillStates::rootState, &DrillStates::stateManualJog},
    {&DrillStates::stateManualJog, &DrillStates::mainStateJog, &DrillStates::ssJogNeutral},
    {&DrillStates::ssJogNeutral, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::ssJogThreading, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::ssJogTrigAutoThreadingOrInsertWrench, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::ssJogPipePicking, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::ssJogUnThreading, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::ssJogTrigAutoThreadingCounterClockwise, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::ssJogTraverse, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::ssJogStartAutoTraverseTimer, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::ssJogThreadingAndTraverse, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::ssJogUnThreadingAndTraverse, &DrillStates::stateManualJog, nullptr},
    {&DrillStates::stateAutoTraverse, &DrillStates::mainStateJog, nullptr},
    {&DrillStates::stateJogEmergencyStop, &DrillStates::mainStateJog, nullptr},
};

} // namespace

std::array<DrillingState*, 36> DrillStates::all() const
{
    // Ties the table to the array size. A new state needs a row here and a new count in this
    // function, in its declaration and in setStates. The assertion notices a missing row but not
    // one that names the wrong member or appears twice.
    static_assert(sizeof(kDrillStateRows) / sizeof(kDrillStateRows[0]) == 36, "one row a state");
    std::array<DrillingState*, 36> states{};
    for (std::size_t i = 0; i < states.size(); ++i) {
        states[i] = this->*kDrillStateRows[i].state;
    }
    return states;
}

// Searches the table for the row whose member holds this very object. A null or unknown state is
// reported and gets a default Place.
DrillStates::Place DrillStates::placeOf(const DrillingState* state) const
{
    for (const DrillStateRow& row : kDrillStateRows) {
        // The null test is needed because members not yet set are null too, and a null state would
        // otherwise match the first of them.
        if (state != nullptr && this->*row.state == state) {
            Place place;
            // A null pointer to member must not be applied to an object, so an absent parent or
            // sub-state is turned into a plain null pointer first.
            place.parent = row.parent == nullptr ? nullptr : this->*row.parent;
            place.initialSubState = row.initialSubState == nullptr ? nullptr : this->*row.initialSubState;
            return place;
        }
    }
    DebugInfo::reportAssert(ManAutDrillFSM::kSourcePath, __LINE__);
    return Place();
}

namespace {

// The line passed on is 0, so the member's name is what identifies the failure.
void assertMachineMember(const void* member, const char* name)
{
    zel::assert::assertNotNull(member, name, ManAutDrillFSM::kSourcePath, 0);
}

} // namespace

ManAutDrillFSM::ManAutDrillFSM(const Collaborators& parts, const Options& options, const MachineParts& machine,
                               ZelStopWatch::TickSource ticks)
    : RBDrillActions(parts, options, ticks),
      m_keyJogAutoTraverse(machine.jogAutoTraverseKey),
      m_pPositionLimits(machine.positionLimits),
      m_pDebugLogger(machine.debugLogger),
      m_pDrillDataSupplier(machine.drillDataSupplier),
      m_pRotationDirection(machine.rotationDirection)
{
    // The position limits are not asserted here, because limitInTheWay copes with a null pointer
    // by refusing the motion.
    assertMachineMember(m_pDrillDataSupplier, "ManAutDrillFSM::m_pDrillDataSupplier");
    assertMachineMember(m_pDebugLogger, "ManAutDrillFSM::m_pDebugLogger");
    assertMachineMember(m_pRotationDirection, "ManAutDrillFSM::m_pRotationDirection");
}

// Works once and as a whole: all checks come before the first assignment, so after a refused call
// the machine is as it was. A missing state, a missing lever or a second call is reported and
// ignored.
void ManAutDrillFSM::setStates(const DrillStates& states, RBThrustLeverFSM* thrustLever)
{
    const std::array<DrillingState*, 36> all = states.all();
    for (DrillingState* state : all) {
        if (state == nullptr) {
            DebugInfo::reportAssert(kSourcePath, __LINE__);
            return;
        }
    }
    if (thrustLever == nullptr || m_states.rootState != nullptr) {
        DebugInfo::reportAssert(kSourcePath, __LINE__);
        return;
    }
    // The states reach one another through getStates, so the set must be stored before setup and
    // the first state change run.
    m_states = states;
    m_pThrustLeverFSM = thrustLever;
    setThrustLever(thrustLever);
    for (DrillingState* state : all) {
        state->setup();
    }
    // A loop of its own, so that no state is checked before all of them have been set up.
    for (DrillingState* state : all) {
        state->checkRememberedSubState();
    }
    changeState(m_states.mainStatePumpOff);
    m_pDrillDataSupplier->init(getDrillInput(), getBitForceControlParam(), getRotationMotor(), thrustLever);
}

void ManAutDrillFSM::changeState(DrillingState* target)
{
    m_core.changeState(target);
}

DrillingState* ManAutDrillFSM::getCurrentState() const
{
    // The cast holds because changeState of this class takes only DrillingState pointers.
    return static_cast<DrillingState*>(m_core.getCurrentState());
}

void ManAutDrillFSM::subscribeItems(const ProcessIdent& process)
{
    getDrillParam()->subscribeItems(process);
    DataBaseAccess db;
    // onItemChanged reacts to this item by allocating or releasing the states and the lever.
    db.subscribe(DataBaseIdent::own(BaseDbTable::DBI_ALLOC_BY_OP_NO), process, false, true);
}

void ManAutDrillFSM::prepareRun()
{
    // Before setStates has succeeded there is no lever to reload, but the drill input is reset in
    // either case.
    if (m_pThrustLeverFSM != nullptr) {
        m_pThrustLeverFSM->reload();
    }
    getDrillInput()->reset();
}

void ManAutDrillFSM::cycle()
{
    DrillingState* root = m_states.rootState;
    if (root == nullptr) {
        DebugInfo::reportAssert(kSourcePath, __LINE__);
        return;
    }
    // Inputs come first so that the commands are judged on current values. Commands that hold for
    // a whole state come before those of its sub-states, and the cyclic work is done last, after
    // any state change.
    root->onUpdateInputs();
    root->onCommand();
    root->onSubStateCommand();
    root->onCycle();

    // The drive motor diagnostics' supervision of the running drive: asked
    // every cycle, it raises the drive's faults (the charge pump among them)
    // and stops the feed while one stands.
    if (!getDiagnostics()->isHydDriveWorking()) {
        // The flags are cleared along with the motor. The states have already run in this cycle,
        // so in the next one an active feed state finds isFeedActive false and leaves.
        stopFeed();
        setFeedActive(false);
        setAutoRotationOn(false);
    }

    rb::drillControl::drillFeedControl::ManualDrillFeedControlData* feedControl = getDrillFeedControl();
    // Read after the states have run, so a change they made to the feed control counts for the
    // lever in the same cycle.
    const bool regulating = feedControl->isDrillFeedControlActive();
    m_pThrustLeverFSM->cycle(regulating, regulating, isFeedActive());
    // Depends on the option and not on regulating, so the feed control is also executed while it
    // is not active.
    if (feedControl->isDrillFeedControlOption()) {
        feedControl->execute();
    }

    // Outputs are updated after the states, the lever and the feed control have had their say, so
    // they carry this cycle's result.
    updateFeedOutputs();
    notifyFeedState();
    updateForces();
    runNetForceReset();
}

void ManAutDrillFSM::onItemChanged(const DbParamOrder& order)
{
    DrillingState* root = m_states.rootState;
    if (root == nullptr) {
        return;
    }
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == BaseDbTable::DBI_ALLOC_BY_OP_NO) {
        const std::int32_t station = order.getLong();
        // Values 0 to 2 allocate the station and -2 releases it; others, such as -1 or 3, are
        // reported and change nothing. The states are told before the lever is enabled or
        // disabled.
        if (station >= 0 && station <= 2) {
            root->onAllocated();
            m_pThrustLeverFSM->enable();
        } else if (station == -2) {
            root->onDeallocated();
            m_pThrustLeverFSM->disable();
        } else {
            DebugInfo::reportAssert(kSourcePath, 452);
        }
    } else if (id == DBI_DRI_FORCED_OUTPUT) {
        // Only switching the forced output on reaches the states; switching it off is passed over.
        if (order.getBool()) {
            root->onForcedOutput();
        }
    }
}

void ManAutDrillFSM::onAllocationMail(const RigCommonAllocationMail& mail)
{
    DrillingState* root = m_states.rootState;
    if (root == nullptr) {
        return;
    }
    // Unlike the database item, this mail tells only the states and leaves the lever machine as it
    // is. Other allocations are reported unless they carry the id that is to be ignored.
    if (mail.getAllocationId() == kLeverAllocation) {
        if (mail.isAllocated()) {
            root->onAllocated();
        } else {
            root->onDeallocated();
        }
    } else if (mail.getAllocationId() != kIgnoredAllocation) {
        DebugInfo::reportAssert(kSourcePath, 494);
    }
}

void ManAutDrillFSM::onDrillOrder(const DrillOrder& order)
{
    DrillingState* root = m_states.rootState;
    if (root == nullptr) {
        return;
    }
    // Only kOrderToStates is passed on. One type is dropped silently, and each remaining one is
    // reported without reaching a state.
    switch (order.getType()) {
    case kOrderToStates:
        root->onDrillOrder(order);
        break;
    case kIgnoredOrder:
        break;
    case -16004:
        DebugInfo::reportAssert(kSourcePath, 506);
        break;
    case -16005:
        DebugInfo::reportAssert(kSourcePath, 509);
        break;
    default:
        DebugInfo::reportAssert(kSourcePath, 517);
        break;
    }
}

// The motions are stopped and their flags cleared before the states are told, so this works
// without any states and does not depend on how the current one reacts.
void ManAutDrillFSM::emergencyStop()
{
    setAutoRotationOn(false);
    jogFeed(0);
    setFeedActive(false);
    stopFeed();
    if (m_states.rootState != nullptr) {
        m_states.rootState->onEmergencyStop();
    }
}

void ManAutDrillFSM::onKey(int keyCode, int keyState)
{
    if (m_states.rootState != nullptr) {
        m_states.rootState->onKey(keyCode, keyState);
    }
}

// Returns the event number of what blocks the motion, or 0 if the way is free. A positive
// direction is down, a negative one up, and 0 asks for both ends. With direction 1 at the upper
// limit, the upper test is skipped and the lower one is false, so only the tilt can still block.
// Without position limits each direction counts as blocked.
int ManAutDrillFSM::limitInTheWay(int direction) const
{
    if (m_pPositionLimits == nullptr) {
        return kSoftwareLimitEvent;
    }
    const bool down = direction >= 0 && m_pPositionLimits->isAtLowerSwLimit();
    const bool up = direction <= 0 && m_pPositionLimits->isAtUpperSwLimit();
    if (down || up) {
        return kSoftwareLimitEvent;
    }
    // The tilt matters only for moving down and is asked last, so at the lower limit the limit
    // event is returned even if the tilt is too low as well.
    if (direction > 0 && m_pPositionLimits->isTiltBelowDrillingAngle()) {
        return kTransportAngleEvent;
    }
    return 0;
}

// Only asks and reports nothing, so it can be used to test a request. It needs
// checkWrenchesAndThrust, whereas checkTraverseAllowed needs isThrustReady.
bool ManAutDrillFSM::isTraverseAllowed(int direction)
{
    return getDiagnostics()->checkWrenchesAndThrust() && limitInTheWay(direction) == 0;
}

bool ManAutDrillFSM::checkTraverseAllowed(int direction)
{
    const bool permitted = getDiagnostics()->isThrustReady();
    const int limit = limitInTheWay(direction);
    // The limit is reported even when the thrust is not ready, and again on each call while it
    // stands in the way.
    if (limit != 0) {
        reportEvent(limit);
    }
    return permitted && limit == 0;
}

// Uses the same check as the feed start in locked drilling, so drilling is not entered while that
// check would refuse the feed.
bool ManAutDrillFSM::isDrillStartAllowed()
{
    return getDiagnostics()->checkDrillStart();
}
