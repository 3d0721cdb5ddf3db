/*
 * Builds the whole stinger control from datapoints and services and returns its manager. Two item
 * tables describe the base and the top level, so the same helper functions build both. For each
 * level, four stingers get a chain of wrappers, an active group receives them, a passive group
 * starts empty, and a configuration and a lever input sit on top. Both levels share one pressure
 * regulator and one move surveillance. Objects are made from the inside out because each takes
 * pointers to those it uses; links that run in a circle are closed afterwards with setPartner and
 * build.
 */
#include "Stingers/StingerControlAssembly.h"

#include <array>

#include "Base/items/BaseDbTable.h"
#include "DrillControl/OwnUnitItems.h"
#include "KMInterface/KMItemIds.h"
#include "MainDrillFSM/RBLever.h"
#include "RBInterface/RigDataPointIds.h"
#include "Stingers/Fsm/KMInclinometerAlarms.h"
#include "Stingers/Fsm/ModeAwareStingerInput.h"
#include "Stingers/Fsm/PressureOutputControl.h"
#include "Stingers/Fsm/PressureRegulator.h"
#include "Stingers/Fsm/PwmStingerManagerFsm.h"
#include "Stingers/Fsm/StingerActiveConfiguration.h"
#include "Stingers/Fsm/StingerInput.h"
#include "Stingers/Fsm/StingerMoveSurveillance.h"
#include "Stingers/PwmStinger/PwmStinger.h"
#include "Stingers/PwmStinger/StingerControl.h"
#include "Stingers/PwmStinger/StingerForcedOutput.h"
#include "Stingers/PwmStinger/StingerPressurized.h"
#include "Stingers/StingerGroupHandler.h"

namespace kalder::stinger {

namespace {

// The four group handlers, active and passive at both levels, request and release the aux valve
// under this one number.
constexpr int kStingerGroupValveUser = 5;
constexpr std::int32_t kRigInclinometerEvent = 140;
constexpr std::int32_t kDerrickInclinometerEvent = 20005;  // EV_DERRICK_ANGLE_WARNING

// The item ids that differ between the base and the top level. Both tables fill it by position and
// the single ids all have the same type, so a new or moved field must change in both tables at the
// same place; a swap would compile and wire the wrong datapoint.
struct LevelItems {
    // Index 0 to 3 is front left, front right, rear left, rear right. It is passed on as the
    // stinger's id and matches selections 0 to 3 of StingerInput, so the other arrays here must
    // keep the same order.
    std::array<std::int32_t, 4> outputs;
    std::array<std::int32_t, 4> pressures;
    std::int32_t contactLostPressure;
    std::int32_t contactOkPressure;
    // One pair of current limits for each direction; StingerGroupHandler::mapLever turns the lever
    // value into a signed current between them.
    std::int32_t inMinCurrent;
    std::int32_t inMaxCurrent;
    std::int32_t outMinCurrent;
    std::int32_t outMaxCurrent;
    std::int32_t autoPressCurrent;
    std::int32_t activePressure;
    // The pressure output's pressures, in and out, with and without the
    // interlock, and its ramp.
    std::int32_t inPressure;
    std::int32_t outPressure;
    std::int32_t inPressureNoInterlock;
    std::int32_t outPressureNoInterlock;
    std::int32_t rampRate;
    // Set by publishContact and cleared by resetContact. The active and the passive group of a
    // level write the same item.
    std::int32_t groupContact;
    std::array<std::int32_t, 4> activeEnabled;
    std::int32_t changeable;
};

// At the base, in goes with up and out with down. The top table has the opposite pairs, so an
// entry cannot be carried over by changing only BASE to TOP.
const LevelItems kBaseStingerItems = {
    {DBI_OUT_R_STINGER_BASE_FRONT_LEFT, DBI_OUT_R_STINGER_BASE_FRONT_RIGHT, DBI_OUT_R_STINGER_BASE_REAR_LEFT,
     DBI_OUT_R_STINGER_BASE_REAR_RIGHT},
    {DBI_INP_V_BASE_FRONT_LEFT_STINGER_PRESSURE, DBI_INP_V_BASE_FRONT_RIGHT_STINGER_PRESSURE,
     DBI_INP_V_BASE_REAR_LEFT_STINGER_PRESSURE, DBI_INP_V_BASE_REAR_RIGHT_STINGER_PRESSURE},
    DBI_BASE_STINGER_ROCK_CONTACT_LOST_PRESSURE,
    DBI_BASE_STINGER_ROCK_CONTACT_OK_PRESSURE,
    DBI_BASE_STINGER_IN_MIN_CURRENT,
    DBI_BASE_STINGER_IN_MAX_CURRENT,
    DBI_BASE_STINGER_OUT_MIN_CURRENT,
    DBI_BASE_STINGER_OUT_MAX_CURRENT,
    DBI_BASE_STINGER_AUTO_PRESS_CURRENT,
    DBI_ACTIVE_BASE_STINGER_PRESSURE,
    DBI_BASE_STINGER_IN_UP_PRESSURE,
    DBI_BASE_STINGER_OUT_DOWN_PRESSURE,
    DBI_BASE_STINGER_IN_UP_PRESSURE_NOINTERLOCK,
    DBI_BASE_STINGER_OUT_DOWN_PRESSURE_NOINTERLOCK,
    DBI_BASE_STINGER_RAMP_TIME_BAR_PER_SECOND,
    DBI_ALL_BASE_STINGERS_ROCK_CONTACT,
    {DBI_IS_BASE_STINGER_FRONT_LEFT_ACTIVE_ENABLED, DBI_IS_BASE_STINGER_FRONT_RIGHT_ACTIVE_ENABLED,
     DBI_IS_BASE_STINGER_REAR_LEFT_ACTIVE_ENABLED, DBI_IS_BASE_STINGER_REAR_RIGHT_ACTIVE_ENABLED},
    DBI_BASE_STINGER_ENABLE_DISABLE_IS_CHANGEABLE,
};

const LevelItems kTopStingerItems = {
    {DBI_OUT_R_STINGER_TOP_FRONT_LEFT, DBI_OUT_R_STINGER_TOP_FRONT_RIGHT, DBI_OUT_R_STINGER_TOP_REAR_LEFT,
     DBI_OUT_R_STINGER_TOP_REAR_RIGHT},
    {DBI_INP_V_TOP_FRONT_LEFT_STINGER_PRESSURE, DBI_INP_V_TOP_FRONT_RIGHT_STINGER_PRESSURE,
     DBI_INP_V_TOP_REAR_LEFT_STINGER_PRESSURE, DBI_INP_V_TOP_REAR_RIGHT_STINGER_PRESSURE},
    DBI_TOP_STINGER_ROCK_CONTACT_LOST_PRESSURE,
    DBI_TOP_STINGER_ROCK_CONTACT_OK_PRESSURE,
    DBI_TOP_STINGER_IN_MIN_CURRENT,
    DBI_TOP_STINGER_IN_MAX_CURRENT,
    DBI_TOP_STINGER_OUT_MIN_CURRENT,
    DBI_TOP_STINGER_OUT_MAX_CURRENT,
    DBI_TOP_STINGER_AUTO_PRESS_CURRENT,
    DBI_ACTIVE_TOP_STINGER_PRESSURE,
    DBI_TOP_STINGER_IN_DOWN_PRESSURE,
    DBI_TOP_STINGER_OUT_UP_PRESSURE,
    DBI_TOP_STINGER_IN_DOWN_PRESSURE_NOINTERLOCK,
    DBI_TOP_STINGER_OUT_UP_PRESSURE_NOINTERLOCK,
    DBI_TOP_STINGER_RAMP_TIME_BAR_PER_SECOND,
    DBI_ALL_TOP_STINGERS_ROCK_CONTACT,
    {DBI_IS_TOP_STINGER_FRONT_LEFT_ACTIVE_ENABLED, DBI_IS_TOP_STINGER_FRONT_RIGHT_ACTIVE_ENABLED,
     DBI_IS_TOP_STINGER_REAR_LEFT_ACTIVE_ENABLED, DBI_IS_TOP_STINGER_REAR_RIGHT_ACTIVE_ENABLED},
    DBI_TOP_STINGER_ENABLE_DISABLE_IS_CHANGEABLE,
};

// An inclinometer's items and alarm event, whether its angles are in
// radians and whether it publishes its alarm.
struct InclinometerItems {
    std::int32_t angleX;
    std::int32_t angleY;
    std::int32_t startValueX;
    std::int32_t startValueY;
    std::int32_t alarmAngle;
    std::int32_t deviations;
    std::int32_t setStartValues;
    std::int32_t eventId;
    bool anglesInRadians;
    bool publishEvent;
};

const InclinometerItems kRigInclinometer = {DBI_INP_V_INCLINATION_X,
                                            DBI_INP_V_INCLINATION_Y,
                                            DBI_RIG_ANGLE_START_VALUE_X,
                                            DBI_RIG_ANGLE_START_VALUE_Y,
                                            DBI_RIG_INC_ALARM_ANGLE,
                                            DBI_RIG_ANGLE_DIFF,
                                            DBI_TRIG_SET_RIG_INC_START_VALUES,
                                            kRigInclinometerEvent,
                                            false,
                                            false};

// Unlike the rig inclinometer, this one has its angles in radians and publishes its alarm.
const InclinometerItems kDerrickInclinometer = {DBI_INP_V_DERRICK_INCLINATION_X,
                                                DBI_INP_V_DERRICK_INCLINATION_Y,
                                                DBI_DERRICK_ANGLE_START_VALUE_X,
                                                DBI_DERRICK_ANGLE_START_VALUE_Y,
                                                DBI_DERRICK_INC_ALARM_ANGLE,
                                                DBI_DERRICK_ANGLE_DIFF,
                                                DBI_TRIG_SET_DERRICK_INC_START_VALUES,
                                                kDerrickInclinometerEvent,
                                                true,
                                                true};

// The four chains of a level, built step by step for all four stingers.
std::array<StingerPressurized*, 4> buildStingerChains(StingerControlParts& parts, rb::drillControl::OwnUnitItems& items,
                                                      zel::events::IEventService* eventService, const LevelItems& level)
{
    std::array<PwmStinger*, 4> stingers{};
    std::array<StingerForcedOutput*, 4> forced{};
    std::array<StingerControl*, 4> controls{};
    std::array<StingerPressurized*, 4> pressurized{};
    // Each pass wraps the four objects of the pass before, innermost first. StingerPressurized
    // holds the StingerControl, which checks the emergency stop and the auxiliary system;
    // StingerForcedOutput then checks the forced flag, and PwmStinger comes last.
    for (int i = 0; i < 4; ++i) {
        stingers[i] =
            parts.keep(new PwmStinger(&items.longPoint(level.outputs[i]), &items.floatPoint(level.pressures[i])));
    }
    // Both levels use the same forced output item, so setting it blocks the commands of all eight
    // stingers.
    for (int i = 0; i < 4; ++i) {
        forced[i] = parts.keep(new StingerForcedOutput(&items.boolPoint(DBI_STINGERS_FORCED_OUTPUT), stingers[i]));
    }
    // The emergency stop item is shared in the same way, so one change stops the stingers of both
    // levels.
    for (int i = 0; i < 4; ++i) {
        controls[i] =
            parts.keep(new StingerControl(&items.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), forced[i], eventService));
    }
    // The contact limits belong to the level, but the active pressure and the two percentages
    // behind the supervision thresholds are common items. With 200, 80 and 60 in them, stingers of
    // both levels drop to level 2 at 160 and to level 3 at 120.
    for (int i = 0; i < 4; ++i) {
        pressurized[i] = parts.keep(new StingerPressurized(
            controls[i], i, &items.floatPoint(level.contactLostPressure), &items.floatPoint(level.contactOkPressure),
            &items.floatPoint(DBI_ACTIVE_STINGER_PRESSURE_BAR), &items.longPoint(DBI_STINGER_PRESSURE_LOW_WARN_PROCENT),
            &items.longPoint(DBI_STINGER_PRESSURE_LOW_ABORT_PROCENT)));
    }
    return pressurized;
}

// The pressure output of a level, over the regulator both levels share.
PressureOutputControl* buildPressureOutput(StingerControlParts& parts, rb::drillControl::OwnUnitItems& items,
                                           PressureRegulator* regulator, const LevelItems& level)
{
    return parts.keep(new PressureOutputControl(
        regulator, &items.floatPoint(level.inPressure), &items.floatPoint(level.outPressure),
        &items.floatPoint(level.inPressureNoInterlock), &items.floatPoint(level.outPressureNoInterlock),
        &items.floatPoint(level.activePressure), &items.longPoint(level.rampRate)));
}

KMInclinometerAlarms* buildInclinometer(StingerControlParts& parts, rb::drillControl::OwnUnitItems& items,
                                        zel::events::IEventService* eventService, const InclinometerItems& inclinometer,
                                        ZelStopWatch::TickSource ticks)
{
    // Many neighbouring arguments have the same type, so the compiler does not catch a swap of X
    // and Y.
    return parts.keep(new KMInclinometerAlarms(
        eventService, &items.floatPoint(inclinometer.angleX), &items.floatPoint(inclinometer.angleY),
        &items.floatPoint(inclinometer.startValueX), &items.floatPoint(inclinometer.startValueY),
        &items.longPoint(inclinometer.alarmAngle), &items.floatVector(inclinometer.deviations),
        &items.boolPoint(inclinometer.setStartValues), inclinometer.eventId, inclinometer.anglesInRadians,
        inclinometer.publishEvent, ticks));
}

// Picks the event for a level, so that buildStingerGroup serves both. The caller makes both
// prototypes before the call, and the reference to the one not chosen is dropped afterwards.
boost::intrusive_ptr<zel::events::Event> levelEvent(bool base, boost::intrusive_ptr<zel::events::Event> baseEvent,
                                               boost::intrusive_ptr<zel::events::Event> topEvent)
{
    return base ? baseEvent : topEvent;
}

// The flag base only picks the published events, while level picks the datapoints. The two must
// agree: true with kBaseStingerItems, false with kTopStingerItems. Otherwise a group would publish
// its contact as that of the other level.
StingerGroupHandler* buildStingerGroup(StingerControlParts& parts, rb::drillControl::OwnUnitItems& items,
                                       zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                                       IAuxValve* auxValve, IPressureOutputControl* outputControl,
                                       IStingerMoveSurveillance* surveillance,
                                       km::diagnostics::IExternalConditionsKM* externalConditions,
                                       const LevelItems& level, bool base)
{
    // The active and the passive group of a level get the same arguments and differ only in the
    // stingers they hold. The currents go in as minimum before maximum and in before out; they
    // share one type, so a swap would compile and drive with the wrong range.
    return parts.keep(new StingerGroupHandler(
        eventService, timerService, auxValve, surveillance, outputControl, externalConditions,
        &items.longPoint(level.inMinCurrent), &items.longPoint(level.inMaxCurrent),
        &items.longPoint(level.outMinCurrent), &items.longPoint(level.outMaxCurrent),
        &items.longPoint(level.autoPressCurrent), &items.floatPoint(level.activePressure),
        &items.floatPoint(level.contactOkPressure), &items.boolPoint(level.groupContact),
        &items.floatPoint(DBI_STINGER_PROCENT_OF_REQUESTED_PRESSURE_OK), kStingerGroupValveUser,
        levelEvent(base, EvBaseStingersRockContact::prototype(), EvTopStingersRockContact::prototype()),
        levelEvent(base, EvBaseStingerRockContactLost::prototype(), EvTopStingerRockContactLost::prototype()),
        levelEvent(base, EvBaseStingersDrillPressureContact::prototype(),
                   EvTopStingersDrillPressureContact::prototype()),
        levelEvent(base, EvBaseStingersLastRequestOutputPressureContact::prototype(),
                   EvTopStingersLastRequestOutputPressureContact::prototype())));
}

StingerActiveConfiguration* buildActiveConfiguration(StingerControlParts& parts, rb::drillControl::OwnUnitItems& items,
                                                     IStingerGroupHandler* active, IStingerGroupHandler* passive,
                                                     const LevelItems& level)
{
    // The enable flags go in by corner, so reordering the activeEnabled array would switch the
    // wrong stinger. The database loading flag is common to both levels.
    return parts.keep(new StingerActiveConfiguration(
        active, passive, &items.boolPoint(level.activeEnabled[0]), &items.boolPoint(level.activeEnabled[1]),
        &items.boolPoint(level.activeEnabled[2]), &items.boolPoint(level.activeEnabled[3]),
        &items.boolPoint(level.changeable), &items.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS)));
}

} // namespace

// Each object made here is handed to parts at once. The services and interfaces passed in are not:
// only their pointers are passed on, so they must live as long as the returned manager is used.
PwmStingerManager* createStingerManager(zel::datapoint::IDatapointServer* datapointServer,
                                        zel::events::IEventService* eventService,
                                        zel::time::ITimerService* timerService, rb::IEventReport* eventReport,
                                        IAuxValve* auxValve, km::diagnostics::IExternalConditionsKM* externalConditions,
                                        IMovingMechanicsCommonDataSupplier* movingMechanics, IFlowSensor* flowSensor,
                                        IDrillCommandBroker* drillCommandBroker, std::int32_t executionPeriodMs,
                                        StingerControlParts* parts, rb::gearbox::IKeyLed* keyLed,
                                        ZelStopWatch::TickSource ticks)
{
    // With null the parts are created here and no pointer to them is returned, so only a caller
    // who passes its own can release them.
    if (parts == nullptr) {
        // Kept for the life of the program.
        parts = new StingerControlParts();
    }
    // This accessor is local and ends with the function, whereas the parts are built with the
    // addresses of the points it returns. Those points must therefore live outside it.
    rb::drillControl::OwnUnitItems items(*datapointServer);
    const double period = static_cast<double>(executionPeriodMs);

    // Made first and without its data, because PwmStingerManagerData takes this pointer;
    // build(data) below completes it.
    auto* fsm = parts->keep(new PwmStingerManagerFsm(ticks));
    auto* regulator = parts->keep(new PressureRegulator(
        &items.longPoint(DBI_OUT_R_PRESSURE_CTRL_STINGERS), &items.boolPoint(DBI_STINGERS_FORCED_OUTPUT),
        &items.longPoint(DBI_PRESSURE_REG_MIN_CURRENT), &items.floatPoint(DBI_PRESSURE_REG_MIN_PRESSURE),
        &items.longPoint(DBI_PRESSURE_REG_MAX_CURRENT), &items.floatPoint(DBI_PRESSURE_REG_MAX_PRESSURE),
        &items.floatPoint(DBI_PRESSURE_REG_REQUESTED_PRESSURE),
        &items.longPoint(DBI_PRESSURE_REG_MAX_ALOUD_OUTPUT_CURRENT), eventService, period));
    auto* topOutput = buildPressureOutput(*parts, items, regulator, kTopStingerItems);
    // Shared by all four groups and the manager data. It has a single volume counter, so
    // isVolumeExceeded must be called once per period in total, not once per group.
    auto* surveillance =
        parts->keep(new StingerMoveSurveillance(flowSensor, &items.floatPoint(DBI_STINGER_MOVE_FLOW_LIMIT),
                                                &items.floatPoint(DBI_STINGER_MOVE_ALARM_VOLUME_LIMIT),
                                                &items.floatPoint(DBI_STINGER_MOVE_ALARM_VOLUME_VALUE), period));

    const auto baseStingers = buildStingerChains(*parts, items, eventService, kBaseStingerItems);
    auto* baseOutput = buildPressureOutput(*parts, items, regulator, kBaseStingerItems);
    auto* baseActive = buildStingerGroup(*parts, items, eventService, timerService, auxValve, baseOutput, surveillance,
                                         externalConditions, kBaseStingerItems, true);
    // All four stingers are added to the active group here without a look at the activeEnabled
    // items.
    for (StingerPressurized* stinger : baseStingers) {
        baseActive->addStinger(stinger);
    }
    // Starts without stingers, which the handler allows: its pressures are then 0, allReached and
    // isAnyStingerOut return false. It uses the same pressure output as the active group.
    auto* basePassive = buildStingerGroup(*parts, items, eventService, timerService, auxValve, baseOutput,
                                          surveillance, externalConditions, kBaseStingerItems, true);
    auto* baseConfiguration = buildActiveConfiguration(*parts, items, baseActive, basePassive, kBaseStingerItems);
    auto* baseLever = parts->keep(new RBLever(1));
    auto* baseLeverInput = parts->keep(new StingerInput(baseLever, baseConfiguration, false));
    // The manager data gets this wrapper and not the plain lever input, so that readings of the
    // lever go through it.
    auto* baseInput = parts->keep(new ModeAwareStingerInput(eventService, baseLeverInput));

    const auto topStingers = buildStingerChains(*parts, items, eventService, kTopStingerItems);
    auto* topActive = buildStingerGroup(*parts, items, eventService, timerService, auxValve, topOutput, surveillance,
                                        externalConditions, kTopStingerItems, false);
    for (StingerPressurized* stinger : topStingers) {
        topActive->addStinger(stinger);
    }
    auto* topPassive = buildStingerGroup(*parts, items, eventService, timerService, auxValve, topOutput, surveillance,
                                         externalConditions, kTopStingerItems, false);
    auto* topConfiguration = buildActiveConfiguration(*parts, items, topActive, topPassive, kTopStingerItems);
    auto* topLever = parts->keep(new RBLever(0));
    auto* topLeverInput = parts->keep(new StingerInput(topLever, topConfiguration, true));
    auto* topInput = parts->keep(new ModeAwareStingerInput(eventService, topLeverInput));

    auto* inputActive = parts->keep(new StingerInputActive());
    // Each configuration needs the other, so neither can take it in its constructor. They are
    // joined once both exist and before the manager data receives them.
    baseConfiguration->setPartner(topConfiguration);
    topConfiguration->setPartner(baseConfiguration);

    auto* rigInclinometer = buildInclinometer(*parts, items, eventService, kRigInclinometer, ticks);
    auto* derrickInclinometer = buildInclinometer(*parts, items, eventService, kDerrickInclinometer, ticks);

    // Base corners fill 0 to 3 and top corners 4 to 7, so top rear left is 4 + 2 = 6. These are
    // the raw long points, not the float pressures given to the stingers.
    const std::array<zel::datapoint::LongDatapoint*, 8> rawPressures = {
        &items.longPoint(DBI_INP_R_BASE_FRONT_LEFT_STINGER_PRESSURE),
        &items.longPoint(DBI_INP_R_BASE_FRONT_RIGHT_STINGER_PRESSURE),
        &items.longPoint(DBI_INP_R_BASE_REAR_LEFT_STINGER_PRESSURE),
        &items.longPoint(DBI_INP_R_BASE_REAR_RIGHT_STINGER_PRESSURE),
        &items.longPoint(DBI_INP_R_TOP_FRONT_LEFT_STINGER_PRESSURE),
        &items.longPoint(DBI_INP_R_TOP_FRONT_RIGHT_STINGER_PRESSURE),
        &items.longPoint(DBI_INP_R_TOP_REAR_LEFT_STINGER_PRESSURE),
        &items.longPoint(DBI_INP_R_TOP_REAR_RIGHT_STINGER_PRESSURE)};
    // Groups and inputs go in base first, but topConfiguration stands before baseConfiguration.
    // Both have the same type, so reordering them to match the others would compile and exchange
    // the levels.
    auto* data = parts->keep(new PwmStingerManagerData(
        fsm, eventService, eventReport, baseActive, basePassive, topActive, topPassive, baseInput, topInput,
        inputActive, surveillance, topConfiguration, baseConfiguration, rigInclinometer, derrickInclinometer,
        drillCommandBroker, &items.longPoint(DBI_STINGERS_STATE_ID), rawPressures,
        &items.boolPoint(DBI_DISABLE_STINGER_INTERLOCK), &items.boolPoint(DBI_STINGERS_FORCED_OUTPUT),
        &items.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), &items.boolPoint(DBI_HAS_ANY_STINGER_ROCK_CONTACT),
        &items.boolPoint(DBI_DOWNREAMING_ACTIVE), &items.boolPoint(DBI_RB_SECOND_FUNCTION_PRESSED),
        &items.floatPoint(DBI_STINGER_PROCENT_OF_DRILL_PRESSURE_KEY), &items.boolPoint(DBI_STINGERS_SAVE_DEVLOG),
        &items.longPoint(DBI_CURRENT_MENU), movingMechanics, keyLed));
    // Closes the circle: data already holds the fsm, and the fsm gets the data here. It has to
    // happen before the manager is returned, as the caller may call execute() right away.
    fsm->build(data);
    return parts->keep(new PwmStingerManager(data));
}

} // namespace kalder::stinger
