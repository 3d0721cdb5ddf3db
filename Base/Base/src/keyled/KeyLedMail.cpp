/*
 * Packs one key LED command into a mail and sends it to a process. Writing and reading share one
 * field list, so both directions keep the same order: code, command, panel.
 */
#include "Base/keyled/KeyLedMail.h"

#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

void KeyLedMail::send(IMailServer& server, const ProcessIdent& process, std::int32_t code, std::uint8_t command,
                      std::int16_t panel)
{
    ZelMail mail;
    KeyLedMail(code, command, panel).toMail(mail);
    server.send(process, mail);
}

// Self is const when writing and mutable when reading.
template <class Self, class Fields>
void KeyLedMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_code, self.m_command, self.m_panel);
}

void KeyLedMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void KeyLedMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
