#include "PwmStingerManagerFsmActions.h"

#include "StingerFsmSupport.h"

namespace kalder {
namespace stinger {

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
    const bool baseActive = data.getBaseActiveGroup()->isAnyStingerOut();
    const bool basePassive = data.getBasePassiveGroup()->isAnyStingerOut();
    const bool topActive = data.getTopActiveGroup()->isAnyStingerOut();
    const bool topPassive = data.getTopPassiveGroup()->isAnyStingerOut();
    data.setAnyStingerRockContact(baseActive || basePassive || topActive || topPassive);
}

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
    const bool sameSign = (a.value >= 0.0 && b.value >= 0.0) || (a.value <= 0.0 && b.value <= 0.0);
    return a.selection == b.selection && a.inactive == b.inactive && sameSign;
}

void supervisePressures(IPwmStingerManagerFsmData& data, bool topPressurized)
{
    if (topPressurized) {
        data.getTopActiveGroup()->supervisePressure(kActiveAutoLowPressureAbort, kActiveAutoLowPressureWarning, 0);
        data.getBaseActiveGroup()->supervisePressure(kLockedLowPressureAbort, kLockedLowPressureWarning, 0);
    } else {
        data.getTopActiveGroup()->supervisePressure(kLockedLowPressureAbort, kLockedLowPressureWarning, 0);
        data.getBaseActiveGroup()->supervisePressure(kActiveAutoLowPressureAbort, kActiveAutoLowPressureWarning, 0);
    }
}

} // namespace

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
        if (base->checkContact(kRockContact) && d.isRockContactLostReported()) {
            report(d, kRockContactLost, false);
        }
        return;
    }
    stop(base);
    stop(d.getBasePassiveGroup());
    latchRockContactLoss(d, m_rockContactLostArmed);
    const StingerInputState topInput = d.getTopInput();
    if (baseIn(d, baseInput)) {
        dispatchShared<EvBaseInUp>(d);
    } else if (topIn(d, topInput)) {
        dispatchShared<EvTopInDown>(d);
    } else if (topOut(d, topInput)) {
        dispatchShared<EvTopOutUp>(d);
    } else if (anyPassiveRequest(d, topInput, baseInput)) {
        dispatchShared<EvMovePassiveStingers>(d);
    }
}

void SBaseInUpAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* base = d.getBaseActiveGroup();
    base->checkContact(kRockContact);
    base->checkContactLost(kRockContact);
    const StingerInputState baseInput = d.getBaseInput();
    if (baseIn(d, baseInput)) {
        move(base, baseInput);
        return;
    }
    stop(base);
    move(d.getBasePassiveGroup(), baseInput);
    const StingerInputState topInput = d.getTopInput();
    if (baseOut(d, baseInput)) {
        dispatchShared<EvBaseOutDown>(d);
    } else if (topIn(d, topInput)) {
        dispatchShared<EvTopInDown>(d);
    } else if (topOut(d, topInput)) {
        if (m_interlockReportArmed) {
            reportMessage(d, kTopInterlockBase);
            m_interlockReportArmed = false;
        }
    } else if (anyPassiveRequest(d, topInput, baseInput)) {
        dispatchShared<EvMovePassiveStingers>(d);
    } else {
        m_interlockReportArmed = true;
    }
}

void STopOutUpAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    latchRockContactLoss(d, m_rockContactLostArmed);
    IStingerGroupHandler* top = d.getTopActiveGroup();
    stop(top);
    stop(d.getTopPassiveGroup());
    stop(d.getBasePassiveGroup());
    const StingerInputState topInput = d.getTopInput();
    if (topOut(d, topInput)) {
        moveUntilContact(top, topInput, kRockContact);
        top->checkContactWhenStill(kRockContact);
        return;
    }
    const StingerInputState baseInput = d.getBaseInput();
    if (topIn(d, topInput)) {
        dispatchShared<EvTopInDown>(d);
    } else if (baseOut(d, baseInput)) {
        dispatchShared<EvBaseOutDown>(d);
    } else if (baseIn(d, baseInput)) {
        if (m_pressurizedReportArmed) {
            reportMessage(d, kTopStingerPressurized);
            m_pressurizedReportArmed = false;
        }
    } else if (topOut(d, topInput, 1) || anyPassiveRequest(d, topInput, baseInput)) {
        dispatchShared<EvMovePassiveStingers>(d);
    } else {
        m_pressurizedReportArmed = true;
    }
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
    const StingerInputState baseInput = d.getBaseInput();
    if (topOut(d, topInput)) {
        dispatchShared<EvTopOutUp>(d);
    } else if (baseOut(d, baseInput)) {
        dispatchShared<EvBaseOutDown>(d);
    } else if (baseIn(d, baseInput)) {
        dispatchShared<EvBaseInUp>(d);
    } else if (anyPassiveRequest(d, topInput, baseInput)) {
        dispatchShared<EvMovePassiveStingers>(d);
    }
}

void SAbortAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState topInput = d.getTopInput();
    const StingerInputState baseInput = d.getBaseInput();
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
    if (!sameStingerInput(topInput, m_topInputAtEntry) || !sameStingerInput(baseInput, m_baseInputAtEntry)) {
        dispatchShared<EvMoveStingersFinished>(d);
        return;
    }
    IStingerGroupHandler* topPassive = d.getTopPassiveGroup();
    IStingerGroupHandler* basePassive = d.getBasePassiveGroup();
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

void SDisabledInterlockBaseOutDownAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState baseInput = d.getBaseInput();
    if (baseOut(d, baseInput)) {
        move(d.getBaseActiveGroup(), baseInput);
        return;
    }
    stop(d.getBaseActiveGroup());
    stop(d.getBasePassiveGroup());
    const StingerInputState topInput = d.getTopInput();
    if (baseIn(d, baseInput)) {
        dispatchShared<EvBaseInUp>(d);
    } else if (topIn(d, topInput)) {
        dispatchShared<EvTopInDown>(d);
    } else if (topOut(d, topInput)) {
        dispatchShared<EvTopOutUp>(d);
    }
}

void SDisabledInterlockBaseInUpAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState baseInput = d.getBaseInput();
    if (baseIn(d, baseInput)) {
        move(d.getBaseActiveGroup(), baseInput);
        return;
    }
    stop(d.getBaseActiveGroup());
    stop(d.getBasePassiveGroup());
    const StingerInputState topInput = d.getTopInput();
    if (baseOut(d, baseInput)) {
        dispatchShared<EvBaseOutDown>(d);
    } else if (topIn(d, topInput)) {
        dispatchShared<EvTopInDown>(d);
    } else if (topOut(d, topInput)) {
        dispatchShared<EvTopOutUp>(d);
    }
}

void SDisabledInterlockTopOutUpAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* top = d.getTopActiveGroup();
    const StingerInputState topInput = d.getTopInput();
    if (topOut(d, topInput)) {
        move(top, topInput);
        return;
    }
    move(top, topInput);
    const StingerInputState baseInput = d.getBaseInput();
    if (topIn(d, topInput)) {
        dispatchShared<EvTopInDown>(d);
    } else if (baseOut(d, baseInput)) {
        dispatchShared<EvBaseOutDown>(d);
    } else if (baseIn(d, baseInput)) {
        dispatchShared<EvBaseInUp>(d);
    }
}

void SDisabledInterlockTopInDownAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* top = d.getTopActiveGroup();
    const StingerInputState topInput = d.getTopInput();
    if (topIn(d, topInput)) {
        move(top, topInput);
        return;
    }
    move(top, topInput);
    const StingerInputState baseInput = d.getBaseInput();
    if (topOut(d, topInput)) {
        dispatchShared<EvTopOutUp>(d);
    } else if (baseOut(d, baseInput)) {
        dispatchShared<EvBaseOutDown>(d);
    } else if (baseIn(d, baseInput)) {
        dispatchShared<EvBaseInUp>(d);
    }
}

void STopActivePressurizedAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    latchRockContactLoss(d, m_rockContactLostArmed);
    const StingerInputState topInput = d.getTopInput();
    const StingerInputState baseInput = d.getBaseInput();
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
    IStingerGroupHandler* top = d.getTopActiveGroup();
    const StingerInputState topInput = d.getTopInput();
    if (topOut(d, topInput)) {
        moveUntilContact(top, topInput, kRockContact);
        if (d.isAutoStingerLedOn()) {
            top->checkContactWhenStill(kRockContact);
        }
        return;
    }
    if (anyPassiveRequestReadingBase(d, topInput)) {
        dispatchShared<EvMovePassiveStingers>(d);
        return;
    }
    stop(top);
    top->checkContactLost(kRockContact);
}

void SBasePressurizedStartAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* top = d.getTopActiveGroup();
    const StingerInputState topInput = d.getTopInput();
    if (topOut(d, topInput)) {
        moveUntilContact(top, topInput, kRockContact);
        if (d.isAutoStingerLedOn()) {
            top->checkContactWhenStill(kRockContact);
        }
        return;
    }
    stop(top);
    if (anyPassiveRequestReadingBase(d, topInput)) {
        dispatchShared<EvMovePassiveStingers>(d);
    }
}

void STopRampUpPressureAction::run()
{
    data().getTopActiveGroup()->checkContactWhenStill(kDrillPressureContact);
    data().superviseInclinometers(true);
    data().superviseStingerMovement();
}

void SBaseRampUpPressureAction::run()
{
    data().getBaseActiveGroup()->checkContactWhenStill(kDrillPressureContact);
    data().superviseInclinometers(true);
    data().superviseStingerMovement();
}

void STopValveOpenAutoAction::run()
{
    supervisePressures(data(), true);
    data().superviseInclinometers(true);
    data().superviseStingerMovement();
}

void SBaseValveOpenAutoAction::run()
{
    supervisePressures(data(), false);
    data().superviseInclinometers(true);
    data().superviseStingerMovement();
}

void STopBaseValveClosedAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    supervisePressures(d, !d.isDownreamingActive());
    d.superviseInclinometers(true);
    const StingerInputState top = d.getTopInput();
    const StingerInputState base = d.getBaseInput();
    if (d.isAutoStingerLedOn()) {
        if (allTopOut(d, top)) {
            dispatchShared<EvTopOutUp>(d);
        }
        return;
    }
    if (allTopOut(d, top)) {
        dispatchShared<EvTopOutUpAll>(d);
    } else if (topStingerOut(d, top, 0) || topStingerIn(d, top, 0)) {
        dispatchShared<EvTopFrontLeftOutUpInDown>(d);
    } else if (topStingerOut(d, top, 2) || topStingerIn(d, top, 2)) {
        dispatchShared<EvTopRearLeftOutUpInDown>(d);
    } else if (topStingerOut(d, top, 3) || topStingerIn(d, top, 3)) {
        dispatchShared<EvTopRearRightOutUpInDown>(d);
    } else if (topStingerOut(d, top, 1) || topStingerIn(d, top, 1)) {
        dispatchShared<EvTopFrontRightOutUpInDown>(d);
    } else if (topOut(d, top, 1) || topIn(d, top, 1)) {
        dispatchShared<EvMovePassiveStingers>(d);
    } else if (allBaseOut(d, base)) {
        dispatchShared<EvBaseOutDown>(d);
    } else if (baseStingerOut(d, base, 0) || baseStingerIn(d, base, 0)) {
        dispatchShared<EvBaseFrontLeftOutDownInUp>(d);
    } else if (baseStingerOut(d, base, 2) || baseStingerIn(d, base, 2)) {
        dispatchShared<EvBaseRearLeftOutDownInUp>(d);
    } else if (baseStingerOut(d, base, 3) || baseStingerIn(d, base, 3)) {
        dispatchShared<EvBaseRearRightOutDownInUp>(d);
    } else if (baseStingerOut(d, base, 1) || baseStingerIn(d, base, 1)) {
        dispatchShared<EvBaseFrontRightOutDownInUp>(d);
    } else if (baseOut(d, base, 1) || baseIn(d, base, 1)) {
        dispatchShared<EvMovePassiveStingers>(d);
    }
}

void STopPressurizedMoveStingersAction::run()
{
    data().superviseInclinometers(true);
    if (allTopIn(data(), data().getTopInput())) {
        dispatchShared<EvTopInDown>(data());
    }
}

void STopPressurizedTopOutUpAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* top = d.getTopActiveGroup();
    const StingerInputState topInput = d.getTopInput();
    if (allTopOut(d, topInput)) {
        moveUntilContact(top, topInput, kLastRequestContact);
        top->checkContactWhenStill(kLastRequestContact);
    } else {
        stop(top);
    }
}

void STopPressurizedBaseOutDownAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* base = d.getBaseActiveGroup();
    const StingerInputState baseInput = d.getBaseInput();
    if (allBaseOut(d, baseInput)) {
        moveUntilContact(base, baseInput, kLastRequestContact);
        base->checkContactWhenStill(kLastRequestContact);
    } else {
        stop(base);
        stop(d.getBasePassiveGroup());
    }
}

void TopSingleStingerAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* top = d.getTopActiveGroup();
    const StingerInputState topInput = d.getTopInput();
    if (topStingerOut(d, topInput, m_stinger)) {
        top->requestOutputPressure(top->getStoredPressure());
        moveUntilContact(top, topInput, kLastRequestContact);
        top->checkContactWhenStill(kLastRequestContact);
    } else if (topStingerIn(d, topInput, m_stinger)) {
        top->requestOutputPressure(2);
        move(top, topInput);
    } else if (allTopOut(d, topInput)) {
        dispatchShared<EvTopOutUpAll>(d);
    } else {
        stop(top);
    }
}

void BaseSingleStingerAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    IStingerGroupHandler* base = d.getBaseActiveGroup();
    const StingerInputState baseInput = d.getBaseInput();
    if (baseStingerOut(d, baseInput, m_stinger)) {
        base->requestOutputPressure(base->getStoredPressure());
        moveUntilContact(base, baseInput, kLastRequestContact);
        base->checkContactWhenStill(kLastRequestContact);
    } else if (baseStingerIn(d, baseInput, m_stinger)) {
        base->requestOutputPressure(2);
        move(base, baseInput);
    } else if (allBaseOut(d, baseInput)) {
        dispatchShared<EvBaseOutDown>(d);
    } else {
        stop(base);
        stop(d.getBasePassiveGroup());
    }
}

void STopPressurizedLeverNeutralAction::run()
{
    IPwmStingerManagerFsmData& d = data();
    const StingerInputState topInput = d.getTopInput();
    const StingerInputState baseInput = d.getBaseInput();
    const bool topStill = topNeutral(d, topInput);
    const bool baseStill = baseNeutral(d, baseInput);
    if (topStill && baseStill) {
        dispatchShared<EvMoveStingersFinished>(d);
    }
}

} // namespace stinger
} // namespace kalder
