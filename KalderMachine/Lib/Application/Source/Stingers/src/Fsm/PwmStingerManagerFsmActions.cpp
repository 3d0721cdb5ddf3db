/*
 * Holds the work the stinger states do in each cycle: read the levers through the data object,
 * move or stop stinger groups, supervise pressure and inclination, and report. An action never
 * changes the state itself; it dispatches an event and leaves the choice of the next state to the
 * transitions. In the manual states the state's own lever is served first, and only when it is
 * released does a ReleasedLeverFollower look at the others. Messages that would repeat in each
 * cycle are held back by armed flags, which live in the action objects and survive from one run to
 * the next.
 */
#include "PwmStingerManagerFsmActions.h"

#include <cstdint>

#include "StingerFsmSupport.h"

namespace kalder::stinger {

using namespace fsmsupport;

namespace {

// A loss of base rock contact is reported once, and only after contact was
// there in an earlier cycle.
void latchRockContactLoss(IPwmStingerManagerFsmData& data, bool& armed)
{
    if (data.getBaseActiveGroup()->checkContactLost(kRockContact)) {
        if (armed) {
            report(data, kRockContactLost, true);
        }
        armed = false;
    } else {
        armed = true;
    }
}

void markAnyStingerOut(IPwmStingerManagerFsmData& data)
{
    // The four results are taken before they are combined, so that each group is asked in every
    // cycle; a direct chain of || would stop at the first group with a stinger out. The value
    // passed on is whether a stinger is out, and no contact check enters into it.
    const bool baseActive = data.getBaseActiveGroup()->isAnyStingerOut();
    const bool basePassive = data.getBasePassiveGroup()->isAnyStingerOut();
    const bool topActive = data.getTopActiveGroup()->isAnyStingerOut();
    const bool topPassive = data.getTopPassiveGroup()->isAnyStingerOut();
    data.setAnyStingerRockContact(baseActive || basePassive || topActive || topPassive);
}

// A passive top move out is deliberately absent from this test. The follower adds it through
// topOutPassive, for the one state that counts it.
bool anyPassiveRequest(IPwmStingerManagerFsmData& d, const StingerInputState& top, const StingerInputState& base)
{
    return topIn(d, top, 1) || baseOut(d, base, 1) || baseIn(d, base, 1);
}

// Top passive out or in, base passive out or in, the base lever read anew
// for each base test.
bool anyPassiveRequestReadingBase(IPwmStingerManagerFsmData& d, const StingerInputState& top)
{
    return topOut(d, top, 1) || topIn(d, top, 1) || baseOut(d, d.getBaseInput(), 1) ||
           baseIn(d, d.getBaseInput(), 1);
}

bool sameStingerInput(const StingerInputState& a, const StingerInputState& b)
{
    // Only the direction of the lever counts, not how far it is pulled: 0.3 and 0.9 are the same
    // input, 0.3 and -0.3 are not. Zero agrees with either sign, so letting go of the lever is not
    // seen as a change by this test.
    const bool sameSign = (a.value >= 0.0 && b.value >= 0.0) || (a.value <= 0.0 && b.value <= 0.0);
    return a.selection == b.selection && a.inactive == b.inactive && sameSign;
}

void supervisePressures(IPwmStingerManagerFsmData& data, bool topPressurized)
{
    // The pressurized level is held to the limits for active stingers, the other level to those
    // for locked ones. Both levels are supervised in each call.
    if (topPressurized) {
        data.getTopActiveGroup()->supervisePressure(kActiveAutoLowPressureAbort, kActiveAutoLowPressureWarning, 0);
        data.getBaseActiveGroup()->supervisePressure(kLockedLowPressureAbort, kLockedLowPressureWarning, 0);
    } else {
        data.getTopActiveGroup()->supervisePressure(kLockedLowPressureAbort, kLockedLowPressureWarning, 0);
        data.getBaseActiveGroup()->supervisePressure(kActiveAutoLowPressureAbort, kActiveAutoLowPressureWarning, 0);
    }
}

// The manual states by the lever that keeps each: the other levers in the
// order they are followed, and the one refused while the interlock holds
// (the own lever where none is) with its message. STopOutUp counts a
// passive top move out among the passive requests.
struct LeverRow {
    StingerLever others[3];
    StingerLever refused;
    std::int32_t refusal;
    bool topOutPassive;
};

const LeverRow& leverRowOf(StingerLever own)
{
    using L = StingerLever;
    // The rows are indexed by the value of the enumerator, so they must stay in the order BaseOut,
    // BaseIn, TopOut, TopIn. In the first and last row the refused lever is the state's own, which
    // is not among the others, so nothing is ever refused there and the message number 0 is never
    // reported.
    static const LeverRow rows[] = {
        {{L::BaseIn, L::TopIn, L::TopOut}, L::BaseOut, 0, false},
        {{L::BaseOut, L::TopIn, L::TopOut}, L::TopOut, kTopInterlockBase, false},
        {{L::TopIn, L::BaseOut, L::BaseIn}, L::BaseIn, kTopStingerPressurized, true},
        {{L::TopOut, L::BaseOut, L::BaseIn}, L::TopIn, 0, false},
    };
    return rows[static_cast<int>(own)];
}

bool isTopLever(StingerLever lever)
{
    return lever == StingerLever::TopOut || lever == StingerLever::TopIn;
}

bool pulled(IPwmStingerManagerFsmData& d, StingerLever lever, const StingerInputState& top,
            const StingerInputState& base)
{
    switch (lever) {
    case StingerLever::BaseOut:
        return baseOut(d, base);
    case StingerLever::BaseIn:
        return baseIn(d, base);
    case StingerLever::TopOut:
        return topOut(d, top);
    case StingerLever::TopIn:
        return topIn(d, top);
    }
    return false;
}

void dispatchLeverState(IPwmStingerManagerFsmData& d, StingerLever lever)
{
    switch (lever) {
    case StingerLever::BaseOut:
        dispatchShared<EvBaseOutDown>(d);
        break;
    case StingerLever::BaseIn:
        dispatchShared<EvBaseInUp>(d);
        break;
    case StingerLever::TopOut:
        dispatchShared<EvTopOutUp>(d);
        break;
    case StingerLever::TopIn:
        dispatchShared<EvTopInDown>(d);
        break;
    }
}

IStingerGroupHandler* levelActiveGroup(IPwmStingerManagerFsmData& d, StingerLevel level)
{
    return level == StingerLevel::Top ? d.getTopActiveGroup() : d.getBaseActiveGroup();
}

StingerInputState levelInput(IPwmStingerManagerFsmData& d, StingerLevel level)
{
    return level == StingerLevel::Top ? d.getTopInput() : d.getBaseInput();
}

bool allLevelOut(IPwmStingerManagerFsmData& d, StingerLevel level, const StingerInputState& input)
{
    return level == StingerLevel::Top ? allTopOut(d, input) : allBaseOut(d, input);
}

// A stopped level: the top's active group, the base's active and passive
// groups.
void stopLevel(IPwmStingerManagerFsmData& d, StingerLevel level)
{
    stop(levelActiveGroup(d, level));
    if (level == StingerLevel::Base) {
        stop(d.getBasePassiveGroup());
    }
}

// The events of the single stinger states by stinger number, and the order
// the levers are tested in.
using StingerDispatch = void (*)(IPwmStingerManagerFsmData&);
// Both tables are indexed by stinger number: 0 front left, 1 front right, 2 rear left, 3 rear
// right. The numbers must agree with those that the single stinger lever tests use.
constexpr StingerDispatch kTopStingerStates[] = {
    &dispatchShared<EvTopFrontLeftOutUpInDown>, &dispatchShared<EvTopFrontRightOutUpInDown>,
    &dispatchShared<EvTopRearLeftOutUpInDown>, &dispatchShared<EvTopRearRightOutUpInDown>};
constexpr StingerDispatch kBaseStingerStates[] = {
    &dispatchShared<EvBaseFrontLeftOutDownInUp>, &dispatchShared<EvBaseFrontRightOutDownInUp>,
    &dispatchShared<EvBaseRearLeftOutDownInUp>, &dispatchShared<EvBaseRearRightOutDownInUp>};
// Tests front left, rear left, rear right, front right. If the lever input matches more than one
// stinger, the first in this order wins.
constexpr int kSingleStingerOrder[] = {0, 2, 3, 1};

// The first single stinger of the level its lever moves goes to its state;
// true when one did.
bool followSingleStinger(IPwmStingerManagerFsmData& d, StingerLevel level, const StingerInputState& input)
{
    const bool top = level == StingerLevel::Top;
    for (const int k : kSingleStingerOrder) {
        const bool moved = top ? topStingerOut(d, input, k) || topStingerIn(d, input, k)
                               : baseStingerOut(d, input, k) || baseStingerIn(d, input, k);
        if (moved) {
            (top ? kTopStingerStates : kBaseStingerStates)[k](d);
            return true;
        }
    }
    return false;
}

// The top level moves out to rock contact while its lever asks; true when
// it does.
bool moveTopOutToContact(IPwmStingerManagerFsmData& d, const StingerInputState& topInput)
{
    if (!topOut(d, topInput)) {
        return false;
    }
    IStingerGroupHandler* top = d.getTopActiveGroup();
    moveUntilContact(top, topInput, kRockContact);
    // Moving out needs no automatic mode, but the contact check that follows the move is made only
    // while the automatic lamp is on.
    if (d.isAutoStingerLedOn()) {
        top->checkContactWhenStill(kRockContact);
    }
    return true;
}

} // namespace

// Only the first pulled lever in the row's order counts, and it ends the call even when it is
// refused, so a refused lever also blocks the ones after it. In SBaseInUp, a top out lever held
// for fifty cycles under the interlock gives one message. The message is armed again only in a
// cycle with no other lever pulled and no passive request. Without the interlock nothing is
// refused, and passive requests are not looked at.
void ReleasedLeverFollower::follow(IPwmStingerManagerFsmData& d, const StingerInputState& top,
                                   const StingerInputState& base)
{
    const LeverRow& row = leverRowOf(m_own);
    for (const StingerLever lever : row.others) {
        if (!pulled(d, lever, top, base)) {
            continue;
        }
        if (!m_interlocked || lever != row.refused) {
            dispatchLeverState(d, lever);
        } else if (m_refusalArmed) {
            reportMessage(d, row.refusal);
            m_refusalArmed = false;
        }
        return;
    }
    if (!m_interlocked) {
        return;
    }
    if ((row.topOutPassive && topOut(d, top, 1)) || anyPassiveRequest(d, top, base)) {
        dispatchShared<EvMovePassiveStingers>(d);
    } else {
        m_refusalArmed = true;
    }
}

void SNormalModeAction::run()
{
    markAnyStingerOut(data());
    data().updateInclinometers();
}

void SDisabledInterlockModeAction::run()
{
    markAnyStingerOut(data());
}

void SStingerUsageConditionsOkAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    // The state simply waits while the conditions are not met. Once they are, the interlock
    // decides between the disabled interlock mode and the first manual state.
    if (!d.areUsageConditionsMet()) {
        return;
    }
    if (d.isInterlockDisabled()) {
        dispatchShared<EvDisableInterlock>(d);
    } else {
        dispatchShared<EvBaseOutDown>(d);
    }
}

void SBaseOutDownAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* base = d.getBaseActiveGroup();
    const StingerInputState baseInput = d.getBaseInput();
    if (baseOut(d, baseInput)) {
        moveUntilContact(base, baseInput, kRockContact);
        base->checkContactWhenStill(kRockContact);
        // checkContact stands first in the condition, so it is called in each cycle with the lever
        // pulled. An earlier loss report is withdrawn only once contact is back, and only if one
        // was made.
        if (base->checkContact(kRockContact) && d.isRockContactLostReported()) {
            report(d, kRockContactLost, false);
        }
        return;
    }
    stopLevel(d, StingerLevel::Base);
    latchRockContactLoss(d, m_rockContactLostArmed);
    m_levers.follow(d, d.getTopInput(), baseInput);
}

void SBaseInUpAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* base = d.getBaseActiveGroup();
    // The results are not used; the calls are made for what the group does during the check,
    // before any movement of this cycle.
    base->checkContact(kRockContact);
    base->checkContactLost(kRockContact);
    const StingerInputState baseInput = d.getBaseInput();
    if (baseIn(d, baseInput)) {
        move(base, baseInput);
        return;
    }
    stop(base);
    // After the active group has stopped, the passive base group is still given the lever input,
    // and then the other levers are followed.
    move(d.getBasePassiveGroup(), baseInput);
    m_levers.follow(d, d.getTopInput(), baseInput);
}

void STopOutUpAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    latchRockContactLoss(d, m_rockContactLostArmed);
    IStingerGroupHandler* top = d.getTopActiveGroup();
    // The groups are stopped in each cycle before the lever is read, and a pulled lever then
    // starts the active top group again. Stopping after the move would cancel it.
    stop(top);
    stop(d.getTopPassiveGroup());
    stop(d.getBasePassiveGroup());
    const StingerInputState topInput = d.getTopInput();
    if (topOut(d, topInput)) {
        moveUntilContact(top, topInput, kRockContact);
        top->checkContactWhenStill(kRockContact);
        return;
    }
    m_levers.follow(d, topInput, d.getBaseInput());
}

void STopInDownAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    d.getBaseActiveGroup()->checkContactLost(kRockContact);
    IStingerGroupHandler* top = d.getTopActiveGroup();
    stop(top);
    stop(d.getTopPassiveGroup());
    const StingerInputState topInput = d.getTopInput();
    if (topIn(d, topInput)) {
        move(top, topInput);
        return;
    }
    m_levers.follow(d, topInput, d.getBaseInput());
}

// The top level follows its lever whether pulled or not; released, the base
// level stops.
void DisabledInterlockLeverAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState topInput = d.getTopInput();
    const StingerInputState baseInput = d.getBaseInput();
    const bool own = pulled(d, m_lever, topInput, baseInput);
    if (isTopLever(m_lever)) {
        move(d.getTopActiveGroup(), topInput);
    } else if (own) {
        move(d.getBaseActiveGroup(), baseInput);
    } else {
        stopLevel(d, StingerLevel::Base);
    }
    // While the state's own lever is pulled, the others are ignored, so two levers pulled together
    // do not switch the state back and forth.
    if (!own) {
        m_levers.follow(d, topInput, baseInput);
    }
}

void SAbortAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState topInput = d.getTopInput();
    const StingerInputState baseInput = d.getBaseInput();
    // After an abort, each lever must have been seen in neutral before a new movement can start.
    // The two need not be neutral in the same cycle: if the base lever was neutral in cycle 1 and
    // is pulled out again when the top lever becomes neutral in cycle 5, the base movement starts
    // in cycle 5.
    if (baseNeutral(d, baseInput)) {
        m_baseLeverNeutralSeen = true;
    }
    if (topNeutral(d, topInput)) {
        m_topLeverNeutralSeen = true;
    }
    if (!m_baseLeverNeutralSeen || !m_topLeverNeutralSeen) {
        return;
    }
    if (baseOut(d, baseInput)) {
        dispatchShared<EvBaseOutDown>(d);
    } else if (topIn(d, topInput)) {
        dispatchShared<EvTopInDown>(d);
    }
}

void SMovePassiveStingersAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState topInput = d.getTopInput();
    const StingerInputState baseInput = d.getBaseInput();
    // The state serves only the request it was entered with. If selection or direction differs
    // from the inputs stored at entry, it finishes, and the new request is judged by the state
    // that follows.
    if (!sameStingerInput(topInput, m_topInputAtEntry) || !sameStingerInput(baseInput, m_baseInputAtEntry)) {
        dispatchShared<EvMoveStingersFinished>(d);
        return;
    }
    IStingerGroupHandler* topPassive = d.getTopPassiveGroup();
    IStingerGroupHandler* basePassive = d.getBasePassiveGroup();
    // At most one passive group moves per cycle, the top before the base. The output pressure is
    // requested before the movement. Moving out ends at rock contact, moving in has no such end.
    // With no passive request left, the state finishes.
    if (topOut(d, topInput, 1)) {
        topPassive->requestOutputPressure(1);
        moveUntilContact(topPassive, topInput, kRockContact);
    } else if (topIn(d, topInput, 1)) {
        topPassive->requestOutputPressure(2);
        move(topPassive, topInput);
    } else if (baseIn(d, baseInput, 1)) {
        basePassive->requestOutputPressure(2);
        move(basePassive, baseInput);
    } else if (baseOut(d, baseInput, 1)) {
        basePassive->requestOutputPressure(1);
        moveUntilContact(basePassive, baseInput, kRockContact);
    } else {
        dispatchShared<EvMoveStingersFinished>(d);
    }
}

void STopActivePressurizedAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    latchRockContactLoss(d, m_rockContactLostArmed);
    const StingerInputState topInput = d.getTopInput();
    const StingerInputState baseInput = d.getBaseInput();
    // The top in lever leaves the pressurized state. Base levers are refused with one message per
    // pull, which is armed again when neither base out nor base in is asked for.
    if (topIn(d, topInput)) {
        dispatchShared<EvTopInDown>(d);
    } else if (baseOut(d, baseInput) || baseIn(d, baseInput)) {
        if (m_pressurizedReportArmed) {
            reportMessage(d, kTopStingerPressurized);
            m_pressurizedReportArmed = false;
        }
    } else {
        m_pressurizedReportArmed = true;
    }
}

void STopPressurizedRockContactStartAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState topInput = d.getTopInput();
    if (moveTopOutToContact(d, topInput)) {
        return;
    }
    // A passive request leaves the state before the active top group is stopped and checked for
    // lost contact, so both happen only in a cycle without any request.
    // SBasePressurizedStartAction stops the group first.
    if (anyPassiveRequestReadingBase(d, topInput)) {
        dispatchShared<EvMovePassiveStingers>(d);
        return;
    }
    IStingerGroupHandler* top = d.getTopActiveGroup();
    stop(top);
    top->checkContactLost(kRockContact);
}

void SBasePressurizedStartAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState topInput = d.getTopInput();
    if (moveTopOutToContact(d, topInput)) {
        return;
    }
    stop(d.getTopActiveGroup());
    if (anyPassiveRequestReadingBase(d, topInput)) {
        dispatchShared<EvMovePassiveStingers>(d);
    }
}

void RampUpPressureAction::run()
{
    // The drill pressure contact of the level ends the ramp up: this check is made in each cycle,
    // together with the supervision of inclination and movement.
    levelActiveGroup(data(), m_level)->checkContactWhenStill(kDrillPressureContact);
    data().superviseInclinometers(true);
    data().superviseStingerMovement();
}

void ValveOpenAutoAction::run()
{
    supervisePressures(data(), m_level == StingerLevel::Top);
    data().superviseInclinometers(true);
    data().superviseStingerMovement();
}

void STopBaseValveClosedAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    // The same action serves the top and the base state, so the pressurized level is taken from
    // the drilling direction and not from the state.
    supervisePressures(d, !d.isDownreamingActive());
    d.superviseInclinometers(true);
    const StingerInputState top = d.getTopInput();
    const StingerInputState base = d.getBaseInput();
    // In automatic mode the only lever request accepted here is all top stingers out, and it uses
    // another event than in manual mode.
    if (d.isAutoStingerLedOn()) {
        if (allTopOut(d, top)) {
            dispatchShared<EvTopOutUp>(d);
        }
        return;
    }
    // In manual mode the first match wins and one event at most is dispatched: top before base,
    // and within a level all stingers, then a single one, then the passive ones.
    // followSingleStinger dispatches its event inside the condition, which is why its branch only
    // returns.
    if (allTopOut(d, top)) {
        dispatchShared<EvTopOutUpAll>(d);
    } else if (followSingleStinger(d, StingerLevel::Top, top)) {
        return;
    } else if (topOut(d, top, 1) || topIn(d, top, 1)) {
        dispatchShared<EvMovePassiveStingers>(d);
    } else if (allBaseOut(d, base)) {
        dispatchShared<EvBaseOutDown>(d);
    } else if (followSingleStinger(d, StingerLevel::Base, base)) {
        return;
    } else if (baseOut(d, base, 1) || baseIn(d, base, 1)) {
        dispatchShared<EvMovePassiveStingers>(d);
    }
}

void PressurizedLevelOutAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* group = levelActiveGroup(d, m_level);
    const StingerInputState input = levelInput(d, m_level);
    // Contact is judged against the last requested pressure here, not by rock contact as in the
    // manual states. Releasing the lever stops the level but does not leave the state from here.
    if (allLevelOut(d, m_level, input)) {
        moveUntilContact(group, input, kLastRequestContact);
        group->checkContactWhenStill(kLastRequestContact);
    } else {
        stopLevel(d, m_level);
    }
}

void SingleStingerAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* group = levelActiveGroup(d, m_level);
    const StingerInputState input = levelInput(d, m_level);
    const bool top = m_level == StingerLevel::Top;
    // Moving out first requests the stored pressure again, because moving in requests another one.
    // The single stinger is tested before the whole level, and a lever that asks for neither stops
    // the level.
    if (top ? topStingerOut(d, input, m_stinger) : baseStingerOut(d, input, m_stinger)) {
        group->requestOutputPressure(group->getStoredPressure());
        moveUntilContact(group, input, kLastRequestContact);
        group->checkContactWhenStill(kLastRequestContact);
    } else if (top ? topStingerIn(d, input, m_stinger) : baseStingerIn(d, input, m_stinger)) {
        group->requestOutputPressure(2);
        move(group, input);
    } else if (allLevelOut(d, m_level, input)) {
        if (top) {
            dispatchShared<EvTopOutUpAll>(d);
        } else {
            dispatchShared<EvBaseOutDown>(d);
        }
    } else {
        stopLevel(d, m_level);
    }
}

void STopPressurizedMoveStingersAction::run()
{
    data().superviseInclinometers(true);
    if (allTopIn(data(), data().getTopInput())) {
        dispatchShared<EvTopInDown>(data());
    }
}

void STopPressurizedLeverNeutralAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState topInput = d.getTopInput();
    const StingerInputState baseInput = d.getBaseInput();
    const bool topStill = topNeutral(d, topInput);
    const bool baseStill = baseNeutral(d, baseInput);
    // Both levers must be neutral in the same cycle, unlike in SAbortAction, where each is
    // remembered.
    if (topStill && baseStill) {
        dispatchShared<EvMoveStingersFinished>(d);
    }
}

} // namespace kalder::stinger
