/*
 * Lets a digital lever step the feed pressure and feed flow settings, or the ordered WOB and
 * penetration rate while the second function is active. cycle() stores the locks and the feed
 * state, then passes the lever position to a small state machine. Entering a lever state makes one
 * normal step, and holding the lever there makes repeated steps when the watch says so. The step
 * methods check their own permission and write the result to the database, while m_feedPressure
 * and m_feedFlow hold the working copies in percent. enable() has to come first, because cycle()
 * does nothing until then.
 */
#include "MainDrillFSM/RBThrustLeverFSM.h"

#include <algorithm>

#include "Base/items/BaseDbTable.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

DataBaseIdent thrustLeverItem(std::int32_t id, std::int32_t element = 0)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, element);
}

std::int32_t thrustLeverReamingIndex()
{
    DataBaseAccess db;
    bool ok = false;
    return db.getLong(thrustLeverItem(DBI_DRI_REAMING_ON), ok);
}

// The main state of one lever position; position 0 is neutral.
class ThrustLeverMainState : public RBThrustLeverState {
public:
    ThrustLeverMainState(RBThrustLeverFSM& fsm, int position) : RBThrustLeverState(fsm), m_position(position) {}

    void link() override { setParent(m_fsm.state(RBThrustLeverFSM::kRoot)); }
    void checkPosition(int position) override
    {
        // Indexed by lever position, so the order is fixed: 0 neutral, 1 right, 2 left, 3 up, 4
        // down. A position outside 0 to 4 leaves the state as it is.
        static const RBThrustLeverFSM::StateIndex kTargets[] = {RBThrustLeverFSM::kNeutral, RBThrustLeverFSM::kRight,
                                                                 RBThrustLeverFSM::kLeft, RBThrustLeverFSM::kUp,
                                                                 RBThrustLeverFSM::kDown};
        if (position != m_position && position >= 0 && position <= 4) {
            m_fsm.changeState(kTargets[position]);
        }
    }
    void onEntry() override
    {
        if (m_position != 0) {
            step(false);
            // Restarted after the entry step, so that the time until the first repeat counts from
            // entering this position and not from an earlier one.
            m_fsm.restartRepeatWatch();
        }
    }
    void repeat() override
    {
        if (m_position != 0 && m_fsm.isRepeatDue()) {
            step(true);
        }
    }

private:
    void step(bool repeated)
    {
        // Asked anew at each step, so pressing or releasing the second function while the lever is
        // held changes what the next repeat adjusts.
        const bool second = m_fsm.isSecondFunctionActive();
        switch (m_position) {
        case 3:
            second ? m_fsm.stepOrderedWob(+1, repeated) : m_fsm.stepPressure(+1, repeated);
            break;
        case 4:
            second ? m_fsm.stepOrderedWob(-1, repeated) : m_fsm.stepPressure(-1, repeated);
            break;
        case 2:
            second ? m_fsm.stepOrderedPenRate(+1, repeated) : m_fsm.stepFlow(+1, repeated);
            break;
        case 1:
            second ? m_fsm.stepOrderedPenRate(-1, repeated) : m_fsm.stepFlow(-1, repeated);
            break;
        default:
            break;
        }
    }

    int m_position;
};

class ThrustLeverRootState : public RBThrustLeverState {
public:
    using RBThrustLeverState::RBThrustLeverState;
    void link() override { setActiveChild(m_fsm.state(RBThrustLeverFSM::kNeutral)); }
};

} // namespace

RBThrustLeverFSM::RBThrustLeverFSM(const IThrustLeverChangeSpeed* changeSpeed, bool useSecondFunction,
                                   ZelStopWatch::TickSource ticks)
    : m_pThrustLeverChangeSpeed(changeSpeed),
      m_useSecondFunction(useSecondFunction),
      m_digitalLever(1, DBI_DIGLEV_X, DBI_DIGLEV_Y, DBI_DIGLEV_BUTTON, BaseDbTable::DBI_ALLOC_BY_OP_NO),
      m_repeatWatch(ticks)
{
    zel::assert::assertNotNull(m_pThrustLeverChangeSpeed, "RBThrustLeverFSM::m_pThrustLeverChangeSpeed", __FILE__,
                               __LINE__);
    m_states[kRight] = std::make_unique<ThrustLeverMainState>(*this, 1);
    m_states[kUp] = std::make_unique<ThrustLeverMainState>(*this, 3);
    m_states[kDown] = std::make_unique<ThrustLeverMainState>(*this, 4);
    m_states[kLeft] = std::make_unique<ThrustLeverMainState>(*this, 2);
    m_states[kRoot] = std::make_unique<ThrustLeverRootState>(*this);
    m_states[kNeutral] = std::make_unique<ThrustLeverMainState>(*this, 0);
    // The array is filled completely before the first setup(), because link() looks up the root
    // and neutral states in it.
    for (auto& state : m_states) {
        state->setup();
    }
    DataBaseAccess db;
    bool ok = false;
    m_feedFlow = db.getFloat(thrustLeverItem(DBI_THRUST_LEVER_FEED_FLOW), ok);
    m_feedPressure = db.getFloat(thrustLeverItem(DBI_THRUST_LEVER_FEED_PRES), ok);
    m_fsm.changeState(m_states[kNeutral].get());
}

RBThrustLeverFSM::~RBThrustLeverFSM() = default;

void RBThrustLeverFSM::reload()
{
    DataBaseAccess db;
    bool ok = false;
    m_feedPressure = db.getFloat(thrustLeverItem(DBI_THRUST_LEVER_FEED_PRES), ok);
    m_feedFlow = db.getFloat(thrustLeverItem(DBI_THRUST_LEVER_FEED_FLOW), ok);
}

// Needs the constructor option and the enabled state, and then both database items: the button
// pressed and the drill feed control on. The database is not read when either of the first two is
// missing.
bool RBThrustLeverFSM::isSecondFunctionActive()
{
    if (!m_useSecondFunction || !m_enabled) {
        return false;
    }
    DataBaseAccess db;
    bool ok = false;
    return db.getBool(thrustLeverItem(DBI_RB_SECOND_FUNCTION_PRESSED), ok) &&
           db.getBool(thrustLeverItem(DBI_DRI_DRILL_FEED_CONTROL_ON), ok);
}

void RBThrustLeverFSM::setPressure(double percent)
{
    // Clamped before it is stored, so the member and the database hold the same value within 0 to
    // 100; a step of 2 from 99 ends at 100.
    m_feedPressure = std::min(100.0, std::max(0.0, percent));
    DataBaseAccess().setFloat(thrustLeverItem(DBI_THRUST_LEVER_FEED_PRES), m_feedPressure);
}

void RBThrustLeverFSM::setFlow(double percent)
{
    m_feedFlow = std::min(100.0, std::max(0.0, percent));
    DataBaseAccess().setFloat(thrustLeverItem(DBI_THRUST_LEVER_FEED_FLOW), m_feedFlow);
}

void RBThrustLeverFSM::enable()
{
    // The stored settings may have been changed elsewhere while the lever was disabled; the next
    // step has to start from them and not from the old copies.
    reload();
    m_enabled = true;
}

// Without a running feed the lever's button must be held as well. The lock is the one last given
// to cycle().
bool RBThrustLeverFSM::isPressureChangeAllowed()
{
    return m_enabled && !m_pressureLocked && (m_feedRunning || m_digitalLever.isButtonPressed());
}

bool RBThrustLeverFSM::isFlowChangeAllowed()
{
    return m_enabled && !m_flowLocked && (m_feedRunning || m_digitalLever.isButtonPressed());
}

void RBThrustLeverFSM::cycle(bool pressureLocked, bool flowLocked, bool feedRunning)
{
    if (!m_enabled) {
        return;
    }
    // Stored before the permission checks below, which read these members; the step methods read
    // them again later in the same cycle.
    m_pressureLocked = pressureLocked;
    m_flowLocked = flowLocked;
    m_feedRunning = feedRunning;
    if (!isPressureChangeAllowed() && !isFlowChangeAllowed() && !isSecondFunctionActive()) {
        // The lever is not looked at here, so the state stays where it was. A lever moved in the
        // meantime counts as a change once a permission returns, and then makes its entry step.
        return;
    }
    // Position before repeat: a new position first makes its normal step and restarts the watch,
    // so repeat() is judged by the new position and not by the one just left.
    m_states[kRoot]->checkPosition(m_digitalLever.getPosition());
    m_states[kRoot]->repeat();
}

void RBThrustLeverFSM::stepPressure(int sign, bool fast)
{
    // cycle() goes on when any one of pressure, flow or second function is permitted, so the
    // pressure permission has to be checked again here.
    if (!isPressureChangeAllowed()) {
        return;
    }
    const bool reaming = thrustLeverReamingIndex() == 1;
    const double step = fast ? m_pThrustLeverChangeSpeed->getFastPressureStep(reaming)
                             : m_pThrustLeverChangeSpeed->getPressureStep(reaming);
    setPressure(m_feedPressure + sign * step);
}

void RBThrustLeverFSM::stepFlow(int sign, bool fast)
{
    if (!isFlowChangeAllowed()) {
        return;
    }
    const double step = fast ? m_pThrustLeverChangeSpeed->getFastFlowStep() : m_pThrustLeverChangeSpeed->getFlowStep();
    setFlow(m_feedFlow + sign * step);
}

void RBThrustLeverFSM::stepOrderedWob(int sign, bool repeated)
{
    // The large step needs both a held lever and a reaming index of 1; the first step after moving
    // the lever is 1.0 in either mode.
    const double step = (repeated && thrustLeverReamingIndex() == 1) ? 5.0 : 1.0;
    addToOrdered(DBI_DRI_BFC_ORDERED_WOB, DBI_DRI_BFC_USER_MAX_WOB, sign * step);
}

void RBThrustLeverFSM::stepOrderedPenRate(int sign, bool repeated)
{
    addToOrdered(DBI_DRI_PRC_ORDERED_PEN_RATE, DBI_DRI_PRC_USER_MAX_PEN_RATE_MHOUR, sign * (repeated ? 0.2 : 0.1));
}

// Adds a signed step to an ordered value. The reaming index selects the element, so each mode has
// its own ordered value and maximum.
void RBThrustLeverFSM::addToOrdered(std::int32_t orderedItemId, std::int32_t maxItemId, double step)
{
    const std::int32_t mode = thrustLeverReamingIndex();
    DataBaseAccess db;
    bool ok = false;
    const double value = db.getFloat(thrustLeverItem(orderedItemId, mode), ok) + step;
    const double maximum = db.getFloat(thrustLeverItem(maxItemId, mode), ok);
    // A result outside the range is dropped, not clamped: with a maximum of 10, a step of 1 from 9
    // would reach 10 and leaves 9 in place, and a step of -1 from 0.5 leaves 0.5.
    if (value >= 0.0 && value < maximum) {
        db.setFloat(thrustLeverItem(orderedItemId, mode), value);
    }
}
