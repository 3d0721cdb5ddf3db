/*
 * Guards the rotation switch: a new value is accepted only while the motor is stopped and the
 * switch agrees with the boxhole input. Otherwise the last accepted value is written back to the
 * database and an event is reported. setRotationDirection applies the same agreement check before
 * it stores the requested direction.
 */
#include "DrillControl/RotationDirection.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::drillControl {

RotationDirection::RotationDirection(IEventReport* eventReport, std::int32_t motorRunningItem,
                                     std::int32_t rotationSwitchItem, std::int32_t boxholeInputItem,
                                     std::int32_t rotationActiveEvent, std::int32_t directionDiffersEvent)
    : m_pEventReport(eventReport),
      m_motorRunningItem(motorRunningItem),
      m_rotationSwitchItem(rotationSwitchItem),
      m_boxholeInputItem(boxholeInputItem),
      m_rotationActiveEvent(rotationActiveEvent),
      m_directionDiffersEvent(directionDiffersEvent)
{
    zel::assert::assertNotNull(m_pEventReport, "RotationDirection::m_pEventReport", __FILE__, __LINE__);
}

DataBaseIdent RotationDirection::own(std::int32_t itemId) const
{
    return DataBaseIdent::own(itemId);
}

std::int32_t RotationDirection::readSwitch()
{
    bool ok = false;
    return m_db.getLong(own(m_rotationSwitchItem), ok);
}

void RotationDirection::writeBackSwitch()
{
    m_db.setLong(own(m_rotationSwitchItem), static_cast<std::int32_t>(m_acceptedSwitch));
}

void RotationDirection::setRotationDirection(int direction)
{
    if (isSwitchConsistent()) {
        m_direction = direction;
    } else {
        m_direction = 2;
        m_pEventReport->report(m_directionDiffersEvent, zel::eventreport::EventReporting::reportingIdent());
    }
}

void RotationDirection::onRotationSwitchChanged(long newValue)
{
    bool ok = false;
    const bool motorRunning = m_db.getBool(own(m_motorRunningItem), ok);
    // The write-back done while the motor runs changes the switch item and so raises a change of
    // its own. The flag lets that one pass without a second report or write-back.
    if (m_ignoreNextSwitchChange) {
        m_ignoreNextSwitchChange = false;
    } else if (motorRunning) {
        writeBackSwitch();
        m_pEventReport->report(m_rotationActiveEvent, zel::eventreport::EventReporting::reportingIdent());
        m_ignoreNextSwitchChange = true;
    } else if (isSwitchConsistent()) {
        m_acceptedSwitch = newValue;
    } else {
        writeBackSwitch();
        m_pEventReport->report(m_directionDiffersEvent, zel::eventreport::EventReporting::reportingIdent());
    }
}

// Item id 0 means that there is no boxhole input, and agreement is then assumed. Otherwise the
// input counts as 1 or 0 and must equal the switch as it stands in the database, not the value
// passed to the change handler.
bool RotationDirection::isSwitchConsistent()
{
    if (m_boxholeInputItem == 0) {
        return true;
    }
    bool ok = false;
    const std::int32_t input = m_db.getBool(own(m_boxholeInputItem), ok) ? 1 : 0;
    return input == readSwitch();
}

// With a boxhole input configured, the input must be on and the switch must be 1; without one, the
// switch alone decides.
bool RotationDirection::isRotationInverted()
{
    if (m_boxholeInputItem == 0) {
        return readSwitch() == 1;
    }
    bool ok = false;
    return m_db.getBool(own(m_boxholeInputItem), ok) && readSwitch() == 1;
}

} // namespace rb::drillControl
