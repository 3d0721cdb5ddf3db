// The guarded transitions of the stinger manager machine
// (PwmStingerManagerFsm.h). Two keep one level from moving while the
// other forbids it and report the refusal at most every 5 s; the others
// choose the top or the base branch by the active level.
#ifndef STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMGUARDS_H
#define STINGERS_SRC_FSM_PWMSTINGERMANAGERFSMGUARDS_H

#include "Base/eventreport/EventReporting.h"
#include "Hw/ZelStopWatch.h"
#include "Stingers/Fsm/IPwmStingerManagerFsmData.h"
#include "Stingers/StingerEvents.h"
#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IGuard.h"

namespace kalder::stinger {

template <class Machine>
class PwmStingerManagerFsmGuard : public zel::fsm::AbstractFsmElement<zel::fsm::IGuard, Machine> {
public:
    PwmStingerManagerFsmGuard(const char* name, Machine* machine)
        : zel::fsm::AbstractFsmElement<zel::fsm::IGuard, Machine>(ZelString(name), machine)
    {
    }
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

// Base in/up: refused while a top stinger is out, unless the interlock
// button is held with the highest top active pressure below 50 bar.
struct BaseInTopRockContact {
    static constexpr const char* kName = "-> pSBaseInUp (EvBaseInUp)";
    static constexpr std::int32_t kRefusal = 20612;  // EV_TOP_STINGER_PRESSURIZED

    static bool allows(IPwmStingerManagerFsmData& d)
    {
        const bool topActiveOut = d.getTopActiveGroup()->isAnyStingerOut();
        const bool topPassiveOut = d.getTopPassiveGroup()->isAnyStingerOut();
        const bool buttonHeld = d.isDisableInterlockButtonPushed();
        const double highestTop = d.getTopActiveGroup()->getGroupPressure(8);
        const bool overrideHolds = buttonHeld && highestTop < kOverrideTopPressureBar;
        return (!topActiveOut && !topPassiveOut) || overrideHolds;
    }
};

// Top out/up: only with every base active stinger in rock contact.
struct TopOutBaseRockContact {
    static constexpr const char* kName = "-> pSTopOutUp (EvTopOutUp)";
    static constexpr std::int32_t kRefusal = 20642;  // EV_TOP_STINGER_INTERLOCK_BASE_STINGER

    static bool allows(IPwmStingerManagerFsmData& d)
    {
        if (!d.getBaseActiveGroup()->checkContact(3)) {
            return false;
        }
        if (d.isRockContactLostReported()) {
            // EV_STINGER_ROCKCONTACT_LOST
            d.reportEvent(20641, false, zel::eventreport::EventReporting::reportingIdent());
        }
        return true;
    }
};

} // namespace guardsupport

// A move of one level that the other level may forbid: Rule allows it or
// not, and a refusal is reported at most every 5 s.
template <class Machine, class Ev, class Rule>
class TLevelInterlockGuardedTransition : public zel::fsm::ExternalTransition<Ev> {
public:
    TLevelInterlockGuardedTransition(zel::fsm::IState* target, Machine* machine, IPwmStingerManagerFsmData* context,
                                     ZelStopWatch::TickSource ticks)
        : zel::fsm::ExternalTransition<Ev>(ZelString(Rule::kName), target, machine), m_guard(machine, context, ticks)
    {
        this->addGuard(&m_guard);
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
        bool evaluate(const zel::events::Event&) override
        {
            if (Rule::allows(*m_pContext)) {
                return true;
            }
            if (guardsupport::takeGuardReport(m_reportWatch)) {
                m_pContext->reportEventMessage(Rule::kRefusal, zel::eventreport::EventReporting::reportingIdent());
            }
            return false;
        }

    private:
        IPwmStingerManagerFsmData* m_pContext;
        ZelStopWatch m_reportWatch;
    };

    GuardRockContactPressure m_guard;
};

template <class Machine>
using TBaseInTopRockContactGuardedTransition =
    TLevelInterlockGuardedTransition<Machine, EvBaseInUp, guardsupport::BaseInTopRockContact>;
template <class Machine>
using TTopOutBaseRockContactGuardedTransition =
    TLevelInterlockGuardedTransition<Machine, EvTopOutUp, guardsupport::TopOutBaseRockContact>;

// A transition on Ev that the active level chooses: the top branch is taken
// while the top stingers are the active level, the base branch while the
// base stingers are (downreaming).
template <class Machine, class Ev>
class TActiveLevelBranchTransition : public zel::fsm::ExternalTransition<Ev> {
public:
    TActiveLevelBranchTransition(const char* name, const char* guardName, zel::fsm::IState* target, Machine* machine,
                                 IPwmStingerManagerFsmData* context, bool topBranch)
        : zel::fsm::ExternalTransition<Ev>(ZelString(name), target, machine),
          m_guard(guardName, machine, context, topBranch)
    {
        this->addGuard(&m_guard);
    }

private:
    class GuardActiveLevel : public PwmStingerManagerFsmGuard<Machine> {
    public:
        GuardActiveLevel(const char* name, Machine* machine, IPwmStingerManagerFsmData* context, bool topBranch)
            : PwmStingerManagerFsmGuard<Machine>(name, machine), m_pContext(context), m_topBranch(topBranch)
        {
        }
        bool evaluate(const zel::events::Event&) override
        {
            return m_topBranch != m_pContext->isDownreamingActive();
        }

    private:
        IPwmStingerManagerFsmData* m_pContext;
        bool m_topBranch;
    };

    GuardActiveLevel m_guard;
};

// Rock contact of the top stingers in STopOutUp: the top branch when the
// parameter is true and the top stingers are the active level, the base
// branch when it is false and the base stingers are.
template <class Machine>
class TSTopOutUpToPressurizedStart : public TActiveLevelBranchTransition<Machine, EvTopStingersRockContact> {
public:
    TSTopOutUpToPressurizedStart(zel::fsm::IState* target, Machine* machine, IPwmStingerManagerFsmData* context,
                                 bool topBranch)
        : TActiveLevelBranchTransition<Machine, EvTopStingersRockContact>(
              topBranch ? "pSTopOutUp -> pSTopPressurizedStart (EvTopStingersRockContact)"
                        : "pSTopOutUp -> pSBasePressurizedStart (EvTopStingersRockContact)",
              "AutoStingerButton", target, machine, context, topBranch)
    {
    }
};

// The end of a move while a level holds, back to the valve-closed state of
// the active level: the top's while the top stingers are the active level,
// the base's while the base stingers are.
template <class Machine>
class TMoveStingersFinishedLevelActive : public TActiveLevelBranchTransition<Machine, EvMoveStingersFinished> {
public:
    TMoveStingersFinishedLevelActive(zel::fsm::IState* target, Machine* machine, IPwmStingerManagerFsmData* context,
                                     bool topLevel)
        : TActiveLevelBranchTransition<Machine, EvMoveStingersFinished>(
              topLevel ? "EvMoveStingersFinishedTopStingersActive" : "EvMoveStingersFinishedBaseStingersActive",
              topLevel ? "AutoStingerButton" : "EvMoveStingersFinishedBaseStingersActive", target, machine, context,
              topLevel)
    {
    }
};

} // namespace kalder::stinger

#endif
