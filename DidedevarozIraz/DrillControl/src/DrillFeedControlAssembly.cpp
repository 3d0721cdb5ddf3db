/*
 * Builds the drill feed control and wires it up: regulators on their datapoints, the bit force and
 * penetration rate controllers on those regulators, and the state machine on top. The id tables
 * say which datapoints a regulator uses, and DfcItems turns them into datapoint references and
 * regulator pairs. The construction order follows the dependencies, because the controllers take
 * finished regulators and the helpers take finished controllers. Everything meets in the Inputs
 * record, from which the machine's data is made.
 */
#include "DrillControl/DrillFeedControlAssembly.h"

#include "DrillControl/OwnUnitItems.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/DeveloperLog.h"

namespace rb::drillControl::drillFeedControl {

namespace {

// The developer log front as the sink of the log lines.
class DfcDeveloperLogFront : public IDeveloperLogStoreBase {
public:
    // The method names carry the kind passed on to the log: storeKind2 and storeKind1 write kinds
    // 2 and 1, and plain store writes kind 0.
    void storeKind2(const ZelString& text, std::int32_t value) override { writeDeveloperLogKind2(text, value); }
    void storeKind1(const ZelString& text, std::int32_t value) override { writeDeveloperLogKind1(text, value); }
    void store(const ZelString& text, std::int32_t value) override { writeDeveloperLogKind0(text, value); }
};

// The items of a valve's regulator: the valve's actuation limits, the
// controller's gain, integral and derivative time.
struct DfcRegulatorItems {
    // The tables below fill these by position, and all five are plain integers, so a swapped pair
    // would compile without notice. Keep maximum before minimum, then gain, integral and
    // derivative.
    std::int32_t maxActuation;
    std::int32_t minActuation;
    std::int32_t gain;
    std::int32_t integralTime;
    std::int32_t derivativeTime;
};

// Shares its actuation limits with the penetration rate's pressure regulator; changing a limit
// item affects both.
constexpr DfcRegulatorItems kDfcBitForcePressure{
    DBI_DRI_PRESSURE_VALVE_MAX_ACTUATION_PERCENT, DBI_DRI_PRESSURE_VALVE_MIN_ACTUATION_PERCENT,
    DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_P, DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_I,
    DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_D};
constexpr DfcRegulatorItems kDfcBitForceFlow{
    DBI_DRI_FLOW_VALVE_MAX_ACTUATION_PERCENT, DBI_DRI_FLOW_VALVE_MIN_ACTUATION_PERCENT,
    DBI_DRI_DFC_BITFORCE_FLOW_VALVE_P, DBI_DRI_DFC_BITFORCE_FLOW_VALVE_I, DBI_DRI_DFC_BITFORCE_FLOW_VALVE_D};
constexpr DfcRegulatorItems kDfcPenRatePressure{
    DBI_DRI_PRESSURE_VALVE_MAX_ACTUATION_PERCENT, DBI_DRI_PRESSURE_VALVE_MIN_ACTUATION_PERCENT,
    DBI_DRI_DFC_PENRATE_PRESSURE_VALVE_P, DBI_DRI_DFC_PENRATE_PRESSURE_VALVE_I, DBI_DRI_DFC_PENRATE_PRESSURE_VALVE_D};
constexpr DfcRegulatorItems kDfcPenRateFlow{
    DBI_DRI_FLOW_VALVE_MAX_ACTUATION_PERCENT, DBI_DRI_FLOW_VALVE_MIN_ACTUATION_PERCENT,
    DBI_DRI_DFC_PENRATE_FLOW_VALVE_P, DBI_DRI_DFC_PENRATE_FLOW_VALVE_I, DBI_DRI_DFC_DFC_FLOW_VALVE_D};
// Collaring has its own controller settings but uses the same flow valve limits as the other flow
// regulators.
constexpr DfcRegulatorItems kDfcCollaringFlow{
    DBI_DRI_FLOW_VALVE_MAX_ACTUATION_PERCENT, DBI_DRI_FLOW_VALVE_MIN_ACTUATION_PERCENT,
    DBI_DRI_DFC_PENRATE_COLLARING_FLOW_VALVE_P, DBI_DRI_DFC_PENRATE_COLLARING_FLOW_VALVE_I,
    DBI_DRI_DFC_PENRATE_COLLARING_FLOW_VALVE_D};

class DfcItems : public OwnUnitItems {
public:
    DfcItems(zel::datapoint::IDatapointServer& server, double cycleTimeMs)
        : OwnUnitItems(server), m_cycleTimeMs(cycleTimeMs)
    {
    }

    // A pilot/ream pair of regulators on a valve's items.
    FeedPilotReamRegulator& pair(const DfcRegulatorItems& ids)
    {
        // Two separate regulators, so that pilot drilling and reaming do not share controller
        // state; the reaming datapoint is handed to the pair along with them.
        auto* pilot = new RBPidRegulator(m_cycleTimeMs);
        auto* ream = new RBPidRegulator(m_cycleTimeMs);
        return *new FeedPilotReamRegulator(*pilot, *ream, longPoint(DBI_DRI_REAMING_ON), floatVector(ids.maxActuation),
                                           floatVector(ids.minActuation), floatVector(ids.gain),
                                           floatVector(ids.integralTime), floatVector(ids.derivativeTime));
    }

private:
    double m_cycleTimeMs;
};

} // namespace

// The caller receives the finished, initialized machine. References passed in are kept by the
// objects built here, so the collaborators must outlive them. penetrationRateCalculation comes as
// a pointer and is passed on as it is.
IDrillFeedControlFsm* createDrillFeedControl(zel::datapoint::IDatapointServer& datapointServer,
                                             zel::events::IEventDispatcher& eventService,
                                             ruDedu::tools::IDebugLogger& debugLogger,
                                             IThrustCylinderCalculations& thrustCylinderCalculations,
                                             IPenetrationRateCalculation* penetrationRateCalculation,
                                             IRBDrillInput& drillInput, IBitForceControlParam& bitForceControlParam,
                                             IDrillDirection& drillDirection, bool lengthSensorUsed,
                                             double cycleTimeMs)
{
    // A helper for the construction alone; it ends with this function, while the objects it helped
    // to build remain.
    DfcItems items(datapointServer, cycleTimeMs);
    FeedPilotReamRegulator& bitForcePressure = items.pair(kDfcBitForcePressure);
    FeedPilotReamRegulator& bitForceFlow = items.pair(kDfcBitForceFlow);
    // Filled by position like the id tables; neighbouring entries have the same type, so the order
    // has to match the declaration of BitForceControlItems.
    const BitForceControlItems bitForceItems{items.floatVector(DBI_DRI_BFC_REG_BOOST_FACTOR_ABOVE),
                                             items.floatVector(DBI_DRI_BFC_ACTUATION_HYST),
                                             items.floatVector(DBI_DRI_PEN_RATE_REG_FLOW_ACTUATION_HYST),
                                             items.floatVector(DBI_BFC_DRILL_RAMP_START_FORCE_SECOND),
                                             items.floatVector(DBI_BFC_TIMES_BELOW_ERR_STATES_BELOW),
                                             items.boolVector(DBI_BFC_USE_RAMP_SETPOINT),
                                             items.longPoint(DBI_DRI_REAMING_ON),
                                             items.floatPoint(DBI_BFC_RAMP_SETPOINT_GUI_VALUE)};
    auto* bitForceControl =
        new BitForceControlFSM(bitForcePressure, bitForceFlow, bitForceControlParam, drillDirection,
                               thrustCylinderCalculations, debugLogger, drillInput, bitForceItems);

    // A separate set of regulators, so switching between the two controllers does not mix their
    // controller states. The third pair is for collaring.
    FeedPilotReamRegulator& penRatePressure = items.pair(kDfcPenRatePressure);
    FeedPilotReamRegulator& penRateFlow = items.pair(kDfcPenRateFlow);
    FeedPilotReamRegulator& collaringFlow = items.pair(kDfcCollaringFlow);
    auto* penRateControl = new PenetrationRateControlFSM(
        penRatePressure, penRateFlow, collaringFlow, debugLogger,
        items.floatVector(DBI_DRI_PRC_MIN_ABOVE_BELOW_ERR_ABS), items.floatVector(DBI_DRI_PRC_MIN_ABOVE_BELOW_ERR_PERCENT),
        items.floatVector(DBI_DRI_PRC_CONTROLER_DEADBAND_PERCENT), items.floatVector(DBI_DRI_PRC_REG_BOOST_FACTOR_ABOVE),
        items.floatVector(DBI_DRI_PRC_REG_BOOST_FACTOR_ABOVE_COLLARING), items.floatVector(DBI_DRI_BFC_ACTUATION_HYST),
        items.floatVector(DBI_DRI_PEN_RATE_REG_FLOW_ACTUATION_HYST), items.longPoint(DBI_DRI_REAMING_ON));

    // Takes the reaming datapoint as well, since it decides between cap end and rod end area.
    auto* flowActuationCalc =
        new DFCFlowActuationCalc(items.floatPoint(DBI_MACHINE_ROD_END_AREA), items.floatPoint(DBI_MACHINE_CAP_END_AREA),
                                 items.longPoint(DBI_DRI_REAMING_ON), items.floatVector(DBI_DRI_PEN_RATE_FLOW_CALIB_TABLE));
    // Works on the bit force controller created above and has to use that same instance, because
    // the restart changes its settings directly.
    auto* restart = new DFCNetforceRestartLastActuations(
        *bitForceControl, items.boolPoint(DBI_DRI_DFC_IS_RESTART_LAST_ACTUATION_ACTIVE_DEBUG));
    // The counterpart for the penetration rate controller, which it switches in and out of
    // collaring.
    auto* collaring = new DrillFeedControlDataCollaringPenrate(
        *penRateControl, items.boolPoint(DBI_DRI_DFC_IS_RESTART_LAST_ACTUATION_ACTIVE_DEBUG));

    // The machine is created before its data because the data's constructor takes it; the data
    // then goes back in through initialize.
    auto* fsm = new DrillFeedControlFsm();
    // Filled by name, so a new input can be added without disturbing the order of the others.
    DrillFeedControlFsmData::Inputs in;
    in.eventService = &eventService;
    in.bitForceControl = bitForceControl;
    in.penRateControl = penRateControl;
    in.flowActuationCalc = flowActuationCalc;
    in.penetrationRateCalculation = penetrationRateCalculation;
    in.drillInput = &drillInput;
    in.bitForceParam = &bitForceControlParam;
    in.restart = restart;
    in.collaring = collaring;
    in.lengthSensorUsed = lengthSensorUsed;
    // Passed as a datapoint address rather than a value, so the current state of the sensor can be
    // read later, unlike lengthSensorUsed, which is fixed here.
    in.lengthSensorOk = &items.boolPoint(DBI_INP_OK_LENGTH_SENS);
    in.stateDebug = &items.longPoint(DBI_DRI_DFC_STATE_DEBUG);
    in.debugLogger = &debugLogger;
    in.developerLog = new DfcDeveloperLogFront();
    auto* data = new DrillFeedControlFsmData(fsm, in);
    // Comes last: the machine needs its data, with all inputs set, before it can be used by the
    // caller.
    fsm->initialize(data);
    return fsm;
}

} // namespace rb::drillControl::drillFeedControl
