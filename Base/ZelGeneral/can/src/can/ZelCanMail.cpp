#include "ZelGeneral/can/ZelCanMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void ZelCanMail::write(ZelMail& mail) const
{
    mail.putObject(m_mail);
}

void ZelCanMail::read(ZelMail& mail)
{
    mail.getObject(m_mail);
}
