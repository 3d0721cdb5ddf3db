// Reports of the machine's events, routed over a real mail server by the
// machine's event map: which reports reach the event log and which the
// displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Base/config/SystemConfiguration.h"
#include "Base/eventmap/EventMap.h"
#include "Base/eventreport/EventReporting.h"
#include "KMApp/KMEventMap.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "process/TestModuleInfo.h"

namespace {

using zel::eventreport::EventReporting;

// Makes single configuration values settable in memory through the inherited item(), so the
// fixture needs no configuration file to do it.
class KMRoutingSystemConfiguration : public SystemConfiguration {
public:
    void set(int index, std::int32_t value) { item(index).value = value; }
};

// Builds the whole path of a report: reporting sends through the server, which puts the mail into
// the mailbox registered for each receiving process. The test then reads those mailboxes itself,
// in place of running processes.
class KMEventRoutingTest : public ::testing::Test {
protected:
    KMEventRoutingTest()
    {
        // Three processes get a map entry, but only the display and event log processes get a
        // mailbox below. The reporting process is here just the sender.
        for (std::int32_t id : {EventReporting::kReportingProcess, EventReporting::kGuiProcess,
                                EventReporting::kEventLogProcess}) {
            map.add(ProcessMapEntry(id, 1, "P"));
        }
        for (std::int32_t id : {EventReporting::kGuiProcess, EventReporting::kEventLogProcess}) {
            OSH_Mailbox box = nullptr;
            OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{64},
                              MailboxName{"KMEventRoutingTest"});
            server.registerProcess(ProcessIdent(id, 0, 0), box);
            boxes.push_back(box);
        }
        buildKMEventMap(events);
        system.set(SystemConfiguration::DISP_1, 1);
        reporting.setSystemConfiguration(&system);
        reporting.startEventReporting(ProcessIdent(ProcessIdent::kNoProcess));
    }
    ~KMEventRoutingTest() override
    {
        // A destructor body runs before the members are destroyed, so the server still exists
        // while its mailboxes are deleted.
        for (OSH_Mailbox& box : boxes) {
            OSH_deleteMailbox(&box);
        }
    }

    // The processes that received the report of the event.
    std::vector<std::int32_t> receiversOf(std::int32_t eventId)
    {
        ReportMail report;
        report.setEvent(eventId, true);
        report.setReportTypeRaw(-1);
        reporting.sendReport(report, EventReporting::reportingIdent());
        std::vector<std::int32_t> receivers;
        for (OSH_Mailbox box : boxes) {
            ZelMail mail;
            // The receive does not wait, so a report counts only if it is queued when sendReport
            // returns. Emptying each box keeps one event's mail out of the next case, and a report
            // delivered twice gives its receiver twice, which fails the comparison.
            while (OSH_tryReceiveMail(box, mail.data())) {
                receivers.push_back(mail.getReceiver().getProcessId());
            }
        }
        std::sort(receivers.begin(), receivers.end());
        return receivers;
    }

    // Members are constructed in this order and destroyed in reverse: the map must precede the
    // server, and the server and events must precede reporting, which is built from both.
    TestModuleInfo module{1, 0};
    ProcessMap map;
    MailServer server{map};
    zel::eventreport::EventMap events{700};
    KMRoutingSystemConfiguration system;
    EventReporting reporting{server, events};
    std::vector<OSH_Mailbox> boxes;
};

TEST_F(KMEventRoutingTest, EventLogAndDisplaysFollowTheEntries)
{
    const std::int32_t log = EventReporting::kEventLogProcess;
    const std::int32_t display = EventReporting::kGuiProcess;
    struct Case {
        std::int32_t eventId;
        std::vector<std::int32_t> receivers;
    };
    // The attributes behind these rows are checked in KMMapsTest.cpp: 20658 has log filter 1 and
    // group id 1035 and reaches just the display, while 20659, with the same text, has filter 0
    // and group id 0 and reaches just the log.
    const Case cases[] = {
        // Log filter 1 keeps a warning out of the event log.
        {20658, {display}},
        {20659, {log}},
        // An error always reaches the event log.
        {20005, {log, display}},
        {20022, {log}},
        {20021, {log}},
        // The unnamed entries are routed as their attributes say.
        {20595, {log, display}},
        {20602, {display}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        std::vector<std::int32_t> expected = c.receivers;
        // The rows name the log first, whatever the numeric ids are, while receiversOf returns
        // ascending ids, so both sides need the same order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(receiversOf(c.eventId), expected);
    }
}

} // namespace
