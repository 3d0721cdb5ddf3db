#include "Base/Mail/StatusBarMail.h"

#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ZelMail.h"

template <class Self, class Fields>
void StatusBarMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_value, self.m_symbol, self.m_symbolState);
}

void StatusBarMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void StatusBarMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
