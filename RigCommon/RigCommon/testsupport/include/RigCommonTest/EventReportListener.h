// The program's event reports as the test sees them: a mailbox registered
// as a report listener of the program's event reporting (started when it is
// made), from which the test takes the reports sent since the last take.
//
//     static rigc::test::EventReportListener reports(63, 128);
//     ... code under test reports events ...
//     EXPECT_EQ((std::vector<Report>{{eventId, true}}), reports.take());
#ifndef RIGCOMMONTEST_EVENTREPORTLISTENER_H
#define RIGCOMMONTEST_EVENTREPORTLISTENER_H

#include <cstdint>
#include <ostream>
#include <vector>

#include "RigCommonTest/RecordingMailSink.h"

namespace rigc::test {

class EventReportListener {
public:
    struct Report {
        std::int32_t eventId;
        bool state;
        bool operator==(const Report& o) const { return eventId == o.eventId && state == o.state; }
    };

    // The sink's process id is of the module that the test database
    // installs (built first); one listener per process id and program.
    EventReportListener(std::int32_t processId, std::int32_t slots);

    // The reports since the last take, oldest first; other mails dropped.
    std::vector<Report> take();

private:
    RecordingMailSink m_sink;
};

std::ostream& operator<<(std::ostream& out, const EventReportListener::Report& report);

} // namespace rigc::test

#endif
