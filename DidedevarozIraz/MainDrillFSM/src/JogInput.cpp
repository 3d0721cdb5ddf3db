/*
 * Translates the lever into jog command numbers, rotation values and feed currents. The lever
 * position is a number from a grid of three columns, row = position / 3 and column = position % 3,
 * with 7 in the middle. setEnabled and the trigger mode decide how getJogCommand reads that grid,
 * while the currents come from the fast traverse limits.
 */
#include "MainDrillFSM/JogInput.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace rb::drillfsm {

JogInputCommon::JogInputCommon(const rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent)
    : m_pFastTraverseCurrent(fastTraverseCurrent)
{
    zel::assert::assertNotNull(m_pFastTraverseCurrent, "JogInputCommon::m_pFastTraverseCurrent", __FILE__, __LINE__);
}

int JogInputCommon::filterPosition(int position, bool feedEnabled, bool rotationEnabled)
{
    if (!feedEnabled) {
        // Moves the position to the middle row and keeps the column: 0 becomes 6 and 4 becomes 7.
        position = 6 + position % 3;
    }
    if (!rotationEnabled) {
        // Moves the position to the middle column and keeps the row: 0 becomes 1 and 6 becomes 7.
        // With both feed and rotation disabled every position ends at 7.
        position = 3 * (position / 3) + 1;
    }
    return position;
}

long JogInputCommon::getMinCurrent(bool upward) const
{
    // The source is asked with the opposite flag; getMaxCurrent does the same, so that both limits
    // belong to one direction.
    return m_pFastTraverseCurrent->getMinCurrent(!upward);
}

long JogInputCommon::getMaxCurrent(bool upward) const
{
    return m_pFastTraverseCurrent->getMaxCurrent(!upward);
}

JogInputOpPanel::JogInputOpPanel(RBLever* lever, const rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent)
    : JogInputCommon(fastTraverseCurrent), m_pRbLever(lever)
{
    zel::assert::assertNotNull(m_pRbLever, "JogInputOpPanel::m_pRbLever", __FILE__, __LINE__);
}

namespace {

int jogTriggerCommand(int p, int z)
{
    if (z != 0) {
        return 1;
    }
    switch (p) {
    case 6:
        return 3;
    case 8:
        return 6;
    case 1:
    case 4:
        return 11;
    case 10:
    case 13:
        return 12;
    // Diagonals end here too: 0 gives 1, unless filterPosition has already moved it to 1 because
    // rotation is disabled, which gives 11.
    default:
        return 1;
    }
}

int jogLeverCommand(int p)
{
    switch (p) {
    case 7:
        return 0;
    case 6:
        return 2;
    case 8:
        return 5;
    // Diagonals follow the column alone: 0 and 12 both give 4, so the command does not tell the
    // feed direction.
    case 0:
    case 3:
    case 9:
    case 12:
        return 4;
    case 2:
    case 5:
    case 11:
    case 14:
        return 7;
    case 1:
    case 4:
    case 10:
        return 8;
    case 13:
        return 13;
    default:
        return 0;
    }
}

int jogZCommand(int p, int z)
{
    switch (p) {
    case 6:
        // Only here does the sign of z count; z is never 0, since getJogCommand then uses
        // jogLeverCommand.
        return z > 0 ? 19 : 18;
    case 0:
    case 3:
    case 9:
    case 12:
        return 15;
    case 2:
    case 5:
    case 11:
    case 14:
        return 16;
    case 1:
    case 4:
    case 10:
    case 13:
        return 17;
    case 7:
        return 20;
    case 8:
        return 21;
    default:
        return 0;
    }
}

} // namespace

int JogInputOpPanel::getJogCommand()
{
    const int p = filterPosition(m_pRbLever->getPosition(), m_feedEnabled, m_rotationEnabled);
    // A disabled z reads as 0, so the lever position alone decides the command.
    const int z = m_zEnabled ? m_pRbLever->getZDirection() : 0;
    if (m_triggerMode) {
        return jogTriggerCommand(p, z);
    }
    return z == 0 ? jogLeverCommand(p) : jogZCommand(p, z);
}

int JogInputOpPanel::getLeverFeedDirection()
{
    // Uses the unfiltered position, so the direction does not depend on the enables: 4 lies in row
    // 1 and gives 10, 13 in row 4 gives 9, and the middle row gives 0.
    const int row = m_pRbLever->getPosition() / 3;
    if (row == 0 || row == 1) {
        return 10;
    }
    if (row == 3 || row == 4) {
        return 9;
    }
    return 0;
}

double JogInputOpPanel::getRotationValue()
{
    return m_rotationEnabled ? m_pRbLever->getY() : 0.0;
}

int JogInputOpPanel::getRotationCommand(int min, int max)
{
    return m_rotationEnabled ? m_pRbLever->getScaledRotation(min, max) : 0;
}

int JogInputOpPanel::getJogCurrent()
{
    return m_feedEnabled ? m_pRbLever->getScaledFeed(static_cast<int>(getMinCurrent(false)),
                                                      static_cast<int>(getMaxCurrent(false)))
                         : 0;
}

void JogInputOpPanel::setEnabled(bool feed, bool rotation, bool z)
{
    m_feedEnabled = feed;
    m_rotationEnabled = rotation;
    m_zEnabled = z;
}

JogInputOpPanelLeverForwardTowardsRock::JogInputOpPanelLeverForwardTowardsRock(
    RBLever* lever, const rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent, std::int32_t upwardsItemId)
    : JogInputOpPanel(lever, fastTraverseCurrent), m_upwardsItemId(upwardsItemId)
{
}

int JogInputOpPanelLeverForwardTowardsRock::getJogCurrent()
{
    if (!isFeedEnabled()) {
        return 0;
    }
    DataBaseAccess db;
    bool ok = false;
    const bool upwardsItem =
        db.getBool(DataBaseIdent::own(m_upwardsItemId), ok);
    // Both the item and the direction switch must be on; either one alone leaves the direction as
    // it is.
    const bool inverted = upwardsItem && m_feedDirection.isDirectionSwitchOn();
    const double x = lever().getX();
    // Picks the limits for the movement that results, not for the lever's own direction. Inverted
    // with x = 0.5, upward is true, the lever is scaled between the upward limits and the result
    // is negated below. An x of 0 counts as not upward in both cases.
    const bool upward = inverted ? x > 0.0 : x < 0.0;
    const int current = lever().getScaledFeed(static_cast<int>(getMinCurrent(upward)),
                                              static_cast<int>(getMaxCurrent(upward)));
    return inverted ? -current : current;
}

} // namespace rb::drillfsm
