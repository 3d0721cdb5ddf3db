// The cyclic actions of the stinger manager machine (PwmStingerManagerFsm.h):
// each runs when its state is active and gets its execute event, EvExecute
// for the leaves, EvExecuteLevel_2 for the pressurized and interlock
// composites, EvExecuteLevel_3 for SNormalMode.
#ifndef STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMACTIONS_H
#define STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMACTIONS_H

#include "Stingers/Fsm/IPwmStingerManagerFsmData.h"
#include "Stingers/StingerEvents.h"
#include "ZelGeneral/fsm/InternalTransition.h"

namespace kalder {
namespace stinger {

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
KALDER_STINGER_ACTION(STopInDownAction, EvExecute);
KALDER_STINGER_ACTION(SDisabledInterlockBaseOutDownAction, EvExecute);
KALDER_STINGER_ACTION(SDisabledInterlockBaseInUpAction, EvExecute);
KALDER_STINGER_ACTION(SDisabledInterlockTopOutUpAction, EvExecute);
KALDER_STINGER_ACTION(SDisabledInterlockTopInDownAction, EvExecute);
KALDER_STINGER_ACTION(STopPressurizedRockContactStartAction, EvExecute);
KALDER_STINGER_ACTION(SBasePressurizedStartAction, EvExecute);
KALDER_STINGER_ACTION(STopRampUpPressureAction, EvExecute);
KALDER_STINGER_ACTION(SBaseRampUpPressureAction, EvExecute);
KALDER_STINGER_ACTION(STopValveOpenAutoAction, EvExecute);
KALDER_STINGER_ACTION(SBaseValveOpenAutoAction, EvExecute);
KALDER_STINGER_ACTION(STopBaseValveClosedAction, EvExecute);
KALDER_STINGER_ACTION(STopPressurizedMoveStingersAction, EvExecuteLevel_2);
KALDER_STINGER_ACTION(STopPressurizedTopOutUpAction, EvExecute);
KALDER_STINGER_ACTION(STopPressurizedBaseOutDownAction, EvExecute);
KALDER_STINGER_ACTION(STopPressurizedLeverNeutralAction, EvExecute);

#undef KALDER_STINGER_ACTION

class SBaseOutDownAction : public StingerAction<EvExecute> {
public:
    explicit SBaseOutDownAction(IPwmStingerManagerFsmData* data) : StingerAction("SBaseOutDownAction", data) {}
    bool m_rockContactLostArmed = false;

protected:
    void run() override;
};

class SBaseInUpAction : public StingerAction<EvExecute> {
public:
    explicit SBaseInUpAction(IPwmStingerManagerFsmData* data) : StingerAction("SBaseInUpAction", data) {}

protected:
    void run() override;

private:
    bool m_interlockReportArmed = true;
};

class STopOutUpAction : public StingerAction<EvExecute> {
public:
    explicit STopOutUpAction(IPwmStingerManagerFsmData* data) : StingerAction("STopOutUpAction", data) {}

protected:
    void run() override;

private:
    bool m_rockContactLostArmed = true;
    bool m_pressurizedReportArmed = true;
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

// One stinger k of the top level moves while a level holds.
class TopSingleStingerAction : public StingerAction<EvExecute> {
public:
    TopSingleStingerAction(const char* name, IPwmStingerManagerFsmData* data, int stinger)
        : StingerAction(name, data), m_stinger(stinger)
    {
    }

protected:
    void run() override;

private:
    int m_stinger;
};

// One stinger k of the base level moves while a level holds.
class BaseSingleStingerAction : public StingerAction<EvExecute> {
public:
    BaseSingleStingerAction(const char* name, IPwmStingerManagerFsmData* data, int stinger)
        : StingerAction(name, data), m_stinger(stinger)
    {
    }

protected:
    void run() override;

private:
    int m_stinger;
};

#define KALDER_STINGER_SINGLE_ACTION(Name, Base, Stinger)                                                 \
    class Name : public Base {                                                                            \
    public:                                                                                               \
        explicit Name(IPwmStingerManagerFsmData* data) : Base(#Name, data, Stinger) {}                    \
    }

KALDER_STINGER_SINGLE_ACTION(STopFrontLeftOutUpInDownAction, TopSingleStingerAction, 0);
KALDER_STINGER_SINGLE_ACTION(STopFrontRightOutUpInDownAction, TopSingleStingerAction, 1);
KALDER_STINGER_SINGLE_ACTION(STopRearLeftOutUpInDownAction, TopSingleStingerAction, 2);
KALDER_STINGER_SINGLE_ACTION(STopRearRightOutUpInDownAction, TopSingleStingerAction, 3);
KALDER_STINGER_SINGLE_ACTION(SFrontLeftBaseOutDownInUpAction, BaseSingleStingerAction, 0);
KALDER_STINGER_SINGLE_ACTION(SFrontRightBaseOutDownInUpAction, BaseSingleStingerAction, 1);
KALDER_STINGER_SINGLE_ACTION(SRearLeftBaseOutDownInUpAction, BaseSingleStingerAction, 2);
KALDER_STINGER_SINGLE_ACTION(SRearRightBaseOutDownInUpAction, BaseSingleStingerAction, 3);

#undef KALDER_STINGER_SINGLE_ACTION

} // namespace stinger
} // namespace kalder

#endif
