// The guarded transitions of the stinger manager machine
// (PwmStingerManagerFsm.h). Two keep one level from moving while the
// other forbids it and report the refusal at most every 5 s; three choose
// the top or the base branch by the active level.
#ifndef STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMGUARDS_H
#define STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMGUARDS_H

#include "Hw/ZelStopWatch.h"
#include "Stingers/Fsm/IPwmStingerManagerFsmData.h"
#include "Stingers/StingerEvents.h"
#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IGuard.h"

namespace kalder {
namespace stinger {

template <class Machine>
class PwmStingerManagerFsmGuard : public zel::fsm::AbstractFsmElement<zel::fsm::IGuard, Machine> {
public:
    PwmStingerManagerFsmGuard(const char* name, Machine* machine)
        : zel::fsm::AbstractFsmElement<zel::fsm::IGuard, Machine>(ZelString(name), machine)
    {
    }
};

// Base in/up: refused while a top stinger is out, unless the interlock
// button is held with the highest top active pressure below 50 bar.
template <class Machine>
class TBaseInTopRockContactGuardedTransition : public zel::fsm::ExternalTransition<EvBaseInUp> {
public:
    TBaseInTopRockContactGuardedTransition(zel::fsm::IState* target, Machine* machine,
                                           IPwmStingerManagerFsmData* context, ZelStopWatch::TickSource ticks)
        : ExternalTransition(ZelString("-> pSBaseInUp (EvBaseInUp)"), target, machine),
          m_guard(machine, context, ticks)
    {
        addGuard(&m_guard);
    }

private:
    class GuardRockContactPressure : public PwmStingerManagerFsmGuard<Machine> {
    public:
        GuardRockContactPressure(Machine* machine, IPwmStingerManagerFsmData* context, ZelStopWatch::TickSource ticks)
            : PwmStingerManagerFsmGuard<Machine>("GuardRockContactPressure", machine),
              m_pContext(context),
              m_reportWatch(ticks)
        {
        }
        bool evaluate(const zel::events::Event& event) override;

    private:
        IPwmStingerManagerFsmData* m_pContext;
        ZelStopWatch m_reportWatch;
    };

    GuardRockContactPressure m_guard;
};

// Top out/up: only with every base active stinger in rock contact.
template <class Machine>
class TTopOutBaseRockContactGuardedTransition : public zel::fsm::ExternalTransition<EvTopOutUp> {
public:
    TTopOutBaseRockContactGuardedTransition(zel::fsm::IState* target, Machine* machine,
                                            IPwmStingerManagerFsmData* context, ZelStopWatch::TickSource ticks)
        : ExternalTransition(ZelString("-> pSTopOutUp (EvTopOutUp)"), target, machine),
          m_guard(machine, context, ticks)
    {
        addGuard(&m_guard);
    }

private:
    class GuardRockContactPressure : public PwmStingerManagerFsmGuard<Machine> {
    public:
        GuardRockContactPressure(Machine* machine, IPwmStingerManagerFsmData* context, ZelStopWatch::TickSource ticks)
            : PwmStingerManagerFsmGuard<Machine>("GuardRockContactPressure", machine),
              m_pContext(context),
              m_reportWatch(ticks)
        {
        }
        bool evaluate(const zel::events::Event& event) override;

    private:
        IPwmStingerManagerFsmData* m_pContext;
        ZelStopWatch m_reportWatch;
    };

    GuardRockContactPressure m_guard;
};

// Rock contact of the top stingers in STopOutUp: the top branch when the
// parameter is true and the top stingers are the active level, the base
// branch when it is false and the base stingers are.
template <class Machine>
class TSTopOutUpToPressurizedStart : public zel::fsm::ExternalTransition<EvTopStingersRockContact> {
public:
    TSTopOutUpToPressurizedStart(zel::fsm::IState* target, Machine* machine, IPwmStingerManagerFsmData* context,
                                 bool topBranch)
        : ExternalTransition(ZelString(topBranch
                                           ? "pSTopOutUp -> pSTopPressurizedStart (EvTopStingersRockContact)"
                                           : "pSTopOutUp -> pSBasePressurizedStart (EvTopStingersRockContact)"),
                             target, machine),
          m_guard(machine, context, topBranch)
    {
        addGuard(&m_guard);
    }

private:
    class GuardedisButtonAutoStingersActive : public PwmStingerManagerFsmGuard<Machine> {
    public:
        GuardedisButtonAutoStingersActive(Machine* machine, IPwmStingerManagerFsmData* context, bool topBranch)
            : PwmStingerManagerFsmGuard<Machine>("AutoStingerButton", machine),
              m_pContext(context),
              m_topBranch(topBranch)
        {
        }
        bool evaluate(const zel::events::Event&) override
        {
            return m_topBranch ? !m_pContext->isDownreamingActive() : m_pContext->isDownreamingActive();
        }

    private:
        IPwmStingerManagerFsmData* m_pContext;
        bool m_topBranch;
    };

    GuardedisButtonAutoStingersActive m_guard;
};

// The end of a move while a level holds, back to the top valve-closed
// state while the top stingers are the active level.
template <class Machine>
class EvMoveStingersFinishedTopStingersActive : public zel::fsm::ExternalTransition<EvMoveStingersFinished> {
public:
    EvMoveStingersFinishedTopStingersActive(zel::fsm::IState* target, Machine* machine,
                                            IPwmStingerManagerFsmData* context)
        : ExternalTransition(ZelString("EvMoveStingersFinishedTopStingersActive"), target, machine),
          m_guard(machine, context)
    {
        addGuard(&m_guard);
    }

private:
    class GuardedisButtonAutoStingersActive : public PwmStingerManagerFsmGuard<Machine> {
    public:
        GuardedisButtonAutoStingersActive(Machine* machine, IPwmStingerManagerFsmData* context)
            : PwmStingerManagerFsmGuard<Machine>("AutoStingerButton", machine), m_pContext(context)
        {
        }
        bool evaluate(const zel::events::Event&) override { return !m_pContext->isDownreamingActive(); }

    private:
        IPwmStingerManagerFsmData* m_pContext;
    };

    GuardedisButtonAutoStingersActive m_guard;
};

// The same back to the base valve-closed state while the base stingers are
// the active level.
template <class Machine>
class EvMoveStingersFinishedBaseStingersActive : public zel::fsm::ExternalTransition<EvMoveStingersFinished> {
public:
    EvMoveStingersFinishedBaseStingersActive(zel::fsm::IState* target, Machine* machine,
                                             IPwmStingerManagerFsmData* context)
        : ExternalTransition(ZelString("EvMoveStingersFinishedBaseStingersActive"), target, machine),
          m_guard(machine, context)
    {
        addGuard(&m_guard);
    }

private:
    class GuardedisButtonAutoStingersActive : public PwmStingerManagerFsmGuard<Machine> {
    public:
        GuardedisButtonAutoStingersActive(Machine* machine, IPwmStingerManagerFsmData* context)
            : PwmStingerManagerFsmGuard<Machine>("EvMoveStingersFinishedBaseStingersActive", machine),
              m_pContext(context)
        {
        }
        bool evaluate(const zel::events::Event&) override { return m_pContext->isDownreamingActive(); }

    private:
        IPwmStingerManagerFsmData* m_pContext;
    };

    GuardedisButtonAutoStingersActive m_guard;
};

namespace guardsupport {

constexpr std::int32_t kGuardReportIntervalMs = 5000;
constexpr double kOverrideTopPressureBar = 50.0;

// Whether a refusal is reported now; restarts the watch when it is.
inline bool takeGuardReport(ZelStopWatch& watch)
{
    if (watch.isRunning() && watch.getTime() <= kGuardReportIntervalMs) {
        return false;
    }
    watch.start(true);
    return true;
}

} // namespace guardsupport

template <class Machine>
bool TBaseInTopRockContactGuardedTransition<Machine>::GuardRockContactPressure::evaluate(const zel::events::Event&)
{
    IPwmStingerManagerFsmData& d = *m_pContext;
    const bool topActiveOut = d.getTopActiveGroup()->isAnyStingerOut();
    const bool topPassiveOut = d.getTopPassiveGroup()->isAnyStingerOut();
    const bool buttonHeld = d.isDisableInterlockButtonPushed();
    const double highestTop = d.getTopActiveGroup()->getGroupPressure(8);
    const bool overrideHolds = buttonHeld && highestTop < guardsupport::kOverrideTopPressureBar;
    if (!topActiveOut && !topPassiveOut) {
        return true;
    }
    if (overrideHolds) {
        return true;
    }
    if (guardsupport::takeGuardReport(m_reportWatch)) {
        d.reportEventMessage(20612, stingerReportSource());  // EV_TOP_STINGER_PRESSURIZED
    }
    return false;
}

template <class Machine>
bool TTopOutBaseRockContactGuardedTransition<Machine>::GuardRockContactPressure::evaluate(const zel::events::Event&)
{
    IPwmStingerManagerFsmData& d = *m_pContext;
    if (d.getBaseActiveGroup()->checkContact(3)) {
        if (d.isRockContactLostReported()) {
            d.reportEvent(20641, false, stingerReportSource());  // EV_STINGER_ROCKCONTACT_LOST
        }
        return true;
    }
    if (guardsupport::takeGuardReport(m_reportWatch)) {
        d.reportEventMessage(20642, stingerReportSource());  // EV_TOP_STINGER_INTERLOCK_BASE_STINGER
    }
    return false;
}

} // namespace stinger
} // namespace kalder

#endif
