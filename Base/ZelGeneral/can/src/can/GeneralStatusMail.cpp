#include "ZelGeneral/can/GeneralStatusMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void GeneralStatusMail::write(ZelMail& mail) const
{
    mail.putLong(m_status);
}

void GeneralStatusMail::read(ZelMail& mail)
{
    m_status = mail.getLong();
}
