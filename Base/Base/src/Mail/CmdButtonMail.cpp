#include "Base/Mail/CmdButtonMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void CmdButtonMail::write(ZelMail& mail) const
{
    mail.putLong(m_button);
}

void CmdButtonMail::read(ZelMail& mail)
{
    m_button = mail.getLong();
}
