// The program's event reports as a report listener of the event reporting
// receives them: a mailbox of process 64 of the own module, registered at
// the first call, which starts the event reporting. The program's database
// must exist before the first call.
#ifndef RIGCOMMONTEST_REPORTLISTENER_H
#define RIGCOMMONTEST_REPORTLISTENER_H

#include <cstdint>
#include <tuple>
#include <vector>

#include "Base/Mail/ReportMail.h"
#include "Base/eventreport/EventReporting.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace rigc::test {

struct ReportedState {
    std::int32_t eventId;
    bool state;
    bool operator==(const ReportedState& o) const
    {
        return std::tie(eventId, state) == std::tie(o.eventId, o.state);
    }
};

// The event reports since the last call, oldest first.
inline std::vector<ReportedState> takeReportedStates()
{
    struct Listener {
        Listener() : sink(64, 256)
        {
            zel::eventreport::EventReporting* reporting = zel::eventreport::EventReporting::instance();
            reporting->registerReportListener(sink.ident());
            reporting->startEventReporting(ProcessIdent(-2));
        }
        RecordingMailSink sink;
    };
    static Listener listener;
    std::vector<ReportedState> seen;
    for (ZelMail& mail : listener.sink.take()) {
        if (mail.getMsgId() == ReportMail::kMessageId) {
            ReportMail report;
            report.fromMail(mail);
            seen.push_back({report.getEventId(), report.getState() != 0});
        }
    }
    return seen;
}

} // namespace rigc::test

#endif
