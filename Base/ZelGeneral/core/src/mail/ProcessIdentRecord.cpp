#include "ZelGeneral/mail/ProcessIdentRecord.h"

#include "ZelGeneral/mail/ZelMail.h"

void ProcessIdentRecord::writeToMail(ZelMail& mail) const
{
    m_ident.writeToMail(mail);
    mail.putLong(m_first);
    mail.putLong(m_second);
}

void ProcessIdentRecord::readFromMail(ZelMail& mail)
{
    m_ident.readFromMail(mail);
    m_first = mail.getLong();
    m_second = mail.getLong();
}
