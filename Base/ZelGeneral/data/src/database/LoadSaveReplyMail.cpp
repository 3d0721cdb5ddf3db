/*
 * Answer mail of a load or save, carrying the result with the files, process and number it belongs
 * to.
 */
#include "ZelGeneral/database/LoadSaveReplyMail.h"

#include "ZelGeneral/mail/MailFields.h"

LoadSaveReplyMail::LoadSaveReplyMail()
    : Message(kMessageId),
      m_number(0),
      m_process(),
      m_file(),
      m_transferFile(),
      m_result(kNoResult)
{
}

// Sets every field that is mailed; before this or a read the result is kNoResult.
void LoadSaveReplyMail::setReply(std::int32_t result, const ZelFileInfo& file, const ZelFileInfo& transferFile,
                                 const ProcessIdent& process, std::int32_t number)
{
    m_result = result;
    m_file = file;
    m_transferFile = transferFile;
    m_process = process;
    m_number = number;
}

// Writer and reader both walk this list, so a field added here is sent and received at the same
// place.
template <class Self, class Fields>
void LoadSaveReplyMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_result, self.m_number, self.m_process, self.m_transferFile, self.m_file);
}

void LoadSaveReplyMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void LoadSaveReplyMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
