#include "ZelGeneral/canftp/CanFtpServerMail.h"

#include "ZelGeneral/mail/MailFields.h"

CanFtpServerMail::CanFtpServerMail()
    : CanFtpCommandMail(kMessageId),
      m_clientModule(0),
      m_ownerProcess(kDefaultOwner),
      m_firstParameter(-1),
      m_secondParameter(-1),
      m_file()
{
}

template <class Self, class Fields>
void CanFtpServerMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_command, self.m_clientModule, self.m_ownerProcess, self.m_firstParameter, self.m_secondParameter, self.m_optionA, self.m_optionB, self.m_file);
}

void CanFtpServerMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void CanFtpServerMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
