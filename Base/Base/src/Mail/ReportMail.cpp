#include "Base/Mail/ReportMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void ReportMail::write(ZelMail& mail) const
{
    mail.putLong(m_eventId);
    mail.putByte(m_state ? 1 : 0);
    mail.putLong(m_type);
}

void ReportMail::read(ZelMail& mail)
{
    m_eventId = mail.getLong();
    m_state = mail.getByte() != 0;
    m_type = mail.getLong();
}
