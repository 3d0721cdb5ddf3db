/*
 * Packs a log order into a mail as one byte of order code, followed by a long value only when the
 * code is in the known range. read mirrors write, so both sides must agree on that range.
 */
#include "QuorSystem/LogOrderMail.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace rb {

namespace {

bool knownOrder(std::int32_t order)
{
    return order >= LogOrderMail::kThrustPumpTime && order <= LogOrderMail::kIdleTime;
}

} // namespace

void LogOrderMail::write(ZelMail& mail) const
{
    mail.putByte(static_cast<std::uint8_t>(m_order));
    if (knownOrder(m_order)) {
        mail.putLong(m_value);
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_order);
    }
}

void LogOrderMail::read(ZelMail& mail)
{
    m_order = mail.getByte();
    if (knownOrder(m_order)) {
        m_value = mail.getLong();
    } else {
        // m_value keeps what it held before, as no long follows an unknown code.
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_order);
    }
}

} // namespace rb
