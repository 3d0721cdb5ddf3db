/*
 * Compares the crosshead position with stops, brake zones and limits that come from the database.
 * onDbChange() keeps the limits up to date in members, and the query methods compare them with the
 * current position in metres. Three trigger items work the other way round: setting one stores the
 * present crosshead position as a new limit.
 */
#include "DrillControl/PositionKalderMachine.h"

#include "Hw/PrintList.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace rb::drillControl {

PositionKalderMachine::PositionKalderMachine(const PositionItems& items, std::int32_t, std::int32_t,
                                             ICrossheadPos* pCrossheadPos, IDrillDirection* pDrillDirection,
                                             IWrench* pWrench)
    : m_items(items), m_pCrossheadPos(pCrossheadPos), m_pDrillDirection(pDrillDirection), m_pWrench(pWrench)
{
    zel::assert::assertNotNull(m_pCrossheadPos, "PositionKalderMachine::m_pCrossheadPos", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDrillDirection, "PositionKalderMachine::m_pDrillDirection", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pWrench, "PositionKalderMachine::m_pWrench", __FILE__, __LINE__);
}

void PositionKalderMachine::subscribeItems(const ProcessIdent& process)
{
    const std::int32_t ids[] = {m_items.upperStopPos,          m_items.lowerStopPos,
                                m_items.upperBreakDistance,    m_items.lowerBreakDistance,
                                m_items.swLimitDown,           m_items.swLimitUp,
                                m_items.minCrossheadPosTransport, m_items.realDerrickTiltAngle,
                                m_items.minTiltAngleDrilling,  m_items.autoStopLimitUpwards,
                                m_items.autoStopLimitDownwards, m_items.storeAsAutoStopPos,
                                m_items.storeAsSwLimitDown,    m_items.storeAsSwLimitUp};
    for (std::int32_t id : ids) {
        m_db.subscribe(DataBaseIdent(id, currentModuleIndex(), 0), process, false, true);
    }
}

// Handles one changed item per call. The length items are looked up in a table first; the rest
// need their own conversion or start a store action.
void PositionKalderMachine::onDbChange(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    struct Metres {
        std::int32_t id;
        double* value;
    };
    // These items arrive in thousandths of the unit used by the queries, so 2500 becomes 2.5 m. A
    // new length item belongs in this table and in subscribeItems().
    const Metres metres[] = {{m_items.swLimitDown, &m_lowerSwLimit},
                             {m_items.swLimitUp, &m_upperSwLimit},
                             {m_items.upperStopPos, &m_upperStop},
                             {m_items.lowerStopPos, &m_lowerStop},
                             {m_items.upperBreakDistance, &m_upperBrakeDistance},
                             {m_items.lowerBreakDistance, &m_lowerBrakeDistance},
                             {m_items.autoStopLimitUpwards, &m_autoStopLimitUpwards},
                             {m_items.autoStopLimitDownwards, &m_autoStopLimitDownwards}};
    for (const Metres& m : metres) {
        if (m.id == id) {
            *m.value = order.getFloat() / 1000.0;
            return;
        }
    }
    if (id == m_items.minCrossheadPosTransport) {
        m_minTransportPos = order.getFloat();
    } else if (id == m_items.realDerrickTiltAngle) {
        m_derrickTiltAngle = order.getFloat();
    } else if (id == m_items.minTiltAngleDrilling) {
        m_minDrillingTiltAngle = order.getFloat();
    } else if (id == m_items.drillDirectionUpwards) {
        m_drillingUpwards = order.getBool();
    } else if (id == m_items.storeAsAutoStopPos) {
        // Only a true value starts the store. storePosition() sets the trigger back to false, and
        // that change ends here without storing again.
        if (order.getBool()) {
            const bool ok = m_pCrossheadPos->isOk();
            // The upward limit is chosen only with a valid position and upward drilling. With an
            // invalid position the choice does not matter, because storePosition() then writes no
            // limit.
            const std::int32_t target = ok && m_pDrillDirection->isDrillingUpwardsStrict()
                                            ? m_items.autoStopLimitUpwards
                                            : m_items.autoStopLimitDownwards;
            storePosition(target, id);
        }
    } else if (id == m_items.storeAsSwLimitDown) {
        if (order.getBool()) {
            storePosition(m_items.swLimitDown, id);
        }
    } else if (id == m_items.storeAsSwLimitUp) {
        if (order.getBool()) {
            storePosition(m_items.swLimitUp, id);
        }
    }
}

// Writes the position in database units, not metres; the member limit follows when the changed
// item comes back through onDbChange(). A stored 3200 thus becomes a limit of 3.2 m.
void PositionKalderMachine::storePosition(std::int32_t target, std::int32_t trigger)
{
    if (m_pCrossheadPos->isOk()) {
        m_db.setFloat(DataBaseIdent::own(target), m_pCrossheadPos->getPosition());
    }
    // The trigger is cleared even if the position was invalid, so a failed request does not stay
    // pending and the next one is again a change to true.
    m_db.setBool(DataBaseIdent::own(trigger), false);
}

// Applies only while the feed advances with a valid position, so backing away from the limit is
// not reported as reaching it. A position exactly on the limit counts as reached.
bool PositionKalderMachine::isAtAutoStopLimit()
{
    if (!m_pDrillDirection->isFeedAdvancing() || !m_pCrossheadPos->isOk()) {
        return false;
    }
    const double p = positionM();
    return m_pDrillDirection->isDrillingUpwardsStrict() ? p >= m_autoStopLimitUpwards : p <= m_autoStopLimitDownwards;
}

// The zone begins the brake distance above the stop and has no lower end. A stop at 0.5 m and a
// distance of 0.3 m make 0.8 m and everything below it part of the zone.
bool PositionKalderMachine::isInLowerBrakeZone()
{
    return positionM() <= m_lowerStop + m_lowerBrakeDistance;
}

// Mirrors the lower zone: with a stop at 8.0 m and a distance of 0.5 m it starts at 7.5 m and
// includes positions beyond the stop.
bool PositionKalderMachine::isInUpperBrakeZone()
{
    return positionM() >= m_upperStop - m_upperBrakeDistance;
}

bool PositionKalderMachine::isAtUpperStop()
{
    return positionM() >= m_upperStop;
}

bool PositionKalderMachine::isAtLowerStop()
{
    return positionM() <= m_lowerStop;
}

// The upper limit applies only to upward drilling and is suspended while the wrench is engaged.
// The lower limit applies only when not drilling upwards, so the two are never reached together.
bool PositionKalderMachine::isAtUpperSwLimit()
{
    return m_drillingUpwards && !m_pWrench->isWrenchEngaged() && positionM() >= m_upperSwLimit;
}

bool PositionKalderMachine::isAtLowerSwLimit()
{
    return !m_drillingUpwards && positionM() <= m_lowerSwLimit;
}

bool PositionKalderMachine::isTiltBelowDrillingAngle()
{
    // A tilt angle equal to the minimum is accepted; only a smaller one can give true.
    const bool below = m_minDrillingTiltAngle > m_derrickTiltAngle && positionM() <= m_minTransportPos;
    if (below) {
        printText("Tilt angle below min angle to drill");
    }
    return below;
}

} // namespace rb::drillControl
