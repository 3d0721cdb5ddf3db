/*
 * Defines the mails by which a reader asks for log entries and receives them. A request carries
 * three numbers whose meaning depends on its type.
 */
#include "Base/eventreport/EventLogMails.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel::eventreport {

LogRequestMail::LogRequestMail() : LogRequestMail(2, 0, 0) {}

LogRequestMail::LogRequestMail(std::int32_t type, std::int32_t count, std::int32_t fromId)
    : LogRequestMail(kMessageId, type, count, fromId)
{
}

LogRequestMail::LogRequestMail(std::int32_t messageId, std::int32_t type, std::int32_t count, std::int32_t fromId)
    : Message(messageId), m_fromId(fromId), m_count(count), m_type(type)
{
}

// Writing and reading share this one field list, so their order cannot drift apart. Self is const
// for writing and changeable for reading.
template <class Self, class Fields>
void LogRequestMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_fromId, self.m_count, self.m_type);
}

void LogRequestMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void LogRequestMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }

// A request of type 7 reuses its fields: fromId 50 with count 10 means a pause of 50 after every
// 10 entries. Another type is reported and gives 0 for both, which turns pacing off.
void LogRequestMail::getPacing(std::int32_t& pause, std::int32_t& interval) const
{
    if (m_type != 7) {
        pause = 0;
        interval = 0;
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_type);
        return;
    }
    pause = m_fromId;
    interval = m_count;
}

LogEntryMail::LogEntryMail() : Message(kMessageId) {}

void LogEntryMail::write(ZelMail& mail) const
{
    mail.putObject(m_entry);
}

void LogEntryMail::read(ZelMail& mail)
{
    mail.getObject(m_entry);
}

} // namespace zel::eventreport
