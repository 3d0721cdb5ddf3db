/*
 * Keeps the settings of bit force control in step with their data points and derives the tolerance
 * bands, rotation control limits and display lines from them. Changes arrive in
 * onDatapointChanged(), which copies or corrects the values and then rewrites the lines. Forces
 * exist twice, as a force and as a displayed value in the chosen unit, and a change of either is
 * carried over to the other. Most settings come in pairs, and mode() selects the element used in
 * the calculations.
 */
#include "DrillControl/BitForceControlParam.h"

#include <algorithm>
#include <cmath>

#include "Base/items/BaseDbTable.h"
#include "DrillControl/PilotReamPair.h"
#include "RBInterface/RigDataPointIds.h"

namespace rb::drillControl::drillFeedControl {

BitForceControlParam::BitForceControlParam(bool optionFitted, bool displayInTons,
                                           zel::datapoint::IDatapointServer& server)
    : BitForceControlParam(optionFitted, displayInTons, OwnUnitItems(server))
{
}

BitForceControlParam::BitForceControlParam(bool optionFitted, bool displayInTons, OwnUnitItems items)
    : m_optionFitted(optionFitted),
      m_displayInTons(displayInTons),
      m_dpFeedControlOn(items.boolPoint(DBI_DRI_DRILL_FEED_CONTROL_ON)),
      m_dpOrderedWob(items.floatVector(DBI_DRI_BFC_ORDERED_WOB)),
      m_dpOrderedWobDisplay(items.floatVector(DBI_GUI_BFC_ORDERED_WOB_KN_OR_TON)),
      m_dpStartRcPercent(items.longVector(DBI_DRI_BFC_START_RC_WOB_PERCENT)),
      m_dpOnRcPercent(items.longVector(DBI_DRI_BFC_ON_RC_WOB_PERCENT)),
      m_dpUserMaxWob(items.floatVector(DBI_DRI_BFC_USER_MAX_WOB)),
      m_dpUserMaxWobDisplay(items.floatVector(DBI_GUI_BFC_USER_MAX_WOB_KN_OR_TON)),
      m_dpBelowErrPercent(items.floatVector(DBI_DRI_BFC_MIN_BELOW_ERR_PERCENT)),
      m_dpAboveErrPercent(items.floatVector(DBI_DRI_BFC_MIN_ABOVE_ERR_PERCENT)),
      m_dpBelowErrAbsolute(items.floatVector(DBI_DRI_BFC_MIN_BELOW_ERR_ABSOLUTE)),
      m_dpAboveErrAbsolute(items.floatVector(DBI_DRI_BFC_MIN_ABOVE_ERR_ABSOLUTE)),
      m_dpReamingOn(items.longPoint(DBI_DRI_REAMING_ON)),
      m_dpSymbolStatus(items.longPoint(DBI_DRI_DFC_SYMBOL_STATUS)),
      m_dpLoadingParameters(items.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS)),
      m_dpMaxForce(items.floatPoint(DBI_GUI_MAX_FORCE)),
      m_dpRedLine(items.floatPoint(DBI_GUI_RED_LINE_FORCE)),
      m_dpYellowLine(items.floatPoint(DBI_GUI_YELLOW_LINE_FORCE)),
      m_dpGreenLine(items.floatPoint(DBI_GUI_GREEN_LINE_FORCE))
{
    followPoints();
}

// Both elements of each pair are followed, since the one not selected by mode() must also be
// current when the mode changes.
void BitForceControlParam::followPoints()
{
    m_followed.follow(m_dpFeedControlOn);
    for (FloatVector* vector : {&m_dpOrderedWob, &m_dpOrderedWobDisplay}) {
        m_followed.follow(vector->getElement(0));
        m_followed.follow(vector->getElement(1));
    }
    for (LongVector* vector : {&m_dpStartRcPercent, &m_dpOnRcPercent}) {
        m_followed.follow(vector->getElement(0));
        m_followed.follow(vector->getElement(1));
    }
    for (FloatVector* vector : {&m_dpUserMaxWob, &m_dpUserMaxWobDisplay, &m_dpBelowErrPercent, &m_dpAboveErrPercent,
                                &m_dpBelowErrAbsolute, &m_dpAboveErrAbsolute}) {
        m_followed.follow(vector->getElement(0));
        m_followed.follow(vector->getElement(1));
    }
    m_followed.follow(m_dpReamingOn);
    m_followed.follow(m_dpSymbolStatus);
    m_followed.follow(m_dpLoadingParameters);
}

// A share of the ordered force: 80 percent of 200 gives 160.
double BitForceControlParam::getStartRotationControlWob() const
{
    return m_startRcPercent[mode()] * m_orderedWob[mode()] / 100.0;
}

double BitForceControlParam::getOnRotationControlWob() const
{
    // Suppression gives 0.0 whatever the percentage, and through writeForceLines() this can also
    // pull the green line to zero.
    return m_rotationControlSuppressed ? 0.0 : m_onRcPercent[mode()] * m_orderedWob[mode()] / 100.0;
}

void BitForceControlParam::setRotationControlSuppressed(bool on)
{
    m_rotationControlSuppressed = on;
    // The green line may depend on the flag just set, so it is brought up to date at once.
    writeForceLines();
}

// The larger of a relative and an absolute tolerance. With 5 percent of an ordered 200 and an
// absolute 15, the band is 15; at 400 it becomes 20. The absolute part keeps the band from
// vanishing at small ordered forces.
double BitForceControlParam::getBelowBand() const
{
    return std::max(m_belowErrPercent[mode()] * m_orderedWob[mode()] / 100.0, m_belowErrAbsolute[mode()]);
}

double BitForceControlParam::getAboveBand() const
{
    return std::max(m_aboveErrPercent[mode()] * m_orderedWob[mode()] / 100.0, m_aboveErrAbsolute[mode()]);
}

// Holds the ordered force at or below the user maximum in both modes. The member is lowered before
// the point is written, so a notification caused by the write already finds it within the limit.
void BitForceControlParam::limitOrderedToMaximum()
{
    for (std::int32_t j = 0; j < 2; ++j) {
        if (m_userMaxWob[j] < m_orderedWob[j]) {
            m_orderedWob[j] = m_userMaxWob[j];
            m_dpOrderedWob.getElement(j).set(static_cast<float>(m_userMaxWob[j]));
        }
    }
}

// Reads both forces into values, refreshes their displayed counterparts and applies the maximum.
// It serves the ordered force and the user maximum alike, because a change of either can break the
// limit.
void BitForceControlParam::takeForce(FloatVector& force, FloatVector& display, double (&values)[2])
{
    for (std::int32_t j = 0; j < 2; ++j) {
        values[j] = force.getElement(j).get();
        const double shown = values[j] * displayFactor();
        // Small differences are left alone. Otherwise rounding in the conversion could make the
        // force and its display keep correcting each other.
        if (std::fabs(display.getElement(j).get() - shown) > 1.0) {
            display.getElement(j).set(static_cast<float>(shown));
        }
    }
    limitOrderedToMaximum();
}

// Only the element of the display that changed is taken: the other element's
// force may have been written meanwhile, its display not yet updated.
void BitForceControlParam::takeDisplayed(zel::datapoint::Datapoint& changed, FloatVector& display, FloatVector& force)
{
    for (std::int32_t j = 0; j < 2; ++j) {
        if (&changed == &display.getElement(j)) {
            // Only the force point is written here. The member follows when that point reports its
            // change and takeForce() reads it.
            force.getElement(j).set(static_cast<float>(display.getElement(j).get() / displayFactor()));
        }
    }
}

void BitForceControlParam::takeChangedForce(zel::datapoint::Datapoint& changed, FloatVector& force,
                                            FloatVector& display, double (&values)[2])
{
    // Changes during loading are passed over, as the values may not belong together yet. The end
    // of loading takes both forces in one go.
    if (!m_parametersLoaded) {
        return;
    }
    if (isElementOfPair(changed, force)) {
        takeForce(force, display, values);
    } else {
        takeDisplayed(changed, display, force);
    }
}

void BitForceControlParam::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (isElementOfPair(datapoint, m_dpOrderedWob) || isElementOfPair(datapoint, m_dpOrderedWobDisplay)) {
        takeChangedForce(datapoint, m_dpOrderedWob, m_dpOrderedWobDisplay, m_orderedWob);
    } else if (isElementOfPair(datapoint, m_dpUserMaxWob) || isElementOfPair(datapoint, m_dpUserMaxWobDisplay)) {
        takeChangedForce(datapoint, m_dpUserMaxWob, m_dpUserMaxWobDisplay, m_userMaxWob);
    } else if (isElementOfPair(datapoint, m_dpStartRcPercent)) {
        for (std::int32_t j = 0; j < 2; ++j) {
            const double value = m_dpStartRcPercent.getElement(j).get();
            // The start percentage must lie at least 5 above the on percentage. With on at 50, a
            // start of 52 is replaced by 55 in the point, and the member keeps its old value until
            // an allowed one arrives.
            if (m_onRcPercent[j] + 5.0 > value) {
                m_dpStartRcPercent.getElement(j).set(static_cast<std::int32_t>(m_onRcPercent[j] + 5.0));
            } else {
                m_startRcPercent[j] = value;
            }
        }
    } else if (isElementOfPair(datapoint, m_dpOnRcPercent)) {
        for (std::int32_t j = 0; j < 2; ++j) {
            const double value = m_dpOnRcPercent.getElement(j).get();
            // The same gap seen from the other side: with start at 60, an on value of 58 is
            // replaced by 55, while 55 itself is accepted.
            if (m_startRcPercent[j] - 5.0 < value) {
                m_dpOnRcPercent.getElement(j).set(static_cast<std::int32_t>(m_startRcPercent[j] - 5.0));
            } else {
                m_onRcPercent[j] = value;
            }
        }
    } else if (isElementOfPair(datapoint, m_dpBelowErrPercent)) {
        takePair(m_dpBelowErrPercent, m_belowErrPercent);
    } else if (isElementOfPair(datapoint, m_dpAboveErrPercent)) {
        takePair(m_dpAboveErrPercent, m_aboveErrPercent);
    } else if (isElementOfPair(datapoint, m_dpBelowErrAbsolute)) {
        takePair(m_dpBelowErrAbsolute, m_belowErrAbsolute);
    } else if (isElementOfPair(datapoint, m_dpAboveErrAbsolute)) {
        takePair(m_dpAboveErrAbsolute, m_aboveErrAbsolute);
    } else if (&datapoint == &m_dpReamingOn) {
        m_modeIndex = m_dpReamingOn.get();
    } else if (&datapoint == &m_dpSymbolStatus) {
        m_symbolStatus = m_dpSymbolStatus.get();
    } else if (&datapoint == &m_dpLoadingParameters) {
        // The point is true while loading is in progress, hence the inversion.
        m_parametersLoaded = !m_dpLoadingParameters.get();
        if (m_parametersLoaded) {
            // The maximum is taken first, so that the ordered force read after it is limited
            // against the newly loaded maximum.
            takeForce(m_dpUserMaxWob, m_dpUserMaxWobDisplay, m_userMaxWob);
            takeForce(m_dpOrderedWob, m_dpOrderedWobDisplay, m_orderedWob);
        }
    } else if (&datapoint == &m_dpFeedControlOn) {
        m_feedControlOn = m_dpFeedControlOn.get();
    } else {
        // A point that belongs to none of the settings leaves the lines untouched.
        return;
    }
    writeForceLines();
}

// Places the lines for the current mode. With maximum 300, ordered 290, above band 15 and below
// band 20, yellow would be 305 and is cut to 300, green is 270 and the scale ends at 315. With
// feed control off, all three lines lie at the maximum.
void BitForceControlParam::writeForceLines()
{
    const std::int32_t i = mode();
    double maximum = m_userMaxWob[i];
    double red = maximum;
    double yellow = maximum;
    double green = maximum;
    if (isFeedControlOn()) {
        yellow = m_orderedWob[i] + getAboveBand();
        // In symbol status 2 the green line marks the on limit of rotation control in place of the
        // lower edge of the band.
        green = m_symbolStatus == 2 ? getOnRotationControlWob() : m_orderedWob[i] - getBelowBand();
        // Yellow is limited first, because green is then limited against the result. This keeps
        // green <= yellow <= red.
        yellow = std::min(yellow, red);
        green = std::min(green, yellow);
    }
    if (m_displayInTons) {
        maximum *= kTonsPerKn;
        red *= kTonsPerKn;
        yellow *= kTonsPerKn;
        green *= kTonsPerKn;
    }
    // The scale ends 5 percent above the maximum, so the red line stays visible below its end.
    m_dpMaxForce.set(static_cast<float>(maximum * 1.05));
    m_dpRedLine.set(static_cast<float>(red));
    m_dpYellowLine.set(static_cast<float>(yellow));
    m_dpGreenLine.set(static_cast<float>(green));
}

} // namespace rb::drillControl::drillFeedControl
