/*
 * Carries an ident with two further values through a mail; mailFields fixes one field order for
 * writing and reading, so the two cannot drift apart.
 */
#include "ZelGeneral/mail/ProcessIdentRecord.h"

#include "ZelGeneral/mail/MailFields.h"

template <class Self, class Fields>
void ProcessIdentRecord::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_ident, self.m_first, self.m_second);
}

void ProcessIdentRecord::writeToMail(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void ProcessIdentRecord::readFromMail(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
