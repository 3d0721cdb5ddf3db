/*
 * Packs log requests and single log entries into mails and unpacks them at the receiver.
 */
#include "Base/dftteventreport/DFTTLogMails.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace zel::dftteventreport {

// Type 2 with count and entry id 0 is the request a receiver starts from before fromMail fills it.
DFTTLogRequestMail::DFTTLogRequestMail() : DFTTLogRequestMail(2, 0, 0) {}

DFTTLogRequestMail::DFTTLogRequestMail(std::int32_t type, std::int32_t count, std::int32_t entryId)
    : LogRequestMail(kMessageId, type, count, entryId)
{
}

void DFTTLogRequestMail::getRequest(std::int32_t& type, std::int32_t& count, std::int32_t& entryId) const
{
    type = getType();
    count = getCount();
    entryId = getFromId();
}

DFTTLogEntryMail::DFTTLogEntryMail() : Message(kMessageId) {}

// Must stay the mirror image of read.
void DFTTLogEntryMail::write(ZelMail& mail) const
{
    mail.putObject(m_entry);
}

void DFTTLogEntryMail::read(ZelMail& mail)
{
    mail.getObject(m_entry);
}

} // namespace zel::dftteventreport
