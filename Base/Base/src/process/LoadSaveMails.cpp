#include "Base/process/LoadSaveMails.h"

#include "ZelGeneral/mail/ZelMail.h"

void LoadSaveControlMail::write(ZelMail& mail) const
{
    mail.putLong(m_control);
}

void LoadSaveControlMail::read(ZelMail& mail)
{
    m_control = mail.getLong();
}
