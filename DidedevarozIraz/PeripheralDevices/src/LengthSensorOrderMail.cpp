#include "PeripheralDevices/LengthSensorOrderMail.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

constexpr const char* kLengthSensorOrderMailSource = "LengthSensorOrderMail";

// The orders a drill context carries out.
bool isKnownOrder(std::int32_t order)
{
    return order == LengthSensorOrderMail::kLengthSensor || order == LengthSensorOrderMail::kTraversePositionSensor;
}

} // namespace

void LengthSensorOrderMail::write(ZelMail& mail) const
{
    if (!isKnownOrder(m_order)) {
        DebugInfo::reportAssertValue(kLengthSensorOrderMailSource, 62, m_order);
    }
    // An order beyond one byte goes as 0 rather than as its low byte, which
    // could name a sensor.
    mail.putByte(m_order < 0 || m_order > 255 ? 0 : static_cast<std::uint8_t>(m_order));
}

void LengthSensorOrderMail::read(ZelMail& mail)
{
    m_order = mail.getByte();
    if (!isKnownOrder(m_order)) {
        DebugInfo::reportAssertValue(kLengthSensorOrderMailSource, 47, m_order);
    }
}
