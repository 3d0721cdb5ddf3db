// The states of the stinger manager machine (PwmStingerManagerFsm.h). Each
// writes its number to DBI_STINGERS_STATE_ID on entry; the hooks command
// the four groups (BA, BP, TA, TP: base and top, active and passive).
#ifndef STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMSTATES_H
#define STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMSTATES_H

#include <cstdint>

#include "Stingers/Fsm/IPwmStingerManagerFsmData.h"
#include "ZelGeneral/fsm/State.h"

namespace kalder::stinger {

// Common base that gives the hooks typed access to the shared data object. A state derived
// straight from it, such as STop, writes no number.
class StingerState : public zel::fsm::State<IPwmStingerManagerFsmData> {
public:
    StingerState(const char* name, IPwmStingerManagerFsmData* data) : State(ZelString(name), data) {}

protected:
    // Dereferenced without a check, so no hook may run on a state built without its data. The
    // method is const yet returns a mutable reference, because commanding the data does not change
    // the state object.
    IPwmStingerManagerFsmData& data() const { return *getFsm(); }
};

// A state whose entry writes its number and then runs entered.
class NumberedStingerState : public StingerState {
public:
    NumberedStingerState(const char* name, IPwmStingerManagerFsmData* data, std::int32_t number)
        : StingerState(name, data), m_number(number)
    {
    }
    // Lets an exit hook write the number again, as SStingerStart and SAbort do in case another
    // state has overwritten the id.
    std::int32_t number() const { return m_number; }

protected:
    // Derived states put their entry steps in entered instead of overriding this; an override that
    // did not call this one would lose the write of the number. The id is set before any command
    // of entered goes out.
    void onEntry(const zel::events::Event& event) override;
    // Empty by default, so a state with nothing to do beyond its number needs no override.
    virtual void entered() {}

private:
    // Set by the constructor and without a setter, so it stays the same for the life of the state.
    std::int32_t m_number;
};

// Declares a state with both hooks, so each use needs an entered and an onExit defined in the
// source file. #Name turns the class name into the state's name string, so renaming the class
// renames the state too.
#define KALDER_STINGER_STATE(Name, Number)                                                                \
    class Name : public NumberedStingerState {                                                            \
    public:                                                                                               \
        explicit Name(IPwmStingerManagerFsmData* data) : NumberedStingerState(#Name, data, Number) {}     \
                                                                                                          \
    protected:                                                                                            \
        void entered() override;                                                                          \
        void onExit(const zel::events::Event& event) override;                                            \
    }

// Entry only writes the number.
#define KALDER_STINGER_EXIT_STATE(Name, Number)                                                           \
    class Name : public NumberedStingerState {                                                            \
    public:                                                                                               \
        explicit Name(IPwmStingerManagerFsmData* data) : NumberedStingerState(#Name, data, Number) {}     \
                                                                                                          \
    protected:                                                                                            \
        void onExit(const zel::events::Event& event) override;                                            \
    }

// A state of one level, the top's or the base's: one class for both.
class LevelStingerState : public NumberedStingerState {
public:
    // The flag top is fixed here for the life of the state and decides which active group the
    // hooks command.
    LevelStingerState(const char* name, IPwmStingerManagerFsmData* data, std::int32_t number, bool top)
        : NumberedStingerState(name, data, number), m_top(top)
    {
    }

protected:
    // The level's active group.
    IStingerGroupHandler* level() const { return m_top ? data().getTopActiveGroup() : data().getBaseActiveGroup(); }

    // Read directly by the exit of SingleStingerState, because level() gives only the active group
    // and that exit also has to reach the base passive group.
    bool m_top;
};

// One stinger moves while a level holds: entry writes the number and
// resets the level's active contact; exit stops TA, or BA and BP.
class SingleStingerState : public LevelStingerState {
public:
    using LevelStingerState::LevelStingerState;

protected:
    // No pressure is requested here, so the group keeps the one last requested.
    void entered() override;
    void onExit(const zel::events::Event& event) override;
};

// The level pressurized: exit closes its valve and clears the supervision.
class ActivePressurizedState : public LevelStingerState {
public:
    using LevelStingerState::LevelStingerState;

protected:
    // Without an override of entered, entry leaves valve, LED and supervision as they are.
    void onExit(const zel::events::Event& event) override;
};

// The level's pressure ramps up with the valve open.
class RampUpPressureState : public LevelStingerState {
public:
    using LevelStingerState::LevelStingerState;

protected:
    void entered() override;
    void onExit(const zel::events::Event& event) override;
};

// The valve open in the automatic mode.
class ValveOpenAutoState : public LevelStingerState {
public:
    using LevelStingerState::LevelStingerState;

protected:
    void entered() override;
    void onExit(const zel::events::Event& event) override;
};

// The valve closed with the level holding.
class ValveClosedState : public LevelStingerState {
public:
    using LevelStingerState::LevelStingerState;

protected:
    // Makes the selections, frozen by the pressure ramp, changeable again for as long as the valve
    // stays closed; the exit freezes them whichever state follows.
    void entered() override;
    void onExit(const zel::events::Event& event) override;
};

// A move of the disabled-interlock mode: entry requests the level's output
// pressure of the move's kind; exit stops both active groups.
class DisabledInterlockMoveState : public LevelStingerState {
public:
    // The kinds handed to requestOutputPressure on entry. The base and top moves with the
    // interlock on pass 1 and 2 in the same place.
    static constexpr int kOutwards = 10;
    static constexpr int kInwards = 11;

    // The kind is stored and passed on unchecked, so a caller should give kOutwards or kInwards.
    DisabledInterlockMoveState(const char* name, IPwmStingerManagerFsmData* data, std::int32_t number, bool top,
                               int pressureKind)
        : LevelStingerState(name, data, number, top), m_pressureKind(pressureKind)
    {
    }

protected:
    void entered() override;
    void onExit(const zel::events::Event& event) override;

private:
    int m_pressureKind;
};

// After the number, the level (true: the top) and what else Base takes.
#define KALDER_STINGER_LEVEL_STATE(Name, Base, Number, ...)                                               \
    class Name : public Base {                                                                            \
    public:                                                                                               \
        explicit Name(IPwmStingerManagerFsmData* data) : Base(#Name, data, Number, __VA_ARGS__) {}        \
    }

// Has neither a number nor hooks, so entering it leaves the state id as last written.
class STop : public StingerState {
public:
    explicit STop(IPwmStingerManagerFsmData* data) : StingerState("STop", data) {}
};

class SNormalMode : public NumberedStingerState {
public:
    explicit SNormalMode(IPwmStingerManagerFsmData* data) : NumberedStingerState("SNormalMode", data, 0) {}

protected:
    void entered() override;
};

class SStingerUsageConditionsOk : public NumberedStingerState {
public:
    explicit SStingerUsageConditionsOk(IPwmStingerManagerFsmData* data)
        : NumberedStingerState("SStingerUsageConditionsOk", data, 1)
    {
    }

protected:
    void entered() override;

private:
    // Cleared for good by the first entry, so the active selection is applied once per state
    // object and not on later returns to the state.
    bool m_firstEntry = true;
};

// The number is what the state id datapoint shows, so each state needs one of its own. The numbers
// 2 to 5 and 24 are not used in this header.
KALDER_STINGER_STATE(SStingerStart, 6);
KALDER_STINGER_STATE(SBaseOutDown, 7);
KALDER_STINGER_STATE(SBaseInUp, 8);
KALDER_STINGER_STATE(STopOutUp, 9);
KALDER_STINGER_STATE(STopInDown, 10);
KALDER_STINGER_STATE(SAbort, 11);
// Expands to a class that passes its own name, the data, 12 and true to ActivePressurizedState, so
// level() gives the top active group.
KALDER_STINGER_LEVEL_STATE(STopActivePressurized, ActivePressurizedState, 12, true);
KALDER_STINGER_EXIT_STATE(STopPressurizedStart, 13);
KALDER_STINGER_LEVEL_STATE(STopRampUpPressure, RampUpPressureState, 14, true);
KALDER_STINGER_LEVEL_STATE(STopValveOpenAuto, ValveOpenAutoState, 15, true);
KALDER_STINGER_LEVEL_STATE(STopValveClosed, ValveClosedState, 16, true);
KALDER_STINGER_STATE(STopPressurizedMoveStingers, 17);
KALDER_STINGER_STATE(STopPressurizedTopOutUp, 18);
// The four corner states share one class and identical hooks and differ only in name and number,
// so the hooks do not decide which stinger moves. The order is front left, rear left, rear right,
// front right, unlike that of the enable datapoints in StingerActiveConfiguration.
KALDER_STINGER_LEVEL_STATE(STopFrontLeftOutUpInDown, SingleStingerState, 19, true);
KALDER_STINGER_LEVEL_STATE(STopRearLeftOutUpInDown, SingleStingerState, 20, true);
KALDER_STINGER_LEVEL_STATE(STopRearRightOutUpInDown, SingleStingerState, 21, true);
KALDER_STINGER_LEVEL_STATE(STopFrontRightOutUpInDown, SingleStingerState, 22, true);
KALDER_STINGER_STATE(STopPressurizedBaseOutDown, 23);
KALDER_STINGER_LEVEL_STATE(SFrontLeftBaseOutDownInUp, SingleStingerState, 25, false);
KALDER_STINGER_LEVEL_STATE(SRearLeftBaseOutDownInUp, SingleStingerState, 26, false);
KALDER_STINGER_LEVEL_STATE(SRearRightBaseOutDownInUp, SingleStingerState, 27, false);
KALDER_STINGER_LEVEL_STATE(SFrontRightBaseOutDownInUp, SingleStingerState, 28, false);
KALDER_STINGER_STATE(SMovePassiveStingers, 30);
// States 31 and 33 to 35 use the same classes as the top's 12 and 14 to 16, so a change to one of
// those classes alters both levels.
KALDER_STINGER_LEVEL_STATE(SBaseActivePressurized, ActivePressurizedState, 31, false);
KALDER_STINGER_EXIT_STATE(SBasePressurizedStart, 32);
KALDER_STINGER_LEVEL_STATE(SBaseRampUpPressure, RampUpPressureState, 33, false);
KALDER_STINGER_LEVEL_STATE(SBaseValveOpenAuto, ValveOpenAutoState, 34, false);
KALDER_STINGER_LEVEL_STATE(SBaseValveClosed, ValveClosedState, 35, false);
KALDER_STINGER_STATE(SDisabledInterlockMode, 36);
// Passes 37, false and 10, so entry requests pressure kind 10 from the base active group.
KALDER_STINGER_LEVEL_STATE(SDisabledInterlockBaseOutDown, DisabledInterlockMoveState, 37, false,
                           DisabledInterlockMoveState::kOutwards);
KALDER_STINGER_LEVEL_STATE(SDisabledInterlockBaseInUp, DisabledInterlockMoveState, 38, false,
                           DisabledInterlockMoveState::kInwards);
KALDER_STINGER_LEVEL_STATE(SDisabledInterlockTopOutUp, DisabledInterlockMoveState, 39, true,
                           DisabledInterlockMoveState::kOutwards);
KALDER_STINGER_LEVEL_STATE(SDisabledInterlockTopInDown, DisabledInterlockMoveState, 40, true,
                           DisabledInterlockMoveState::kInwards);

// Overrides neither hook, so outputs, pressures and valve stay as the state before left them.
class STopPressurizedLeverNeutral : public NumberedStingerState {
public:
    explicit STopPressurizedLeverNeutral(IPwmStingerManagerFsmData* data)
        : NumberedStingerState("STopPressurizedLeverNeutral", data, 29)
    {
    }
};

// Has an entry hook but no exit hook, so leaving the state undoes nothing that the entry did.
class SEmergencyStop : public NumberedStingerState {
public:
    explicit SEmergencyStop(IPwmStingerManagerFsmData* data) : NumberedStingerState("SEmergencyStop", data, 41) {}

protected:
    void entered() override;
};

#undef KALDER_STINGER_STATE
#undef KALDER_STINGER_EXIT_STATE
#undef KALDER_STINGER_LEVEL_STATE

} // namespace kalder::stinger

#endif
