#include "Base/keyled/KeyLedMail.h"

#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessIdent.h"

void KeyLedMail::send(IMailServer& server, const ProcessIdent& process, std::int32_t code, std::uint8_t command,
                      std::int16_t panel)
{
    ZelMail mail;
    KeyLedMail(code, command, panel).toMail(mail);
    server.send(process, mail);
}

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
