#include "Base/Mail/ReportMail.h"

#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ZelMail.h"

template <class Self, class Fields>
void ReportMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_eventId, self.m_state, self.m_type);
}

void ReportMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void ReportMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
