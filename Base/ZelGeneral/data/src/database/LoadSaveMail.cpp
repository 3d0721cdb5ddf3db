/*
 * Mail for loading and saving files, filled either as a request or as a transfer and sent through
 * one shared field list.
 */
#include "ZelGeneral/database/LoadSaveMail.h"

#include "ZelGeneral/mail/MailFields.h"

LoadSaveMail::LoadSaveMail()
    : Message(kMessageId), m_file(), m_param(0), m_requester(), m_transferFile(), m_number(0), m_command(0)
{
}

// Leaves the parameter and the transfer file as they were, zero or default in a new mail;
// setTransfer likewise leaves requester and file.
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

// Self is const for write and non-const for read, so one list fixes the same field order for both
// directions.
template <class Self, class Fields>
void LoadSaveMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_command, self.m_number, self.m_param, self.m_requester, self.m_transferFile, self.m_file);
}

void LoadSaveMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void LoadSaveMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
