#include "ZelGeneral/database/LoadSaveReplyMail.h"

#include "ZelGeneral/mail/ZelMail.h"

LoadSaveReplyMail::LoadSaveReplyMail()
    : Message(kMessageId),
      m_number(0),
      m_process(),
      m_file(),
      m_transferFile(),
      m_result(kNoResult)
{
}

void LoadSaveReplyMail::setReply(std::int32_t result, const ZelFileInfo& file, const ZelFileInfo& transferFile,
                                 const ProcessIdent& process, std::int32_t number)
{
    m_result = result;
    m_file = file;
    m_transferFile = transferFile;
    m_process = process;
    m_number = number;
}

void LoadSaveReplyMail::write(ZelMail& mail) const
{
    mail.putLong(m_result);
    mail.putLong(m_number);
    m_process.writeToMail(mail);
    m_transferFile.writeToMail(mail);
    m_file.writeToMail(mail);
}

void LoadSaveReplyMail::read(ZelMail& mail)
{
    m_result = mail.getLong();
    m_number = mail.getLong();
    m_process.readFromMail(mail);
    m_transferFile.readFromMail(mail);
    m_file.readFromMail(mail);
}
