// The states of the stinger manager machine (PwmStingerManagerFsm.h). Each
// writes its number to DBI_STINGERS_STATE_ID on entry; the hooks command
// the four groups (BA, BP, TA, TP: base and top, active and passive).
#ifndef STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMSTATES_H
#define STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMSTATES_H

#include <cstdint>

#include "Stingers/Fsm/IPwmStingerManagerFsmData.h"
#include "ZelGeneral/fsm/State.h"

namespace kalder {
namespace stinger {

class StingerState : public zel::fsm::State<IPwmStingerManagerFsmData> {
public:
    StingerState(const char* name, IPwmStingerManagerFsmData* data) : State(ZelString(name), data) {}

protected:
    IPwmStingerManagerFsmData& data() const { return *getFsm(); }
};

// A state whose entry writes its number and then runs entered.
class NumberedStingerState : public StingerState {
public:
    NumberedStingerState(const char* name, IPwmStingerManagerFsmData* data, std::int32_t number)
        : StingerState(name, data), m_number(number)
    {
    }
    std::int32_t number() const { return m_number; }

protected:
    void onEntry(const zel::events::Event& event) override;
    virtual void entered() {}

private:
    std::int32_t m_number;
};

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

// Entry writes the number and resets TA's contact; exit stops TA.
#define KALDER_STINGER_TOP_SINGLE_STATE(Name, Number)                                                     \
    class Name : public NumberedStingerState {                                                            \
    public:                                                                                               \
        explicit Name(IPwmStingerManagerFsmData* data) : NumberedStingerState(#Name, data, Number) {}     \
                                                                                                          \
    protected:                                                                                            \
        void entered() override { data().getTopActiveGroup()->resetContact(); }                           \
        void onExit(const zel::events::Event& event) override;                                            \
    }

// Entry writes the number and resets BA's contact; exit stops BA and BP.
#define KALDER_STINGER_BASE_SINGLE_STATE(Name, Number)                                                    \
    class Name : public NumberedStingerState {                                                            \
    public:                                                                                               \
        explicit Name(IPwmStingerManagerFsmData* data) : NumberedStingerState(#Name, data, Number) {}     \
                                                                                                          \
    protected:                                                                                            \
        void entered() override { data().getBaseActiveGroup()->resetContact(); }                          \
        void onExit(const zel::events::Event& event) override;                                            \
    }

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
    bool m_firstEntry = true;
};

KALDER_STINGER_STATE(SStingerStart, 6);
KALDER_STINGER_STATE(SBaseOutDown, 7);
KALDER_STINGER_STATE(SBaseInUp, 8);
KALDER_STINGER_STATE(STopOutUp, 9);
KALDER_STINGER_STATE(STopInDown, 10);
KALDER_STINGER_STATE(SAbort, 11);
KALDER_STINGER_EXIT_STATE(STopActivePressurized, 12);
KALDER_STINGER_EXIT_STATE(STopPressurizedStart, 13);
KALDER_STINGER_STATE(STopRampUpPressure, 14);
KALDER_STINGER_STATE(STopValveOpenAuto, 15);
KALDER_STINGER_STATE(STopValveClosed, 16);
KALDER_STINGER_STATE(STopPressurizedMoveStingers, 17);
KALDER_STINGER_STATE(STopPressurizedTopOutUp, 18);
KALDER_STINGER_TOP_SINGLE_STATE(STopFrontLeftOutUpInDown, 19);
KALDER_STINGER_TOP_SINGLE_STATE(STopRearLeftOutUpInDown, 20);
KALDER_STINGER_TOP_SINGLE_STATE(STopRearRightOutUpInDown, 21);
KALDER_STINGER_TOP_SINGLE_STATE(STopFrontRightOutUpInDown, 22);
KALDER_STINGER_STATE(STopPressurizedBaseOutDown, 23);
KALDER_STINGER_BASE_SINGLE_STATE(SFrontLeftBaseOutDownInUp, 25);
KALDER_STINGER_BASE_SINGLE_STATE(SRearLeftBaseOutDownInUp, 26);
KALDER_STINGER_BASE_SINGLE_STATE(SRearRightBaseOutDownInUp, 27);
KALDER_STINGER_BASE_SINGLE_STATE(SFrontRightBaseOutDownInUp, 28);
KALDER_STINGER_STATE(SMovePassiveStingers, 30);
KALDER_STINGER_EXIT_STATE(SBaseActivePressurized, 31);
KALDER_STINGER_EXIT_STATE(SBasePressurizedStart, 32);
KALDER_STINGER_STATE(SBaseRampUpPressure, 33);
KALDER_STINGER_STATE(SBaseValveOpenAuto, 34);
KALDER_STINGER_STATE(SBaseValveClosed, 35);
KALDER_STINGER_STATE(SDisabledInterlockMode, 36);
KALDER_STINGER_STATE(SDisabledInterlockBaseOutDown, 37);
KALDER_STINGER_STATE(SDisabledInterlockBaseInUp, 38);
KALDER_STINGER_STATE(SDisabledInterlockTopOutUp, 39);
KALDER_STINGER_STATE(SDisabledInterlockTopInDown, 40);

class STopPressurizedLeverNeutral : public NumberedStingerState {
public:
    explicit STopPressurizedLeverNeutral(IPwmStingerManagerFsmData* data)
        : NumberedStingerState("STopPressurizedLeverNeutral", data, 29)
    {
    }
};

class SEmergencyStop : public NumberedStingerState {
public:
    explicit SEmergencyStop(IPwmStingerManagerFsmData* data) : NumberedStingerState("SEmergencyStop", data, 41) {}

protected:
    void entered() override;
};

#undef KALDER_STINGER_STATE
#undef KALDER_STINGER_EXIT_STATE
#undef KALDER_STINGER_TOP_SINGLE_STATE
#undef KALDER_STINGER_BASE_SINGLE_STATE

} // namespace stinger
} // namespace kalder

#endif
