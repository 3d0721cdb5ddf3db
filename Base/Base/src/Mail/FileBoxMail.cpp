#include "Base/Mail/FileBoxMail.h"

#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ZelMail.h"

template <class Self, class Fields>
void FileBoxMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_fileBoxNumber, self.m_secondValue, self.m_file);
}

void FileBoxMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void FileBoxMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
