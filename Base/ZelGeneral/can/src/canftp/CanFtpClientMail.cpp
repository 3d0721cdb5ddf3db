#include "ZelGeneral/canftp/CanFtpClientMail.h"

#include "ZelGeneral/mail/MailFields.h"

CanFtpClientMail::CanFtpClientMail()
    : CanFtpCommandMail(kMessageId),
      m_modules(),
      m_owner(),
      m_parameter(-1),
      m_secondFile(),
      m_firstFile()
{
}

void CanFtpClientMail::setModules(const HwModuleList& modules)
{
    static_cast<ZelList<std::int32_t>&>(m_modules) = modules;
}

void CanFtpClientMail::setModule(std::int32_t module)
{
    m_modules.clear();
    m_modules.addTail(module);
}

std::int32_t CanFtpClientMail::getTargetModule() const
{
    const auto* head = m_modules.getHead();
    return head == nullptr ? -1 : head->value;
}

template <class Self, class Fields>
void CanFtpClientMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_command, self.m_modules, self.m_owner, self.m_parameter, self.m_optionA, self.m_optionB, self.m_secondFile, self.m_firstFile);
}

void CanFtpClientMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void CanFtpClientMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
