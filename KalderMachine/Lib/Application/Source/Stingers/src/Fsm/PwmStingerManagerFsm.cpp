/*
 * Builds the stinger manager's state machine from tables of names. The states are created under
 * string keys, linked into a hierarchy, and then given the transitions of the external transition
 * table and their cyclic actions. The keys are what holds the tables together: a key in the
 * hierarchy, the action list or the transition table must be spelled as in createStates, or the
 * build throws. The machine is made in two phases, because the data object needs a pointer to the
 * machine and the machine needs the data object to create its states: construct the machine, then
 * the data, then call build.
 */
#include "Stingers/Fsm/PwmStingerManagerFsm.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Hw/os_shell_time.h"
#include "KMEvents/KMButtonEvents.h"
#include "PwmStingerManagerFsmActions.h"
#include "PwmStingerManagerFsmGuards.h"
#include "PwmStingerManagerFsmStates.h"
#include "QuorSystem/MotorControlEvents.h"
#include "Stingers/Fsm/PwmStingerManagerData.h"
#include "Stingers/Fsm/StingerManagerTransitions.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/TraceEvent.h"

namespace kalder::stinger {

namespace {

using StingerTransitionMaker =
    std::function<zel::fsm::IExternalTransition*(const char* name, zel::fsm::IState* target, zel::fsm::IFsm* fsm)>;

// Pairs an event name with a function that creates a plain transition for that event type. The
// type is fixed here at compile time, while name and target come from the table row at run time.
// Only the pointer to the name is kept, so it must be a string literal or live as long as the
// static list.
template <class Ev>
std::pair<const char*, StingerTransitionMaker> stingerTransitionOf(const char* event)
{
    return {event, [](const char* name, zel::fsm::IState* target, zel::fsm::IFsm* fsm) {
                return new zel::fsm::ExternalTransition<Ev>(ZelString(name), target, fsm);
            }};
}

// The plain transitions by the event names of the table.
const std::vector<std::pair<const char*, StingerTransitionMaker>>& stingerTransitionMakers()
{
    static const std::vector<std::pair<const char*, StingerTransitionMaker>> makers = {
        stingerTransitionOf<EvEmergencyStop>("EvEmergencyStop"),
        stingerTransitionOf<EvEmergencyStopReleased>("EvEmergencyStopReleased"),
        stingerTransitionOf<EvDisableInterlock>("EvDisableInterlock"),
        stingerTransitionOf<EvEnableInterlock>("EvEnableInterlock"),
        stingerTransitionOf<EvStingerForcedOutput>("EvStingerForcedOutput"),
        stingerTransitionOf<rb::motorcontrol::EvAuxilarySystemStopped>("rb::motorcontrol::EvAuxilarySystemStopped"),
        stingerTransitionOf<km::EvButtonDisablePositionStingerInterlockReleased>(
            "km::EvButtonDisablePositionStingerInterlockReleased"),
        stingerTransitionOf<EvDrillTypeDirectionActiveBaseStingers>("EvDrillTypeDirectionActiveBaseStingers"),
        stingerTransitionOf<EvDrillTypeDirectionActiveTopStingers>("EvDrillTypeDirectionActiveTopStingers"),
        stingerTransitionOf<EvStingersMovementVolumeAlarm>("EvStingersMovementVolumeAlarm"),
        stingerTransitionOf<EvDerrickInclinometerAlarm>("EvDerrickInclinometerAlarm"),
        stingerTransitionOf<EvLockedStingerAbortPressure>("EvLockedStingerAbortPressure"),
        stingerTransitionOf<EvStingerAutoButtonPressed>("EvStingerAutoButtonPressed"),
        stingerTransitionOf<EvBaseStingerRockContactLost>("EvBaseStingerRockContactLost"),
        stingerTransitionOf<EvBaseStingersDrillPressureContact>("EvBaseStingersDrillPressureContact"),
        stingerTransitionOf<EvBaseStingersLastRequestOutputPressureContact>(
            "EvBaseStingersLastRequestOutputPressureContact"),
        stingerTransitionOf<EvTopStingersRockContact>("EvTopStingersRockContact"),
        stingerTransitionOf<EvTopStingersDrillPressureContact>("EvTopStingersDrillPressureContact"),
        stingerTransitionOf<EvTopStingersLastRequestOutputPressureContact>(
            "EvTopStingersLastRequestOutputPressureContact"),
        stingerTransitionOf<EvBaseOutDown>("EvBaseOutDown"),
        stingerTransitionOf<EvBaseInUp>("EvBaseInUp"),
        stingerTransitionOf<EvTopOutUp>("EvTopOutUp"),
        stingerTransitionOf<EvTopInDown>("EvTopInDown"),
        stingerTransitionOf<EvTopOutUpAll>("EvTopOutUpAll"),
        stingerTransitionOf<EvTopFrontLeftOutUpInDown>("EvTopFrontLeftOutUpInDown"),
        stingerTransitionOf<EvTopRearLeftOutUpInDown>("EvTopRearLeftOutUpInDown"),
        stingerTransitionOf<EvTopRearRightOutUpInDown>("EvTopRearRightOutUpInDown"),
        stingerTransitionOf<EvTopFrontRightOutUpInDown>("EvTopFrontRightOutUpInDown"),
        stingerTransitionOf<EvBaseFrontLeftOutDownInUp>("EvBaseFrontLeftOutDownInUp"),
        stingerTransitionOf<EvBaseRearLeftOutDownInUp>("EvBaseRearLeftOutDownInUp"),
        stingerTransitionOf<EvBaseRearRightOutDownInUp>("EvBaseRearRightOutDownInUp"),
        stingerTransitionOf<EvBaseFrontRightOutDownInUp>("EvBaseFrontRightOutDownInUp"),
        stingerTransitionOf<EvMovePassiveStingers>("EvMovePassiveStingers"),
        stingerTransitionOf<EvMoveStingersFinished>("EvMoveStingersFinished"),
    };
    return makers;
}

using StingerActionMaker = std::function<zel::fsm::IInternalTransition*(IPwmStingerManagerFsmData*)>;

// Pairs a state key with a function that creates the state's action. Each call makes a new object,
// so states that share an action class do not share its latches. The five SMovePassiveStingers
// states, for example, use one class but each gets its own instance.
template <class Action>
std::pair<const char*, StingerActionMaker> stingerActionOf(const char* state)
{
    return {state, [](IPwmStingerManagerFsmData* d) { return new Action(d); }};
}

// The cyclic action of each state that has one.
const std::vector<std::pair<const char*, StingerActionMaker>>& stingerActionMakers()
{
    // The key decides which action a state gets, and the class name need not match it.
    // SBaseActivePressurized runs the STopActivePressurizedAction, and both valve closed states
    // run the STopBaseValveClosedAction, so a change in one of these classes affects more than one
    // state.
    static const std::vector<std::pair<const char*, StingerActionMaker>> makers = {
        stingerActionOf<SNormalModeAction>("SNormalMode"),
        stingerActionOf<SStingerUsageConditionsOkAction>("SStingerUsageConditionsOk"),
        stingerActionOf<SBaseOutDownAction>("SBaseOutDown"),
        stingerActionOf<SBaseInUpAction>("SBaseInUp"),
        stingerActionOf<STopInDownAction>("STopInDown"),
        stingerActionOf<STopOutUpAction>("STopOutUp"),
        stingerActionOf<SAbortAction>("SAbort"),
        stingerActionOf<STopActivePressurizedAction>("STopActivePressurized"),
        stingerActionOf<STopPressurizedRockContactStartAction>("STopPressurizedStart"),
        stingerActionOf<SMovePassiveStingersAction>("SMovePassiveStingers2"),
        stingerActionOf<STopRampUpPressureAction>("STopRampUpPressure"),
        stingerActionOf<STopValveOpenAutoAction>("STopValveOpenAuto"),
        stingerActionOf<STopBaseValveClosedAction>("STopValveClosed"),
        stingerActionOf<STopActivePressurizedAction>("SBaseActivePressurized"),
        stingerActionOf<SBasePressurizedStartAction>("SBasePressurizedStart"),
        stingerActionOf<SMovePassiveStingersAction>("SMovePassiveStingers3"),
        stingerActionOf<SBaseRampUpPressureAction>("SBaseRampUpPressure"),
        stingerActionOf<SBaseValveOpenAutoAction>("SBaseValveOpenAuto"),
        stingerActionOf<STopBaseValveClosedAction>("SBaseValveClosed"),
        stingerActionOf<STopPressurizedMoveStingersAction>("STopPressurizedMoveStingers"),
        stingerActionOf<SMovePassiveStingersAction>("SMovePassiveStingers1"),
        stingerActionOf<STopPressurizedTopOutUpAction>("STopPressurizedTopOutUp"),
        stingerActionOf<STopFrontLeftOutUpInDownAction>("STopFrontLeftOutUpInDown"),
        stingerActionOf<STopRearLeftOutUpInDownAction>("STopRearLeftOutUpInDown"),
        stingerActionOf<STopRearRightOutUpInDownAction>("STopRearRightOutUpInDown"),
        stingerActionOf<STopFrontRightOutUpInDownAction>("STopFrontRightOutUpInDown"),
        stingerActionOf<SMovePassiveStingersAction>("SMovePassiveStingers4"),
        stingerActionOf<STopPressurizedBaseOutDownAction>("STopPressurizedBaseOutDown"),
        stingerActionOf<SFrontLeftBaseOutDownInUpAction>("SFrontLeftBaseOutDownInUp"),
        stingerActionOf<SRearLeftBaseOutDownInUpAction>("SRearLeftBaseOutDownInUp"),
        stingerActionOf<SRearRightBaseOutDownInUpAction>("SRearRightBaseOutDownInUp"),
        stingerActionOf<SFrontRightBaseOutDownInUpAction>("SFrontRightBaseOutDownInUp"),
        stingerActionOf<SMovePassiveStingersAction>("SMovePassiveStingers5"),
        stingerActionOf<STopPressurizedLeverNeutralAction>("STopPressurizedLeverNeutral"),
        stingerActionOf<SDisabledInterlockModeAction>("SDisabledInterlockMode"),
        stingerActionOf<SDisabledInterlockBaseOutDownAction>("SDisabledInterlockBaseOutDown"),
        stingerActionOf<SDisabledInterlockBaseInUpAction>("SDisabledInterlockBaseInUp"),
        stingerActionOf<SDisabledInterlockTopOutUpAction>("SDisabledInterlockTopOutUp"),
        stingerActionOf<SDisabledInterlockTopInDownAction>("SDisabledInterlockTopInDown"),
    };
    return makers;
}

// Finds a maker by comparing the text of the names, not the pointers, since the name comes from
// another table. An unknown name throws, so a misspelled event stops the build instead of leaving
// a state without its transition. The reference returned points into a static list and stays
// valid.
template <class Maker>
const Maker& stingerMakerNamed(const std::vector<std::pair<const char*, Maker>>& makers, const char* name)
{
    for (const auto& maker : makers) {
        if (std::strcmp(maker.first, name) == 0) {
            return maker.second;
        }
    }
    throw std::logic_error(std::string("stinger manager table: unknown name ") + name);
}

// The sub-states of each composite, in the order they are added.
const std::vector<std::pair<const char*, std::vector<const char*>>>& stingerHierarchy()
{
    // Each state but STop stands under exactly one composite. A new state needs an entry here as
    // well as in createStates; the reverse, a name here that createStates does not know, makes
    // linkHierarchy throw.
    static const std::vector<std::pair<const char*, std::vector<const char*>>> hierarchy = {
        {"STop", {"SNormalMode", "SDisabledInterlockMode", "SEmergencyStop"}},
        {"SNormalMode",
         {"SStingerUsageConditionsOk", "SStingerStart", "STopActivePressurized", "STopPressurizedMoveStingers",
          "SBaseActivePressurized", "SMovePassiveStingers1"}},
        {"SStingerStart", {"SBaseOutDown", "SBaseInUp", "STopOutUp", "STopInDown", "SAbort"}},
        {"STopActivePressurized",
         {"STopPressurizedStart", "SMovePassiveStingers2", "STopRampUpPressure", "STopValveClosed",
          "STopValveOpenAuto"}},
        {"STopPressurizedMoveStingers",
         {"STopPressurizedTopOutUp", "STopFrontLeftOutUpInDown", "STopRearLeftOutUpInDown", "STopRearRightOutUpInDown",
          "STopFrontRightOutUpInDown", "SMovePassiveStingers4", "STopPressurizedBaseOutDown",
          "SFrontLeftBaseOutDownInUp", "SRearLeftBaseOutDownInUp", "SRearRightBaseOutDownInUp",
          "SFrontRightBaseOutDownInUp", "SMovePassiveStingers5", "STopPressurizedLeverNeutral"}},
        {"SBaseActivePressurized",
         {"SBasePressurizedStart", "SMovePassiveStingers3", "SBaseRampUpPressure", "SBaseValveClosed",
          "SBaseValveOpenAuto"}},
        {"SDisabledInterlockMode",
         {"SDisabledInterlockBaseOutDown", "SDisabledInterlockBaseInUp", "SDisabledInterlockTopOutUp",
          "SDisabledInterlockTopInDown"}},
    };
    return hierarchy;
}

// Every state of the machine is a StingerState.
StingerState* stingerStateOf(zel::fsm::IState* state)
{
    // The cast is not checked at run time, so whatever createStates adds must derive from
    // StingerState.
    return static_cast<StingerState*>(state);
}

} // namespace

// Creates an empty machine; states and transitions come with build. The tick source is used by the
// two rock contact transitions, and a caller can pass its own to control their time. A null source
// selects the system tick count.
PwmStingerManagerFsm::PwmStingerManagerFsm(ZelStopWatch::TickSource ticks)
    : Fsm(ZelString("PwmStingerManagerFsm"), 200), m_ticks(ticks != nullptr ? ticks : OSH_getTickCount)
{
}

// Must be called after the data object exists and before the machine gets events. The order of the
// steps matters: linkHierarchy and createTransitions look the states up by key and throw if
// createStates has not run. The top state and its initial transition are set before initialize.
void PwmStingerManagerFsm::build(PwmStingerManagerData* data)
{
    m_pData = data;
    IPwmStingerManagerFsmData* d = data;
    createStates(d);
    linkHierarchy();
    createTransitions(d);
    StingerState* top = stingerStateOf(m_states.at("STop"));
    // The machine starts in SStingerUsageConditionsOk, two levels below STop, and waits there
    // until the usage conditions are met.
    top->setInitialTransition(
        addElement(new zel::fsm::InitialTransition<>(m_states.at("SStingerUsageConditionsOk"), this)));
    setTopState(top);
    setTraceMask(zel::fsm::kTraceStateEnter);
    initialize();
}

// Resolves the target names of the transition table. A plain key gives the state itself; a key
// with the prefix gives the deep history of the composite named after it, so "history:SNormalMode"
// is cut after eight characters and yields the history of SNormalMode. An unknown name gives null
// in both forms, and the caller has to turn that into an error.
zel::fsm::IState* PwmStingerManagerFsm::stateNamed(const std::string& key) const
{
    static const std::string kHistory = "history:";
    if (key.compare(0, kHistory.size(), kHistory) == 0) {
        zel::fsm::IState* composite = stateNamed(key.substr(kHistory.size()));
        return composite != nullptr ? composite->getDeepHistory() : nullptr;
    }
    const auto found = m_states.find(key);
    return found != m_states.end() ? found->second : nullptr;
}

void PwmStingerManagerFsm::createStates(IPwmStingerManagerFsmData* d)
{
    // The key, not the class, identifies a state. That is how SMovePassiveStingers can exist five
    // times under the keys 1 to 5, each with its own place in the hierarchy and its own
    // transitions. Keys must be unique: a second state under the same key would replace the first
    // in the map.
    const auto add = [this](const char* key, zel::fsm::IState* state) { m_states[key] = addElement(state); };
    add("STop", new STop(d));
    add("SNormalMode", new SNormalMode(d));
    add("SStingerUsageConditionsOk", new SStingerUsageConditionsOk(d));
    add("SStingerStart", new SStingerStart(d));
    add("SBaseOutDown", new SBaseOutDown(d));
    add("SBaseInUp", new SBaseInUp(d));
    add("STopOutUp", new STopOutUp(d));
    add("STopInDown", new STopInDown(d));
    add("SMovePassiveStingers1", new SMovePassiveStingers(d));
    add("SAbort", new SAbort(d));
    add("STopActivePressurized", new STopActivePressurized(d));
    add("STopPressurizedStart", new STopPressurizedStart(d));
    add("SMovePassiveStingers2", new SMovePassiveStingers(d));
    add("STopRampUpPressure", new STopRampUpPressure(d));
    add("STopValveOpenAuto", new STopValveOpenAuto(d));
    add("STopValveClosed", new STopValveClosed(d));
    add("SBaseActivePressurized", new SBaseActivePressurized(d));
    add("SBasePressurizedStart", new SBasePressurizedStart(d));
    add("SMovePassiveStingers3", new SMovePassiveStingers(d));
    add("SBaseRampUpPressure", new SBaseRampUpPressure(d));
    add("SBaseValveOpenAuto", new SBaseValveOpenAuto(d));
    add("SBaseValveClosed", new SBaseValveClosed(d));
    add("STopPressurizedMoveStingers", new STopPressurizedMoveStingers(d));
    add("STopPressurizedTopOutUp", new STopPressurizedTopOutUp(d));
    add("STopFrontLeftOutUpInDown", new STopFrontLeftOutUpInDown(d));
    add("STopRearLeftOutUpInDown", new STopRearLeftOutUpInDown(d));
    add("STopRearRightOutUpInDown", new STopRearRightOutUpInDown(d));
    add("STopFrontRightOutUpInDown", new STopFrontRightOutUpInDown(d));
    add("SMovePassiveStingers4", new SMovePassiveStingers(d));
    add("STopPressurizedBaseOutDown", new STopPressurizedBaseOutDown(d));
    add("SFrontLeftBaseOutDownInUp", new SFrontLeftBaseOutDownInUp(d));
    add("SRearLeftBaseOutDownInUp", new SRearLeftBaseOutDownInUp(d));
    add("SRearRightBaseOutDownInUp", new SRearRightBaseOutDownInUp(d));
    add("SFrontRightBaseOutDownInUp", new SFrontRightBaseOutDownInUp(d));
    add("STopPressurizedLeverNeutral", new STopPressurizedLeverNeutral(d));
    add("SMovePassiveStingers5", new SMovePassiveStingers(d));
    add("SDisabledInterlockMode", new SDisabledInterlockMode(d));
    add("SDisabledInterlockBaseOutDown", new SDisabledInterlockBaseOutDown(d));
    add("SDisabledInterlockBaseInUp", new SDisabledInterlockBaseInUp(d));
    add("SDisabledInterlockTopOutUp", new SDisabledInterlockTopOutUp(d));
    add("SDisabledInterlockTopInDown", new SDisabledInterlockTopInDown(d));
    add("SEmergencyStop", new SEmergencyStop(d));
}

void PwmStingerManagerFsm::linkHierarchy()
{
    // Sub-states are added in the order of the table. Composites appear as sub-states themselves,
    // which works in any order of the rows because all states exist by now.
    for (const auto& composite : stingerHierarchy()) {
        StingerState* super = stingerStateOf(m_states.at(composite.first));
        for (const char* sub : composite.second) {
            super->addSubState(m_states.at(sub));
        }
    }
}

// Gives each state its external transitions in table order, followed by its cyclic action. The
// rows name the source, the target, the event and a guard; a row that cannot be resolved throws,
// so a machine with a gap in its table is not brought into service.
void PwmStingerManagerFsm::createTransitions(IPwmStingerManagerFsmData* d)
{
    std::vector<std::string> withAction;
    // Attaches the action listed for the key and notes the key in withAction. A key without an
    // action, such as SEmergencyStop, is passed over without an error, so this can be called for
    // each source in the table.
    const auto addAction = [&](const std::string& key) {
        for (const auto& maker : stingerActionMakers()) {
            if (key == maker.first) {
                stingerStateOf(m_states.at(key))->addTransition(addElement(maker.second(d)));
                withAction.push_back(key);
            }
        }
    };
    const StingerManagerTransition* rows = stingerManagerTransitions();
    const std::size_t count = stingerManagerTransitionCount();
    for (std::size_t i = 0; i < count; ++i) {
        const StingerManagerTransition& row = rows[i];
        StingerState* source = stingerStateOf(m_states.at(row.source));
        zel::fsm::IState* target = stateNamed(row.target);
        // Unlike the source, which at() checks, the target comes back as null when it is unknown.
        // The exception names it, so the wrong row can be found.
        if (target == nullptr) {
            throw std::logic_error(std::string("stinger manager table: unknown target ") + row.target);
        }
        const std::string guard = row.guard;
        zel::fsm::IExternalTransition* transition = nullptr;
        // A guard of "-" marks a plain transition, created by event name. With any other guard the
        // class is chosen by the guard text alone, and the event and name columns of the row are
        // not used.
        if (guard == "-") {
            transition = stingerMakerNamed(stingerTransitionMakers(), row.event)(row.name, target, this);
        } else if (guard == "TBaseInTopRockContactGuardedTransition") {
            transition = new TBaseInTopRockContactGuardedTransition<PwmStingerManagerFsm>(target, this, d, m_ticks);
        } else if (guard == "TTopOutBaseRockContactGuardedTransition") {
            transition = new TTopOutBaseRockContactGuardedTransition<PwmStingerManagerFsm>(target, this, d, m_ticks);
        } else if (guard == "TSTopOutUpToPressurizedStart:true" || guard == "TSTopOutUpToPressurizedStart:false") {
            // One class serves both variants; the text after the colon only decides the flag
            // passed to it.
            transition = new TSTopOutUpToPressurizedStart<PwmStingerManagerFsm>(
                target, this, d, guard == "TSTopOutUpToPressurizedStart:true");
        } else if (guard == "EvMoveStingersFinishedTopStingersActive" ||
                   guard == "EvMoveStingersFinishedBaseStingersActive") {
            // Here the flag tells the level: true for the guard with TopStingersActive, false for
            // the one with BaseStingersActive.
            transition = new TMoveStingersFinishedLevelActive<PwmStingerManagerFsm>(
                target, this, d, guard == "EvMoveStingersFinishedTopStingersActive");
        } else {
            throw std::logic_error("stinger manager table: unknown guard " + guard);
        }
        source->addTransition(addElement(transition));
        // The action is added after the last row of a source, so it comes behind all of that
        // state's external transitions. With the sources A, A, B it is added for A at the second
        // row and for B at the third. The rows of one source must therefore stand together: a
        // second group of A further down would attach A's action again. The test for the end comes
        // first and keeps rows[i + 1] inside the table.
        const bool lastOfSource = i + 1 == count || std::strcmp(rows[i + 1].source, row.source) != 0;
        if (lastOfSource) {
            addAction(row.source);
        }
    }
    // States that have an action but no row as a source were not reached by the loop above and get
    // their action here. The list of finished keys keeps the others from getting theirs twice.
    for (const auto& maker : stingerActionMakers()) {
        if (std::find(withAction.begin(), withAction.end(), maker.first) == withAction.end()) {
            addAction(maker.first);
        }
    }
}

} // namespace kalder::stinger
