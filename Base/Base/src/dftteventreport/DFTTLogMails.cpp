#include "Base/dftteventreport/DFTTLogMails.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace zel {
namespace dftteventreport {

DFTTLogRequestMail::DFTTLogRequestMail() : DFTTLogRequestMail(2, 0, 0) {}

DFTTLogRequestMail::DFTTLogRequestMail(std::int32_t type, std::int32_t count, std::int32_t entryId)
    : Message(kMessageId), m_entryId(entryId), m_count(count), m_type(type)
{
}

void DFTTLogRequestMail::write(ZelMail& mail) const
{
    mail.putLong(m_entryId);
    mail.putLong(m_count);
    mail.putLong(m_type);
}

void DFTTLogRequestMail::read(ZelMail& mail)
{
    m_entryId = mail.getLong();
    m_count = mail.getLong();
    m_type = mail.getLong();
}

void DFTTLogRequestMail::getRequest(std::int32_t& type, std::int32_t& count, std::int32_t& entryId) const
{
    type = m_type;
    count = m_count;
    entryId = m_entryId;
}

DFTTLogEntryMail::DFTTLogEntryMail() : Message(kMessageId) {}

void DFTTLogEntryMail::write(ZelMail& mail) const
{
    mail.putObject(m_entry);
}

void DFTTLogEntryMail::read(ZelMail& mail)
{
    mail.getObject(m_entry);
}

} // namespace dftteventreport
} // namespace zel
