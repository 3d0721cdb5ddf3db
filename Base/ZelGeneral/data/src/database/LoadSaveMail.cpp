#include "ZelGeneral/database/LoadSaveMail.h"

#include "ZelGeneral/mail/ZelMail.h"

LoadSaveMail::LoadSaveMail()
    : Message(kMessageId), m_file(), m_param(0), m_requester(), m_transferFile(), m_number(0), m_command(0)
{
}

void LoadSaveMail::setRequest(std::int32_t command, std::int32_t number, const ProcessIdentRecord& requester,
                              const ZelFileInfo& file)
{
    m_command = command;
    m_number = number;
    m_requester = requester;
    m_file = file;
}

void LoadSaveMail::setTransfer(std::int32_t command, std::int32_t number, const ZelFileInfo& transferFile,
                               std::int32_t param)
{
    m_command = command;
    m_number = number;
    m_transferFile = transferFile;
    m_param = param;
}

void LoadSaveMail::write(ZelMail& mail) const
{
    mail.putLong(m_command);
    mail.putLong(m_number);
    mail.putLong(m_param);
    m_requester.writeToMail(mail);
    m_transferFile.writeToMail(mail);
    m_file.writeToMail(mail);
}

void LoadSaveMail::read(ZelMail& mail)
{
    m_command = mail.getLong();
    m_number = mail.getLong();
    m_param = mail.getLong();
    m_requester.readFromMail(mail);
    m_transferFile.readFromMail(mail);
    m_file.readFromMail(mail);
}
