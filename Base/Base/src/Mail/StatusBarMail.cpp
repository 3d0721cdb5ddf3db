#include "Base/Mail/StatusBarMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void StatusBarMail::write(ZelMail& mail) const
{
    mail.putLong(m_value);
    mail.putLong(m_symbol);
    mail.putLong(m_symbolState);
}

void StatusBarMail::read(ZelMail& mail)
{
    m_value = mail.getLong();
    m_symbol = mail.getLong();
    m_symbolState = mail.getLong();
}
