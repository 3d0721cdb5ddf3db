/*
 * Connects a mail sink to the event reporting at construction and, on each take, unpacks the
 * waiting report mails into pairs of event id and state. The stream operator gives these pairs a
 * readable form, such as "63 on".
 */
#include "RigCommonTest/EventReportListener.h"

#include "Base/Mail/ReportMail.h"
#include "Base/eventreport/EventReporting.h"
#include "RigCommonTest/TestDatabase.h"

namespace rigc::test {

// The comma expression builds the test database, and with it the module information, before the
// sink's constructor asks for the module type; only processId is passed on.
EventReportListener::EventReportListener(std::int32_t processId, std::int32_t slots)
    : m_sink((TestDatabase::access(), processId), slots)
{
    zel::eventreport::EventReporting* reporting = zel::eventreport::EventReporting::instance();
    reporting->registerReportListener(m_sink.ident());
    reporting->startEventReporting(ProcessIdent(-2));
}

std::vector<EventReportListener::Report> EventReportListener::take()
{
    std::vector<Report> seen;
    for (ZelMail& mail : m_sink.take()) {
        if (mail.getMsgId() == ReportMail::kMessageId) {
            ReportMail report;
            report.fromMail(mail);
            seen.push_back({report.getEventId(), report.getState()});
        }
    }
    return seen;
}

std::ostream& operator<<(std::ostream& out, const EventReportListener::Report& report)
{
    return out << report.eventId << (report.state ? " on" : " off");
}

} // namespace rigc::test
