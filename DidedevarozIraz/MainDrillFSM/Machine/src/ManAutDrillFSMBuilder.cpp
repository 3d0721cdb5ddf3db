/*
 * Wires up the drill state machine in one pass: parameters and inputs first, then the feed path,
 * the supervisions and the feed control, then the machine, and last its states. Each step hands on
 * pointers to objects made in earlier steps, so the steps cannot be shuffled freely. Feed commands
 * of the machine run through the fast-traverse ramp to the valve layer, while the automatic
 * traverse drives that layer directly. The states get the machine in their constructors, and the
 * machine gets the states only at the end, through setStates. On destruction m_objects is emptied
 * from the back.
 */
#include "MainDrillFSM/ManAutDrillFSMBuilder.h"

#include <memory>

#include "Auto/DrillDataSupplier.h"
#include "Base/items/BaseDbTable.h"
#include "DrillControl/AntiJamHandler.h"
#include "DrillControl/BitForceControlParam.h"
#include "DrillControl/DrillFeedControlAssembly.h"
#include "DrillControl/DrillFeedSupervision.h"
#include "DrillControl/ManualDrillFeedControlData.h"
#include "DrillControl/ManualDrillFeedControlHandler.h"
#include "DrillControl/OwnUnitItems.h"
#include "DrillControl/RBDrillParam.h"
#include "DrillControl/ThrustFastTraverse.h"
#include "DrillControl/ThrustParam.h"
#include "MainDrillFSM/AutoTraverse.h"
#include "MainDrillFSM/DrillIdleStates.h"
#include "MainDrillFSM/FeedDirection.h"
#include "MainDrillFSM/JamShutDownStates.h"
#include "MainDrillFSM/JamStates.h"
#include "MainDrillFSM/JogStates.h"
#include "MainDrillFSM/LockedDrillStates.h"
#include "MainDrillFSM/MainStates.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "MainDrillFSM/RBThrustLeverFSM.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace {

using namespace rb::drillControl;
using namespace rb::drillControl::drillFeedControl;

// Turns a required pointer into a reference; the name goes to the assertion so that a report can
// tell which input was null. The check has to come before the dereference, because dereferencing a
// null pointer is already undefined behaviour.
template <class T>
T& builderRef(T* pointer, const char* name)
{
    zel::assert::assertNotNull(pointer, name, "DidedevarozIraz/MainDrillFSM/Source/ManAutDrillFSMBuilder", 0);
    return *pointer;
}

} // namespace

ManAutDrillFSMBuilder::~ManAutDrillFSMBuilder()
{
    // Entries go one at a time from the back, last in, first out. Objects made later hold
    // references to earlier ones, as the ramp does to the feed valves, so they have to go first.
    // The container's own destructor is no substitute: a std::vector, for one, does not promise
    // the order in which it destroys its elements.
    while (!m_objects.empty()) {
        m_objects.pop_back();
    }
}

// Needs datapointServer, eventService, feedValves, fastTraverseCurrent, debugLogger,
// thrustCylinderCalculations and drillDirection in every setup. eventReport and rotationDirection
// are checked here only when force limiting is fitted, and the remaining pointers are passed on
// untested.
ManAutDrillFSM* ManAutDrillFSMBuilder::build(const Inputs& in)
{
    // This check also covers the plain *in.datapointServer further down, so it must stay ahead of
    // those uses.
    OwnUnitItems items(builderRef(in.datapointServer, "ManAutDrillFSMBuilder::pDatapointServer"));
    zel::events::IEventService& events = builderRef(in.eventService, "ManAutDrillFSMBuilder::pEventService");

    // 1. to 6.: the anti-jam handler, the parameters and the drill input.
    auto* antiJam = make<AntiJamHandler>(&events, ZelStopWatch(in.ticks), ZelStopWatch(in.ticks),
                                       AntiJamHandler::ownUnitDatapoints(items),
                                       in.backOffFlowPercent);
    // Either remote is enough: with just the second one fitted, remote is true here, while the
    // pump-on state and the neutral jog state below look at remoteControlFitted alone and get
    // false.
    const bool remote = in.remoteControlFitted || in.secondRemoteFitted;
    auto* drillParam = make<RBDrillParam>(in.useDrillStringCheck, in.useRampDownTimes, in.useJogAutoTraverse,
                                        in.useAutoDrilling, remote, in.useAutoTraverse, antiJam);
    auto* thrustParam =
        make<ThrustParam>(items.longPoint(DBI_DRI_FEED_PRES_MIN_CURRENT), items.longPoint(DBI_DRI_FEED_PRES_MAX_CURRENT),
                        items.longPoint(DBI_DRI_FEED_FLOW_MIN_CURRENT), items.longPoint(DBI_DRI_FEED_FLOW_MAX_CURRENT));
    const double sampleTimeMs = static_cast<double>(in.cycleTimeMs);
    auto* drillInput = make<RBDrillInput>(in.thrustCylinderCalculations, in.thrustCylinderSensors, in.compensationTable);
    auto* bitForceParam = make<BitForceControlParam>(in.bitForceOptionFitted, in.bitForceInTons, *in.datapointServer);
    m_pBitForceControlParam = bitForceParam;

    // 7. and 8.: the feed valves, with the force limiting when fitted, and
    // the fast-traverse ramp around them.
    IThrust* feedValves = &builderRef(in.feedValves, "ManAutDrillFSMBuilder::pThrust");
    // feedValves is pointed at the wrapper, which takes the plain valves as its first argument.
    // With the option on, the ramp and the automatic traverse built below both go through the
    // force limiting; with it off they reach the valves directly. Built ahead of this block, they
    // would miss the limiting.
    if (in.fastTraverseForceLimiting) {
        feedValves = make<ThrustFastTraverseForceLimiting>(
            *feedValves, builderRef(in.eventReport, "ManAutDrillFSMBuilder::pEventReport"), *drillInput,
            builderRef(in.rotationDirection, "ManAutDrillFSMBuilder::pRotationDirection"),
            items.boolPoint(DBI_FAST_TRAVERSE_FORCE_LIMITING_ON), items.floatPoint(DBI_FAST_TRAVERSE_FORCE_LIMITING_MAX),
            in.forceLimitingOnNetForce);
    }
    // Taken after the block above, so the member refers to the limiting wrapper when there is one
    // and to the bare valves otherwise.
    m_pFeedValves = feedValves;
    IFastTraverseCurrent& fastTraverseCurrent =
        builderRef(in.fastTraverseCurrent, "ManAutDrillFSMBuilder::pFastTraverseCurrent");
    // The outermost layer of the feed path: a command passes the ramp, then the force limiting if
    // fitted, then the valves. The machine gets this object as its thrust further down.
    auto* ramp = make<ThrustRampFastTraverse>(events, *feedValves, fastTraverseCurrent,
                                            items.floatPoint(DBI_FAST_TRAVERSE_INC_RAMP_TIME_MS),
                                            items.floatPoint(DBI_FAST_TRAVERSE_DEC_RAMP_TIME_MS), in.cycleTimeMs);
    m_pFastTraverseRamp = ramp;

    // 9.: the automatic traverse.
    rb::autoTraverse::AutoTraverse::Datapoints traversePoints{
        items.boolPoint(DBI_ROTATION_MOTOR_RUNNING),        items.floatPoint(DBI_DRI_REAMING_START_RPM),
        items.floatPoint(DBI_DRI_THREADING_TORQUE),         items.floatPoint(DBI_AUTO_TRAVERSE_REGULATOR_P),
        items.floatPoint(DBI_AUTO_TRAVERSE_REGULATOR_I),    items.floatPoint(DBI_FAST_TRAVERSE_INC_RAMP_TIME_MS),
        items.floatPoint(DBI_FAST_TRAVERSE_DEC_RAMP_TIME_MS)};
    // Gets feedValves and not the ramp, since it steps its current itself from the same two
    // ramp-time points; behind the ramp its steps would be ramped a second time.
    auto* autoTraverse = make<rb::autoTraverse::AutoTraverse>(
        &events, in.heightPos, in.crosshead, in.traversePositions, feedValves, in.rotationDrive, in.diagnostics,
        in.lubeDiagnostics, in.fastTraverseCurrent, traversePoints, in.cycleTimeMs, in.admitOtherNodesTraverse);

    // 10. to 14.: thrust lever, supervisions, drill feed control.
    auto* thrustLever = make<RBThrustLeverFSM>(in.thrustLeverChangeSpeed, in.secondFunction);
    // DrillFeedSupervision takes ownership of the limit object through the unique_ptr, so the same
    // class serves for weight on bit here and for penetration rate below.
    auto* wobSupervision =
        make<DrillFeedSupervision>(std::make_unique<DFUserMaxWeightOnBitSupervision>(*bitForceParam), in.ticks);
    // Built even when penetrationRateSupervisionOn is false. The drill actions assert that this
    // pointer is set, and the option only decides whether values are fed to the supervision, not
    // whether it exists.
    auto* rateSupervision = make<DrillFeedSupervision>(
        std::make_unique<DFUserMaxPenetrationRateSupervision>(items.floatVector(DBI_DRI_PRC_USER_MAX_PEN_RATE_MHOUR),
                                                              items.longVector(DBI_DRI_PRC_TIME_OVER_MAX_PEN_RATE_MS),
                                                              items.longPoint(DBI_DRI_REAMING_ON)),
        in.ticks);
    // Comes from createDrillFeedControl rather than make, and is kept in a member. It is given
    // drillInput and bitForceParam by dereferencing them, so both have to exist by now.
    m_pDrillFeedControl = createDrillFeedControl(
        *in.datapointServer, events, builderRef(in.debugLogger, "ManAutDrillFSMBuilder::pDebugLogger"),
        builderRef(in.thrustCylinderCalculations, "ManAutDrillFSMBuilder::pThrustCylinderCalculations"),
        in.penetrationRateCalculation, *drillInput, *bitForceParam,
        builderRef(in.drillDirection, "ManAutDrillFSMBuilder::pDrillDirection"), in.lengthSensorUsed, sampleTimeMs);
    // Handler and data need each other, so they are joined in two steps: the handler is made
    // empty, the data gets its address, and the build call below gives the handler the data.
    auto* feedControlHandler = make<ManualDrillFeedControlHandler>();
    // The items are matched by position. Neighbours often share a type, such as the seven float
    // vectors at the start, so two swapped lines would compile and quietly exchange their meaning.
    // Keep the order in step with the struct.
    ManualDrillFeedControlItems feedControlItems{items.floatVector(DBI_DRI_PRC_ORDERED_PEN_RATE),
                                                 items.floatVector(DBI_DRI_PRC_USER_MAX_PEN_RATE_MHOUR),
                                                 items.floatVector(DBI_DRI_DFC_FLOW_FOLLOW_FORCE_OFFSET_PERCENT),
                                                 items.floatVector(DBI_DRI_DFC_START_DRILL_COLLARING_SPEED),
                                                 items.floatVector(DBI_DRI_DFC_START_DRILL_COLLARING_PRESS_ACT),
                                                 items.floatVector(DBI_DRI_DFC_START_DRILL_COLLARING_FLOW_ACT),
                                                 items.floatVector(DBI_DRI_DFC_ANTIJAM_RESTART_PERC_OF_NORMAL_DRILL),
                                                 items.longPoint(DBI_DRI_PRC_CONTROL_TYPE),
                                                 items.boolVector(DBI_BFC_USE_RAMP_SETPOINT),
                                                 items.boolVector(DBI_BFC_USE_RAMP_SETPOINT_AT_RESTART),
                                                 items.boolVector(DBI_DRI_PEN_RATE_REG_USE_FLOW_DEC_AT_REG_START),
                                                 items.longPoint(DBI_DRI_DFC_SYMBOL_STATUS),
                                                 items.longPoint(DBI_DRI_REAMING_ON),
                                                 items.boolPoint(DBI_DRI_DRILL_FEED_CONTROL_ON),
                                                 items.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS),
                                                 items.boolPoint(DBI_DRI_BFC_DEV_LOG_ON)};
    ManualDrillFeedControlData::Inputs feedControlInputs;
    feedControlInputs.drillFeedControl = m_pDrillFeedControl;
    feedControlInputs.handler = feedControlHandler;
    feedControlInputs.thrustLever = thrustLever;
    feedControlInputs.bitForceParam = bitForceParam;
    feedControlInputs.drillInput = drillInput;
    feedControlInputs.penetrationRateCalculation = in.penetrationRateCalculation;
    feedControlInputs.eventService = &events;
    feedControlInputs.eventReport = in.eventReport;
    feedControlInputs.drillCommandBroker = in.drillCommandBroker;
    feedControlInputs.drillFeedControlOption = in.drillFeedControlOption;
    feedControlInputs.penetrationRateControlAllowed = in.penetrationRateControlAllowed;
    auto* feedControl = make<ManualDrillFeedControlData>(feedControlInputs, feedControlItems);
    // Completes the handler. This has to happen before the machine runs, as until now the handler
    // has not been given its data.
    feedControlHandler->build(feedControl);

    // 15.: the drill data supplier and the machine.
    RBDrillActions::Collaborators parts;
    // Copies the ContextParts share of the inputs into the base part in one assignment. A new
    // field in ContextParts thus arrives without a line here, while an object built in this method
    // needs one of the assignments that follow.
    static_cast<RBDrillActions::ContextParts&>(parts) = in;
    parts.drillParam = drillParam;
    parts.drillInput = drillInput;
    parts.bitForceParam = bitForceParam;
    parts.drillFeedControl = feedControl;
    parts.userMaxWobSupervision = wobSupervision;
    parts.penetrationRateSupervision = rateSupervision;
    // The ramp, not feedValves: this is what sends the lever feed and the jog feed of the machine
    // through the ramp.
    parts.thrust = ramp;
    parts.thrustParam = thrustParam;
    parts.antiJamHandler = antiJam;
    RBDrillActions::Options options;
    // The two remotes stay separate here, unlike the combined flag for the drill parameters: the
    // remote lever pair depends on the first one alone, the remote indicator on either.
    options.remoteControlFitted = in.remoteControlFitted;
    options.secondRemoteFitted = in.secondRemoteFitted;
    options.penetrationRateSupervisionOn = in.penetrationRateSupervisionOn;
    options.keyLedNumber = in.keyLedNumber;
    ManAutDrillFSM::MachineParts machine;
    machine.jogAutoTraverseKey = in.jogAutoTraverseKey;
    machine.positionLimits = in.positionLimits;
    machine.debugLogger = in.debugLogger;
    machine.drillDataSupplier = make<DrillDataSupplier>();
    machine.rotationDirection = in.rotationDirection;
    // parts, options and machine have to be filled completely before this call; checkedParts in
    // the drill actions asserts on a required pointer that was left null.
    auto* fsm = make<ManAutDrillFSM>(parts, options, machine, in.ticks);

    // 16. and 17.: the states, then the machine takes them.
    const bool skip = in.skipContactorCheck;
    // A table of state pointers with one named field each, handed over as a whole by setStates. A
    // new state needs its field filled before that call.
    DrillStates s;
    s.rootState = make<DRootState>(fsm);
    s.mainStatePumpOff = make<DMainStatePumpOff>(fsm);
    s.mainStateDrill = make<DMainStateDrill>(fsm);
    s.mainStateJog = make<DMainStateJog>(fsm);
    s.mainStatePumpOn = make<DMainStatePumpOn>(fsm, in.remoteControlFitted);
    // The inner make runs first, so the FeedDirection exists before the state that receives it.
    s.mainStateJogAutoTraverse = make<DMainStateJogAutoTraverse>(fsm, in.rotationDrive, in.crosshead,
                                                               make<FeedDirection>(), in.jogAutoTraverse);
    s.stateDrillIdlePumpOn = make<DStateDrillIdlePumpOn>(fsm);
    s.stateQuickStopRotationAndFeed = make<DStateQuickStopRotationAndFeed>(fsm);
    s.stateDrillEmergencyStop = make<DStateDrillEmergencyStop>(fsm);
    s.superiorStateDrillActive = make<DSuperiorStateDrillActive>(fsm);
    s.stateDrillLockedDrill = make<DStateDrillLockedDrill>(fsm);
    s.ssDrillNoFeed = make<DSSDrillNoFeed>(fsm);
    // The four states with feed, forward and backward, each with and without rotation, get the
    // same flag, so the contactor check setting cannot differ between them.
    s.ssDrillForwardFeed = make<DSSDrillForwardFeed>(fsm, skip);
    s.ssDrillForwardFeedAndRota = make<DSSDrillForwardFeedAndRota>(fsm, skip);
    s.ssDrillBackwardFeed = make<DSSDrillBackwardFeed>(fsm, skip);
    s.ssDrillBackwardFeedAndRota = make<DSSDrillBackwardFeedAndRota>(fsm, skip);
    s.ssDrillJamFeedStopped = make<DSSDrillJamFeedStopped>(fsm);
    s.stateDrillAntiJamRetry = make<DStateDrillAntiJamRetry>(fsm);
    s.ssAntiJamRetryBackOff = make<DSSAntiJamRetryBackOff>(fsm);
    s.stateDrillJamShutDown = make<DStateDrillJamShutDown>(fsm);
    s.ssJamShutDownTorqueRampDown = make<DSSJamShutDownTorqueRampDown>(fsm);
    s.ssJamShutDownWaitForTorque = make<DSSJamShutDownWaitForTorque>(fsm);
    s.stateManualJog = make<DStateManualJog>(fsm);
    s.ssJogThreading = make<DSSJogThreading>(fsm, in.ticks);
    s.ssJogTrigAutoThreadingOrInsertWrench = make<DSSJogTrigAutoThreadingOrInsertWrench>(fsm);
    s.ssJogPipePicking = make<DSSJogPipePicking>(fsm);
    s.ssJogNeutral = make<DSSJogNeutral>(fsm, in.remoteControlFitted, items.boolPoint(DBI_GUI_AUTOMAKEUP_ON),
                                       items.boolPoint(DBI_INP_V_AUTOMATION_ALLOWED));
    s.ssJogUnThreading = make<DSSJogUnThreading>(fsm);
    s.ssJogTrigAutoThreadingCounterClockwise = make<DSSJogTrigAutoThreadingCounterClockwise>(fsm);
    // Takes the same decrease ramp time point as the ramp and the automatic traverse, so the three
    // work from one setting.
    s.ssJogTraverse = make<DSSJogTraverse>(fsm, items.floatPoint(DBI_FAST_TRAVERSE_DEC_RAMP_TIME_MS), in.ticks);
    s.ssJogStartAutoTraverseTimer =
        make<DSSJogStartAutoTraverseTimer>(fsm, items.longPoint(DBI_DRI_AUTO_TRAVERSE_START_TIME), in.ticks);
    s.ssJogThreadingAndTraverse = make<DSSJogThreadingAndTraverse>(fsm);
    s.ssJogUnThreadingAndTraverse = make<DSSJogUnThreadingAndTraverse>(fsm);
    // Gets the AutoTraverse made in step 9, which works on the valve layer beside the ramp.
    s.stateAutoTraverse =
        make<DStateAutoTraverse>(fsm, in.eventReport, in.crosshead, autoTraverse, in.remoteControlFitted);
    s.statePumpEmergencyStop = make<DStatePumpEmergencyStop>(fsm);
    s.stateJogEmergencyStop = make<DStateJogEmergencyStop>(fsm);
    // Closes the circle between machine and states. Before this call the machine has not been
    // given its states or the thrust lever, so nothing may drive it earlier, and a state made
    // later would not be in the table.
    fsm->setStates(s, thrustLever);
    return fsm;
}
