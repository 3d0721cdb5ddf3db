#include "PeripheralDevices/LengthSensorOrderMail.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

constexpr const char* kLengthSensorOrderMailSource = "LengthSensorOrderMail";

} // namespace

void LengthSensorOrderMail::write(ZelMail& mail) const
{
    if (m_order < 0 || m_order > 255) {
        DebugInfo::reportAssertValue(kLengthSensorOrderMailSource, 62, m_order);
        mail.putByte(0);
        return;
    }
    mail.putByte(static_cast<std::uint8_t>(m_order));
}

void LengthSensorOrderMail::read(ZelMail& mail)
{
    m_order = mail.getByte();
}
