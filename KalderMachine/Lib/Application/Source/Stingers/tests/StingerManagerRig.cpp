/*
 * Builds the stinger manager machine over fakes, drives it and takes it down again, so that each
 * test case can begin from the same state. start() removes the old machine, resets the fakes and
 * items, and only then creates the new machine and its data. Events go in through dispatch() or
 * execute(), and the results come out through state(), takeLog() and the recorded reports. The
 * machine and its data are created, used and destroyed inside rig.onContext, and the functions
 * here count on that call having finished its work when it returns.
 */
#include "StingerManagerRig.h"

#include <map>
#include <stdexcept>

#include "Stingers/PwmStingerManager.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace stingertest {

namespace {

// Pairs a name with the event type's shared prototype. The type cannot be deduced from the name,
// so each call has to spell it out.
template <class Ev>
std::pair<std::string, boost::intrusive_ptr<zel::events::Event>> namedStingerEvent(const char* name)
{
    return {name, Ev::prototype()};
}

// The names state() can answer with. A state of the machine that is not in this list makes state()
// return an empty string, so a new state has to be added here before a test can expect it.
const char* const kStingerStateKeys[] = {
    "STop", "SNormalMode", "SStingerUsageConditionsOk", "SStingerStart", "SBaseOutDown", "SBaseInUp", "STopOutUp",
    "STopInDown", "SMovePassiveStingers1", "SAbort", "STopActivePressurized", "STopPressurizedStart",
    "SMovePassiveStingers2", "STopRampUpPressure", "STopValveOpenAuto", "STopValveClosed", "SBaseActivePressurized",
    "SBasePressurizedStart", "SMovePassiveStingers3", "SBaseRampUpPressure", "SBaseValveOpenAuto", "SBaseValveClosed",
    "STopPressurizedMoveStingers", "STopPressurizedTopOutUp", "STopFrontLeftOutUpInDown", "STopRearLeftOutUpInDown",
    "STopRearRightOutUpInDown", "STopFrontRightOutUpInDown", "SMovePassiveStingers4", "STopPressurizedBaseOutDown",
    "SFrontLeftBaseOutDownInUp", "SRearLeftBaseOutDownInUp", "SRearRightBaseOutDownInUp",
    "SFrontRightBaseOutDownInUp", "STopPressurizedLeverNeutral", "SMovePassiveStingers5", "SDisabledInterlockMode",
    "SDisabledInterlockBaseOutDown", "SDisabledInterlockBaseInUp", "SDisabledInterlockTopOutUp",
    "SDisabledInterlockTopInDown", "SEmergencyStop"};

} // namespace

// Looks the name up exactly as written in the map. The two events from other namespaces have their
// full qualified names as keys, for example "km::EvButtonDisablePositionStingerInterlockReleased",
// and are not found by the short form.
boost::intrusive_ptr<zel::events::Event> stingerEventNamed(const std::string& name)
{
    // Built on the first call and kept until the program ends, so repeated dispatches of one name
    // share the same event instance.
    static const std::map<std::string, boost::intrusive_ptr<zel::events::Event>> events = {
        namedStingerEvent<kalder::stinger::EvEmergencyStop>("EvEmergencyStop"),
        namedStingerEvent<kalder::stinger::EvEmergencyStopReleased>("EvEmergencyStopReleased"),
        namedStingerEvent<kalder::stinger::EvDisableInterlock>("EvDisableInterlock"),
        namedStingerEvent<kalder::stinger::EvEnableInterlock>("EvEnableInterlock"),
        namedStingerEvent<kalder::stinger::EvStingerForcedOutput>("EvStingerForcedOutput"),
        namedStingerEvent<rb::motorcontrol::EvAuxilarySystemStopped>("rb::motorcontrol::EvAuxilarySystemStopped"),
        namedStingerEvent<km::EvButtonDisablePositionStingerInterlockReleased>(
            "km::EvButtonDisablePositionStingerInterlockReleased"),
        namedStingerEvent<kalder::stinger::EvDrillTypeDirectionActiveBaseStingers>("EvDrillTypeDirectionActiveBaseStingers"),
        namedStingerEvent<kalder::stinger::EvDrillTypeDirectionActiveTopStingers>("EvDrillTypeDirectionActiveTopStingers"),
        namedStingerEvent<kalder::stinger::EvStingersMovementVolumeAlarm>("EvStingersMovementVolumeAlarm"),
        namedStingerEvent<kalder::stinger::EvDerrickInclinometerAlarm>("EvDerrickInclinometerAlarm"),
        namedStingerEvent<kalder::stinger::EvLockedStingerAbortPressure>("EvLockedStingerAbortPressure"),
        namedStingerEvent<kalder::stinger::EvStingerAutoButtonPressed>("EvStingerAutoButtonPressed"),
        namedStingerEvent<kalder::stinger::EvBaseStingerRockContactLost>("EvBaseStingerRockContactLost"),
        namedStingerEvent<kalder::stinger::EvBaseStingersDrillPressureContact>("EvBaseStingersDrillPressureContact"),
        namedStingerEvent<kalder::stinger::EvBaseStingersLastRequestOutputPressureContact>(
            "EvBaseStingersLastRequestOutputPressureContact"),
        namedStingerEvent<kalder::stinger::EvTopStingersRockContact>("EvTopStingersRockContact"),
        namedStingerEvent<kalder::stinger::EvTopStingersDrillPressureContact>("EvTopStingersDrillPressureContact"),
        namedStingerEvent<kalder::stinger::EvTopStingersLastRequestOutputPressureContact>(
            "EvTopStingersLastRequestOutputPressureContact"),
        namedStingerEvent<kalder::stinger::EvBaseOutDown>("EvBaseOutDown"),
        namedStingerEvent<kalder::stinger::EvBaseInUp>("EvBaseInUp"),
        namedStingerEvent<kalder::stinger::EvTopOutUp>("EvTopOutUp"),
        namedStingerEvent<kalder::stinger::EvTopInDown>("EvTopInDown"),
        namedStingerEvent<kalder::stinger::EvTopOutUpAll>("EvTopOutUpAll"),
        namedStingerEvent<kalder::stinger::EvTopFrontLeftOutUpInDown>("EvTopFrontLeftOutUpInDown"),
        namedStingerEvent<kalder::stinger::EvTopRearLeftOutUpInDown>("EvTopRearLeftOutUpInDown"),
        namedStingerEvent<kalder::stinger::EvTopRearRightOutUpInDown>("EvTopRearRightOutUpInDown"),
        namedStingerEvent<kalder::stinger::EvTopFrontRightOutUpInDown>("EvTopFrontRightOutUpInDown"),
        namedStingerEvent<kalder::stinger::EvBaseFrontLeftOutDownInUp>("EvBaseFrontLeftOutDownInUp"),
        namedStingerEvent<kalder::stinger::EvBaseRearLeftOutDownInUp>("EvBaseRearLeftOutDownInUp"),
        namedStingerEvent<kalder::stinger::EvBaseRearRightOutDownInUp>("EvBaseRearRightOutDownInUp"),
        namedStingerEvent<kalder::stinger::EvBaseFrontRightOutDownInUp>("EvBaseFrontRightOutDownInUp"),
        namedStingerEvent<kalder::stinger::EvMovePassiveStingers>("EvMovePassiveStingers"),
        namedStingerEvent<kalder::stinger::EvMoveStingersFinished>("EvMoveStingersFinished"),
    };
    const auto found = events.find(name);
    // A misspelt name in a test stops here with the name in the message, instead of sending a null
    // event into the machine.
    if (found == events.end()) {
        throw std::logic_error("no stinger event " + name);
    }
    return found->second;
}

// Leaves the machine and data pointers empty. start() has to come before dispatch(), execute() and
// state(), which use them without a check.
StingerManagerRig::StingerManagerRig() = default;

// Takes the machine down on the context. Left to the members' own destructors, it would be
// destroyed outside rig.onContext.
StingerManagerRig::~StingerManagerRig()
{
    stop();
}

// Can be called repeatedly within one test, which the table tests do for each row. Values a test
// sets on the groups, levers, usage conditions or watched items must be written after this call,
// or they are overwritten here.
void StingerManagerRig::start(bool build)
{
    // The old data goes first, so that it does not react to the item writes below or read fakes
    // that are half reset.
    stop();
    for (LoggingGroup* group : {&baseActive, &basePassive, &topActive, &topPassive}) {
        group->anyOut = false;
        group->contact = false;
        group->contactLost = false;
        group->groupPressure = 0.0;
        group->stored = 0.0;
    }
    // Only the readings go back to no selection; the levers' update counters run on across
    // restarts.
    baseLever.state = topLever.state = kalder::stinger::StingerInputState{4, 0, 0.0};
    usage.forced = false;
    usage.drillingMode = false;
    // Together with the two false flags above, this meets the usage conditions, so the first
    // execute can leave SStingerUsageConditionsOk unless a test changes one of them.
    usage.auxRunning = true;
    surveillance.exceeded = false;
    broker.commands.clear();
    const std::int32_t watched[] = {DBI_DISABLE_STINGER_INTERLOCK, DBI_STINGERS_FORCED_OUTPUT,
                                    DBI_EMERGENCY_STOP_ACTIVATED,  DBI_DOWNREAMING_ACTIVE,
                                    DBI_RB_SECOND_FUNCTION_PRESSED, DBI_STINGERS_SAVE_DEVLOG};
    // Written before the new data exists, so it starts from known values instead of what the
    // previous case left behind.
    for (std::int32_t id : watched) {
        rig.setBool(id, false);
    }
    rig.setLong(DBI_CURRENT_MENU, 0);
    // Given in percent: the sequences test writes 150.0 and reads back a key factor of 1.5.
    rig.setFloat(DBI_STINGER_PROCENT_OF_DRILL_PRESSURE_KEY, 70.0);
    // The order counts, since the data receives the points as a plain array: base then top, and
    // within each level front left, front right, rear left, rear right.
    const std::int32_t raws[] = {DBI_INP_R_BASE_FRONT_LEFT_STINGER_PRESSURE, DBI_INP_R_BASE_FRONT_RIGHT_STINGER_PRESSURE,
                                 DBI_INP_R_BASE_REAR_LEFT_STINGER_PRESSURE,  DBI_INP_R_BASE_REAR_RIGHT_STINGER_PRESSURE,
                                 DBI_INP_R_TOP_FRONT_LEFT_STINGER_PRESSURE,  DBI_INP_R_TOP_FRONT_RIGHT_STINGER_PRESSURE,
                                 DBI_INP_R_TOP_REAR_LEFT_STINGER_PRESSURE,   DBI_INP_R_TOP_REAR_RIGHT_STINGER_PRESSURE};
    for (std::int32_t id : raws) {
        // Well above the cable check's limit, where 10 is still accepted and 9 is reported, so no
        // sensor report mixes into the other tests.
        rig.setLong(id, 500);
    }
    rig.onContext([this, &raws, build] {
        // The machine comes first because the data takes its pointer. It reads its time from the
        // manual tick count, which lets a test decide how much time passes.
        fsm = std::make_unique<kalder::stinger::PwmStingerManagerFsm>(&ManualTickCount::ticks);
        std::array<zel::datapoint::LongDatapoint*, 8> rawPoints{};
        for (std::size_t i = 0; i < rawPoints.size(); ++i) {
            rawPoints[i] = rig.longPoint(raws[i]);
        }
        // Many neighbouring arguments have the same type, so the compiler does not notice a swap.
        // The groups and levers go base before top, but the configurations go top before base.
        data = std::make_unique<kalder::stinger::PwmStingerManagerData>(
            fsm.get(), rig.events(), &reports, &baseActive, &basePassive, &topActive, &topPassive, &baseLever,
            &topLever, &inputActive, &surveillance, &topConfiguration, &baseConfiguration, &rigInclinometer,
            &derrickInclinometer, &broker, rig.longPoint(DBI_STINGERS_STATE_ID), rawPoints,
            rig.boolPoint(DBI_DISABLE_STINGER_INTERLOCK), rig.boolPoint(DBI_STINGERS_FORCED_OUTPUT),
            rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), rig.boolPoint(DBI_HAS_ANY_STINGER_ROCK_CONTACT),
            rig.boolPoint(DBI_DOWNREAMING_ACTIVE), rig.boolPoint(DBI_RB_SECOND_FUNCTION_PRESSED),
            rig.floatPoint(DBI_STINGER_PROCENT_OF_DRILL_PRESSURE_KEY), rig.boolPoint(DBI_STINGERS_SAVE_DEVLOG),
            rig.longPoint(DBI_CURRENT_MENU), &usage, &keyLed);
        // Building needs the finished data, which closes the link between the two objects. With
        // build false the test gets the data over a machine that has not been built yet.
        if (build) {
            fsm->build(data.get());
        }
    });
    // Drops whatever construction and building logged or reported, so a test sees only what it
    // causes itself.
    takeLog();
    reports.clear();
}

// Does nothing when there is no machine, so start() and the destructor can call it without asking
// first.
void StingerManagerRig::stop()
{
    if (data == nullptr) {
        return;
    }
    rig.onContext([this] {
        // Reverse order of creation: the data was constructed with a pointer to the machine and
        // goes before it.
        data.reset();
        fsm.reset();
    });
}

// The name is resolved before the context is entered, so an unknown one throws in the test itself.
void StingerManagerRig::dispatch(const std::string& event)
{
    dispatch(stingerEventNamed(event));
}

// Hands the event straight to the data's dispatch. Tests of how a published event or a changed
// item reaches the machine use rig.publish() or the item setters instead. The lambda holds its own
// reference to the event while it runs.
void StingerManagerRig::dispatch(const boost::intrusive_ptr<zel::events::Event>& event)
{
    rig.onContext([this, event] { data->dispatch(event); });
}

// A temporary manager over the data is enough, as whatever has to last between cycles lives in the
// data and the machine. The cycle afterwards lets the published execute events be handled before
// the test looks at the state.
void StingerManagerRig::execute()
{
    rig.onContext([this] { kalder::stinger::PwmStingerManager(data.get()).execute(); });
    rig.cycle();
}

// Finds the name by comparing state addresses, so the tests can expect readable keys. The result
// stays empty when no listed state is the current one.
std::string StingerManagerRig::state()
{
    std::string key;
    rig.onContext([this, &key] {
        const zel::fsm::IState* current = fsm->getCurrentState();
        for (const char* candidate : kStingerStateKeys) {
            if (fsm->stateNamed(candidate) == current) {
                key = candidate;
            }
        }
    });
    return key;
}

// Swapping leaves the log empty, so the next call returns only later entries. It runs on the
// context because the fakes write their entries there.
CallLog StingerManagerRig::takeLog()
{
    CallLog taken;
    rig.onContext([this, &taken] { taken.swap(log); });
    return taken;
}

} // namespace stingertest
