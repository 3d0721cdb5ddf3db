// The cyclic actions of the stinger manager machine (PwmStingerManagerFsm.h):
// each runs when its state is active and gets its execute event, EvExecute
// for the leaves, EvExecuteLevel_2 for the pressurized and interlock
// composites, EvExecuteLevel_3 for SNormalMode.
#ifndef STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMACTIONS_H
#define STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMACTIONS_H

#include "Stingers/Fsm/IPwmStingerManagerFsmData.h"
#include "Stingers/StingerEvents.h"
#include "ZelGeneral/fsm/InternalTransition.h"

namespace kalder::stinger {

template <class Ev>
class StingerAction : public zel::fsm::InternalTransition<Ev, 0, IPwmStingerManagerFsmData> {
public:
    StingerAction(const char* name, IPwmStingerManagerFsmData* data)
        : zel::fsm::InternalTransition<Ev, 0, IPwmStingerManagerFsmData>(ZelString(name), data)
    {
    }

protected:
    IPwmStingerManagerFsmData& data() const { return *this->getFsm(); }
    void action(const Ev&) override { run(); }
    virtual void run() = 0;
};

// The two levels of stingers and the four lever moves that keep the manual
// states (out and in for each level).
enum class StingerLevel { Base, Top };
enum class StingerLever { BaseOut, BaseIn, TopOut, TopIn };

// A manual state with its own lever released: the other levers of both
// levels are followed in the state's order (the same level's opposite
// move first), each to its own state. While the interlock holds, the state
// may refuse one of them and says so once until the levers are released,
// and a request of a passive stinger goes to the passive moves.
class ReleasedLeverFollower {
public:
    ReleasedLeverFollower(StingerLever own, bool interlocked) : m_own(own), m_interlocked(interlocked) {}
    void follow(IPwmStingerManagerFsmData& data, const StingerInputState& top, const StingerInputState& base);

private:
    StingerLever m_own;
    bool m_interlocked;
    bool m_refusalArmed = true;
};

#define KALDER_STINGER_ACTION(Name, Ev)                                                                   \
    class Name : public StingerAction<Ev> {                                                               \
    public:                                                                                               \
        explicit Name(IPwmStingerManagerFsmData* data) : StingerAction(#Name, data) {}                    \
                                                                                                          \
    protected:                                                                                            \
        void run() override;                                                                              \
    }

KALDER_STINGER_ACTION(SNormalModeAction, EvExecuteLevel_3);
KALDER_STINGER_ACTION(SDisabledInterlockModeAction, EvExecuteLevel_2);
KALDER_STINGER_ACTION(SStingerUsageConditionsOkAction, EvExecute);
KALDER_STINGER_ACTION(STopPressurizedRockContactStartAction, EvExecute);
KALDER_STINGER_ACTION(SBasePressurizedStartAction, EvExecute);
KALDER_STINGER_ACTION(STopBaseValveClosedAction, EvExecute);
KALDER_STINGER_ACTION(STopPressurizedMoveStingersAction, EvExecuteLevel_2);
KALDER_STINGER_ACTION(STopPressurizedLeverNeutralAction, EvExecute);

#undef KALDER_STINGER_ACTION

// SBaseOutDown: the base level moves out until rock contact.
class SBaseOutDownAction : public StingerAction<EvExecute> {
public:
    explicit SBaseOutDownAction(IPwmStingerManagerFsmData* data) : StingerAction("SBaseOutDownAction", data) {}
    bool m_rockContactLostArmed = false;

protected:
    void run() override;

private:
    ReleasedLeverFollower m_levers{StingerLever::BaseOut, true};
};

// SBaseInUp: the base level moves in; a top move out is refused.
class SBaseInUpAction : public StingerAction<EvExecute> {
public:
    explicit SBaseInUpAction(IPwmStingerManagerFsmData* data) : StingerAction("SBaseInUpAction", data) {}

protected:
    void run() override;

private:
    ReleasedLeverFollower m_levers{StingerLever::BaseIn, true};
};

// STopOutUp: the top level moves out until rock contact; a base move in is
// refused.
class STopOutUpAction : public StingerAction<EvExecute> {
public:
    explicit STopOutUpAction(IPwmStingerManagerFsmData* data) : StingerAction("STopOutUpAction", data) {}

protected:
    void run() override;

private:
    bool m_rockContactLostArmed = true;
    ReleasedLeverFollower m_levers{StingerLever::TopOut, true};
};

// STopInDown: the top level moves in.
class STopInDownAction : public StingerAction<EvExecute> {
public:
    explicit STopInDownAction(IPwmStingerManagerFsmData* data) : StingerAction("STopInDownAction", data) {}

protected:
    void run() override;

private:
    ReleasedLeverFollower m_levers{StingerLever::TopIn, true};
};

// A manual state of the disabled interlock: the level of its lever moves
// while the lever is pulled.
class DisabledInterlockLeverAction : public StingerAction<EvExecute> {
public:
    DisabledInterlockLeverAction(const char* name, IPwmStingerManagerFsmData* data, StingerLever lever)
        : StingerAction(name, data), m_lever(lever), m_levers(lever, false)
    {
    }

protected:
    void run() override;

private:
    StingerLever m_lever;
    ReleasedLeverFollower m_levers;
};

class STopActivePressurizedAction : public StingerAction<EvExecuteLevel_2> {
public:
    explicit STopActivePressurizedAction(IPwmStingerManagerFsmData* data)
        : StingerAction("STopActivePressurizedAction", data)
    {
    }

protected:
    void run() override;

private:
    bool m_rockContactLostArmed = true;
    bool m_pressurizedReportArmed = true;
};

class SAbortAction : public StingerAction<EvExecute> {
public:
    explicit SAbortAction(IPwmStingerManagerFsmData* data) : StingerAction("SAbortAction", data) {}
    bool m_baseLeverNeutralSeen = false;
    bool m_topLeverNeutralSeen = false;

protected:
    void run() override;
};

class SMovePassiveStingersAction : public StingerAction<EvExecute> {
public:
    explicit SMovePassiveStingersAction(IPwmStingerManagerFsmData* data)
        : StingerAction("SMovePassiveStingersAction", data)
    {
    }
    StingerInputState m_topInputAtEntry{4, 0, 0.0};
    StingerInputState m_baseInputAtEntry{4, 0, 0.0};

protected:
    void run() override;
};

// An action of one level while it is pressurized, one class for both.
class LevelAction : public StingerAction<EvExecute> {
public:
    LevelAction(const char* name, IPwmStingerManagerFsmData* data, StingerLevel level)
        : StingerAction(name, data), m_level(level)
    {
    }

protected:
    StingerLevel m_level;
};

// The pressure ramps up to the drill pressure contact.
class RampUpPressureAction : public LevelAction {
public:
    using LevelAction::LevelAction;

protected:
    void run() override;
};

// The valve is open: the pressures, inclinometers and moves are supervised.
class ValveOpenAutoAction : public LevelAction {
public:
    using LevelAction::LevelAction;

protected:
    void run() override;
};

// The whole level moves out to the last requested pressure.
class PressurizedLevelOutAction : public LevelAction {
public:
    using LevelAction::LevelAction;

protected:
    void run() override;
};

// One stinger k of the level moves while the level holds.
class SingleStingerAction : public LevelAction {
public:
    SingleStingerAction(const char* name, IPwmStingerManagerFsmData* data, StingerLevel level, int stinger)
        : LevelAction(name, data, level), m_stinger(stinger)
    {
    }

protected:
    void run() override;

private:
    int m_stinger;
};

#define KALDER_STINGER_NAMED_ACTION(Name, Base, ...)                                                      \
    class Name : public Base {                                                                            \
    public:                                                                                               \
        explicit Name(IPwmStingerManagerFsmData* data) : Base(#Name, data, __VA_ARGS__) {}                \
    }

KALDER_STINGER_NAMED_ACTION(SDisabledInterlockBaseOutDownAction, DisabledInterlockLeverAction, StingerLever::BaseOut);
KALDER_STINGER_NAMED_ACTION(SDisabledInterlockBaseInUpAction, DisabledInterlockLeverAction, StingerLever::BaseIn);
KALDER_STINGER_NAMED_ACTION(SDisabledInterlockTopOutUpAction, DisabledInterlockLeverAction, StingerLever::TopOut);
KALDER_STINGER_NAMED_ACTION(SDisabledInterlockTopInDownAction, DisabledInterlockLeverAction, StingerLever::TopIn);
KALDER_STINGER_NAMED_ACTION(STopRampUpPressureAction, RampUpPressureAction, StingerLevel::Top);
KALDER_STINGER_NAMED_ACTION(SBaseRampUpPressureAction, RampUpPressureAction, StingerLevel::Base);
KALDER_STINGER_NAMED_ACTION(STopValveOpenAutoAction, ValveOpenAutoAction, StingerLevel::Top);
KALDER_STINGER_NAMED_ACTION(SBaseValveOpenAutoAction, ValveOpenAutoAction, StingerLevel::Base);
KALDER_STINGER_NAMED_ACTION(STopPressurizedTopOutUpAction, PressurizedLevelOutAction, StingerLevel::Top);
KALDER_STINGER_NAMED_ACTION(STopPressurizedBaseOutDownAction, PressurizedLevelOutAction, StingerLevel::Base);
KALDER_STINGER_NAMED_ACTION(STopFrontLeftOutUpInDownAction, SingleStingerAction, StingerLevel::Top, 0);
KALDER_STINGER_NAMED_ACTION(STopFrontRightOutUpInDownAction, SingleStingerAction, StingerLevel::Top, 1);
KALDER_STINGER_NAMED_ACTION(STopRearLeftOutUpInDownAction, SingleStingerAction, StingerLevel::Top, 2);
KALDER_STINGER_NAMED_ACTION(STopRearRightOutUpInDownAction, SingleStingerAction, StingerLevel::Top, 3);
KALDER_STINGER_NAMED_ACTION(SFrontLeftBaseOutDownInUpAction, SingleStingerAction, StingerLevel::Base, 0);
KALDER_STINGER_NAMED_ACTION(SFrontRightBaseOutDownInUpAction, SingleStingerAction, StingerLevel::Base, 1);
KALDER_STINGER_NAMED_ACTION(SRearLeftBaseOutDownInUpAction, SingleStingerAction, StingerLevel::Base, 2);
KALDER_STINGER_NAMED_ACTION(SRearRightBaseOutDownInUpAction, SingleStingerAction, StingerLevel::Base, 3);

#undef KALDER_STINGER_NAMED_ACTION

} // namespace kalder::stinger

#endif
