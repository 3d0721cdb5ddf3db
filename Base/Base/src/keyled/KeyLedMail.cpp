#include "Base/keyled/KeyLedMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void KeyLedMail::write(ZelMail& mail) const
{
    mail.putLong(m_code);
    mail.putByte(m_command);
    mail.putShort(m_panel);
}

void KeyLedMail::read(ZelMail& mail)
{
    m_code = mail.getLong();
    m_command = mail.getByte();
    m_panel = mail.getShort();
}
