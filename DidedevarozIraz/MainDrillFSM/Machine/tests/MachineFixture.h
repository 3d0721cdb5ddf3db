// The main drill state machine on the drill actions' real collaborators,
// with recording states in the machine's hierarchy (each logs its entry and
// exit and records the inputs it handles), a recording debug logger, fake
// position limits (DrillControlTest/MachinePosition.h) and a recorder of failed checks with their lines.
#ifndef MAINDRILLMACHINE_TESTS_MACHINEFIXTURE_H
#define MAINDRILLMACHINE_TESTS_MACHINEFIXTURE_H

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Auto/DrillDataSupplier.h"
#include "DrillActionsFixture.h"
#include "DrillControlTest/DrillFakes.h"
#include "DrillControlTest/MachinePosition.h"
#include "MainDrillFSM/DrillingState.h"
#include "MainDrillFSM/ManAutDrillFSM.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace machinetest {

using drilltest::MachineLimits;
using drilltest::MachinePositionHolder;

// Failed checks as "file:line".
class MachineFailedChecks : public AssertSenderBase {
public:
    // Registers itself with DebugInfo, so failed checks land in texts instead of stopping the
    // test. There is one registered sender at a time, and the destructor clears it whichever one
    // it is, so two live recorders would disturb each other.
    MachineFailedChecks() { DebugInfo::setAssertSender(this); }
    ~MachineFailedChecks() override { DebugInfo::setAssertSender(nullptr); }
    void send(const char* file, std::int32_t line) override
    {
        // The text is the path exactly as the check passes it, a colon and the place in it, for
        // example "ManAutDrillFSM:452". Tests that compare the whole text therefore depend on both
        // halves.
        texts.push_back(std::string(file) + ":" + std::to_string(line));
    }
    std::vector<std::string> texts;
};

// A state of the hierarchy: logs "<name> enter" and "<name> exit", records
// "<name> <input>" for the inputs it is told to handle (stopping them
// there) and runs an optional action in its command step. It stands where
// the machine places it unless placed elsewhere.
class RecordingState : public DrillingState {
public:
    // The record is shared by the states of one fixture, which is what makes the order of inputs
    // across states visible in it. The pointer is not owned and has to stay valid for as long as
    // the state is told inputs.
    RecordingState(ManAutDrillFSM* fsm, std::string name, std::vector<std::string>* record)
        : DrillingState(fsm), m_name(std::move(name)), m_record(record)
    {
    }
    // Only stores the two places; link() applies them. It therefore has to be called before
    // MachineFixture::build() for the placement to count during setup.
    void place(DrillingState* parent, DrillingState* initial)
    {
        m_placed = true;
        m_parent = parent;
        m_initial = initial;
    }
    void onEntry() override { logEnter(m_name.c_str()); }
    void onExit() override { logExit(m_name.c_str()); }
    void link() override
    {
        // A flag decides, not a null parent, so that a state can also be placed deliberately
        // without a parent or without an initial sub-state.
        if (!m_placed) {
            DrillingState::link();
            return;
        }
        setParent(m_parent);
        // Goes through the base's own check: an initial state that is not a child of this one is
        // refused with a failed check, and the active child stays null.
        setActiveChild(m_initial);
    }
    void onCommand() override
    {
        // handles() writes the record as it answers, so it is asked once per input. The entry is
        // in place before the action runs, and so stands ahead of whatever a state change made by
        // the action causes to be recorded.
        if (handles("command")) {
            if (commandAction) {
                commandAction();
            }
            return;
        }
        // An input that is not listed keeps the base's behaviour. That is how an input given to a
        // sub-state can reach a recording state further up, such as a key handled by DMainStateJog
        // while DSSJogTraverse is current.
        DrillingState::onCommand();
    }
    void onSubStateCommand() override
    {
        if (!handles("subStateCommand")) {
            DrillingState::onSubStateCommand();
        }
    }
    void onCycle() override
    {
        if (!handles("cycle")) {
            DrillingState::onCycle();
        }
    }
    void onAllocated() override
    {
        if (!handles("allocated")) {
            DrillingState::onAllocated();
        }
    }
    void onDeallocated() override
    {
        if (!handles("deallocated")) {
            DrillingState::onDeallocated();
        }
    }
    void onForcedOutput() override
    {
        if (!handles("forcedOutput")) {
            DrillingState::onForcedOutput();
        }
    }
    void onDrillOrder(const DrillOrder& order) override
    {
        // Only the arrival is recorded, not the order's contents; a test that needs the type has
        // to tell the cases apart itself.
        if (!handles("drillOrder")) {
            DrillingState::onDrillOrder(order);
        }
    }
    void onEmergencyStop() override
    {
        if (!handles("emergencyStop")) {
            DrillingState::onEmergencyStop();
        }
    }
    void onKey(int code, int state) override
    {
        if (!handles("key")) {
            DrillingState::onKey(code, state);
            return;
        }
        // Extends the entry that handles() has just pushed, so back() exists and belongs to this
        // key. Key 122 with state 1 in DMainStateJog gives "DMainStateJog key 122 1".
        m_record->back() += " " + std::to_string(code) + " " + std::to_string(state);
    }
    // Opens the base's choice of sub-state to the tests. The answer is false when the given state
    // is not a child of this one.
    bool choose(DrillingState* child) { return chooseSubState(child); }

    // Inputs this state keeps for itself, spelled as in the calls of handles(), for example
    // "subStateCommand". Empty by default, so everything goes to the base; a misspelled name is
    // not reported, it simply matches nothing.
    std::vector<std::string> handled;
    // Runs only if "command" is also listed in handled; setting the action alone has no effect.
    std::function<void()> commandAction;

private:
    // A match is recorded as a side effect, and the first match ends the search, so a name listed
    // twice still gives one entry per input.
    bool handles(const std::string& input)
    {
        for (const std::string& h : handled) {
            if (h == input) {
                m_record->push_back(m_name + " " + input);
                return true;
            }
        }
        return false;
    }

    std::string m_name;
    std::vector<std::string>* m_record;
    bool m_placed = false;
    // Read only once place() has set m_placed; until then the null in this and the next member
    // means nothing.
    DrillingState* m_parent = nullptr;
    DrillingState* m_initial = nullptr;
};

// Creates the machine and one recording state per place in the hierarchy, but does not hand the
// states over. That is left to build(), so that a test can first swap in real states, move a
// recording one or empty a slot.
class MachineFixture : public drillactionstest::DrillActionsFixture {
public:
    // The machine comes first because each state takes its pointer on construction. The parts are
    // pointers to members of this fixture, which are already constructed when this body runs.
    MachineFixture()
    {
        ManAutDrillFSM::MachineParts machine;
        machine.positionLimits = positionHolder.get();
        machine.debugLogger = &logger;
        machine.drillDataSupplier = &supplier;
        machine.rotationDirection = &rotationDirection;
        // The tick function is the manual clock's, so time for the machine moves only when a test
        // advances it.
        fsm = std::make_unique<ManAutDrillFSM>(collaborators, ManAutDrillFSM::Options(), machine,
                                               &ManualTickCount::ticks);
        // The order must match slotAt() entry by entry, since the index is the only link between a
        // name and its slot: index 5 is "DMainStateDrill" here and mainStateDrill there. A name
        // added in one list alone would shift the later states into wrong places.
        const char* const names[] = {"DRootState",
                                     "DMainStatePumpOff",
                                     "DMainStatePumpOn",
                                     "DMainStateJogAutoTraverse",
                                     "DStatePumpEmergencyStop",
                                     "DMainStateDrill",
                                     "DStateDrillIdlePumpOn",
                                     "DStateQuickStopRotationAndFeed",
                                     "DStateDrillEmergencyStop",
                                     "DSuperiorStateDrillActive",
                                     "DStateDrillLockedDrill",
                                     "DSSDrillNoFeed",
                                     "DSSDrillForwardFeed",
                                     "DSSDrillForwardFeedAndRota",
                                     "DSSDrillBackwardFeed",
                                     "DSSDrillBackwardFeedAndRota",
                                     "DSSDrillJamFeedStopped",
                                     "DStateDrillAntiJamRetry",
                                     "DSSAntiJamRetryBackOff",
                                     "DStateDrillJamShutDown",
                                     "DSSJamShutDownTorqueRampDown",
                                     "DSSJamShutDownWaitForTorque",
                                     "DMainStateJog",
                                     "DStateManualJog",
                                     "DSSJogNeutral",
                                     "DSSJogThreading",
                                     "DSSJogTrigAutoThreadingOrInsertWrench",
                                     "DSSJogPipePicking",
                                     "DSSJogUnThreading",
                                     "DSSJogTrigAutoThreadingCounterClockwise",
                                     "DSSJogTraverse",
                                     "DSSJogStartAutoTraverseTimer",
                                     "DSSJogThreadingAndTraverse",
                                     "DSSJogUnThreadingAndTraverse",
                                     "DStateAutoTraverse",
                                     "DStateJogEmergencyStop"};
        for (const char* name : names) {
            // The states get the address of the record vector itself, which stays the same when
            // the vector grows or is cleared.
            owned.push_back(std::make_unique<RecordingState>(fsm.get(), name, &record));
            // The plain pointer stays good while owned grows, because only the unique_ptr moves
            // and not the state it holds.
            byName[name] = owned.back().get();
        }
        for (std::size_t i = 0; i < owned.size(); ++i) {
            *slotAt(i) = owned[i].get();
            // Remembers the index so that replace() can find the slot from the name alone.
            slotOf[names[i]] = i;
        }
    }

    // The i-th member of DrillStates, in the order of the hierarchy.
    DrillingState** slotAt(std::size_t i)
    {
        // Holds addresses of this fixture's own states member, so writing through the result
        // changes what build() hands over. The array ends with the call, but the returned address
        // points into states and not into the array. The index is not checked and must stay below
        // the number of entries.
        DrillingState** const slots[] = {&states.rootState,
                                         &states.mainStatePumpOff,
                                         &states.mainStatePumpOn,
                                         &states.mainStateJogAutoTraverse,
                                         &states.statePumpEmergencyStop,
                                         &states.mainStateDrill,
                                         &states.stateDrillIdlePumpOn,
                                         &states.stateQuickStopRotationAndFeed,
                                         &states.stateDrillEmergencyStop,
                                         &states.superiorStateDrillActive,
                                         &states.stateDrillLockedDrill,
                                         &states.ssDrillNoFeed,
                                         &states.ssDrillForwardFeed,
                                         &states.ssDrillForwardFeedAndRota,
                                         &states.ssDrillBackwardFeed,
                                         &states.ssDrillBackwardFeedAndRota,
                                         &states.ssDrillJamFeedStopped,
                                         &states.stateDrillAntiJamRetry,
                                         &states.ssAntiJamRetryBackOff,
                                         &states.stateDrillJamShutDown,
                                         &states.ssJamShutDownTorqueRampDown,
                                         &states.ssJamShutDownWaitForTorque,
                                         &states.mainStateJog,
                                         &states.stateManualJog,
                                         &states.ssJogNeutral,
                                         &states.ssJogThreading,
                                         &states.ssJogTrigAutoThreadingOrInsertWrench,
                                         &states.ssJogPipePicking,
                                         &states.ssJogUnThreading,
                                         &states.ssJogTrigAutoThreadingCounterClockwise,
                                         &states.ssJogTraverse,
                                         &states.ssJogStartAutoTraverseTimer,
                                         &states.ssJogThreadingAndTraverse,
                                         &states.ssJogUnThreadingAndTraverse,
                                         &states.stateAutoTraverse,
                                         &states.stateJogEmergencyStop};
        return slots[i];
    }

    // Puts real states in the places of the recording ones of their names.
    void replace(std::initializer_list<std::pair<const char*, DrillingState*>> reals)
    {
        // Has to run before build(). A name that is not in the hierarchy makes at() throw
        // std::out_of_range instead of being skipped.
        for (const auto& real : reals) {
            *slotAt(slotOf.at(real.first)) = real.second;
            // Takes the name away from the recording state, so state(name) throws for it from now
            // on and current() finds the real one through realByName. The recording state itself
            // stays alive in owned, unused.
            byName.erase(real.first);
            realByName[real.first] = real.second;
        }
    }

    // With a complete table the machine enters the root and then pump off. With an empty slot it
    // refuses the table, reports a failed check and has no current state.
    void build() { fsm->setStates(states, &thrustLever); }
    // One cycle of the rotation motor, then of the machine, ms later on the
    // manual clock.
    void cycleWithRotation(std::uint32_t ms)
    {
        // The clock moves before either machine runs, so both see the same new time.
        advance(ms);
        // Named through its class because this fixture's own fsm hides the rotation motor's.
        RotationMotorFixture::fsm->execute();
        fsm->cycle();
    }
    // Forgets the records, the logged lines and the thrust's calls.
    void clearTraces()
    {
        clearRecords();
        logger.lines.clear();
        thrust.calls.clear();
    }
    // Gives recording states only; an unknown name, or one taken over by replace(), throws
    // std::out_of_range.
    RecordingState& state(const std::string& name) { return *byName.at(name); }
    // For recording states by name; real ones need the pointer form below. The machine may go on
    // into a sub-state of the target, so current() can name a deeper state than the one asked for.
    void go(const std::string& name)
    {
        fsm->changeState(&state(name));
    }
    void go(DrillingState* target) { fsm->changeState(target); }
    // Compares pointers, so it gives the name under which a state was registered, whichever kind
    // it is. Before build() the machine has no current state, which matches no entry and gives
    // "none".
    std::string current() const
    {
        for (const auto& entry : byName) {
            if (entry.second == fsm->getCurrentState()) {
                return entry.first;
            }
        }
        for (const auto& entry : realByName) {
            if (entry.second == fsm->getCurrentState()) {
                return entry.first;
            }
        }
        return "none";
    }

    // Declared first so that it is already listening when the machine is constructed and still
    // listening when it is destroyed.
    MachineFailedChecks failedChecks;
    toolstest::TraceRecorder logger;
    // Tests change these values directly and the fake answers from them. It must stand before
    // positionHolder, which refers to it.
    MachineLimits position;
    MachinePositionHolder positionHolder{position};
    drilltest::FakeRotationDirection rotationDirection;
    DrillDataSupplier supplier;
    // Declared after the logger, limits, direction and supplier, so it is destroyed before the
    // objects it was given pointers to.
    std::unique_ptr<ManAutDrillFSM> fsm;
    std::vector<std::unique_ptr<RecordingState>> owned;
    std::map<std::string, RecordingState*> byName;
    // Real states put in by replace(). They belong to the test that made them and are not
    // destroyed here.
    std::map<std::string, DrillingState*> realByName;
    std::map<std::string, std::size_t> slotOf;
    std::vector<std::string> record;
    // The table slotAt() writes into and build() passes to the machine; a slot set to null
    // beforehand is how a test leaves a state out.
    DrillStates states;
};

} // namespace machinetest

#endif
