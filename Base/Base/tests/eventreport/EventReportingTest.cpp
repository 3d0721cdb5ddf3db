// Event reporting over a real mail server and mailboxes: the start-up
// queue, the routing by the base event catalog and the system
// configuration, the listeners and the report functions.
#include "Base/eventreport/EventReporting.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "Base/config/SystemConfiguration.h"
#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventmap/EventMap.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "process/TestModuleInfo.h"

using zel::eventreport::EventReporting;

namespace {

// The catalog sends this event to the displays and the event log, and the next one to the event
// log without a display.
constexpr std::int32_t EV_ASSERT = -99964;
constexpr std::int32_t EV_ASSERT_LOG_ONLY = -99963;
constexpr std::int32_t kListener = 50;
constexpr std::int32_t kOther = 51;

// A system configuration whose entries a test sets directly.
class TestSystemConfiguration : public SystemConfiguration {
public:
    // Takes effect at the next report, without handing the configuration to the reporting again;
    // the routing test changes CCI_1 between its cases in this way.
    void set(int index, std::int32_t value) { item(index).value = value; }
};

// One report as it was received: the addressed process and module, and the content with its raw
// type. Equality and the stream output let whole lists be compared and printed on a mismatch.
struct Delivery {
    std::int32_t processId;
    std::int32_t moduleIndex;
    std::int32_t eventId;
    bool state;
    std::int32_t type;
    bool operator==(const Delivery& o) const
    {
        return std::tie(processId, moduleIndex, eventId, state, type) ==
               std::tie(o.processId, o.moduleIndex, o.eventId, o.state, o.type);
    }
};

std::ostream& operator<<(std::ostream& out, const Delivery& d)
{
    return out << "{" << d.processId << "@" << d.moduleIndex << " " << d.eventId << " " << d.state << " " << d.type
               << "}";
}

class EventReportingTest : public ::testing::Test {
protected:
    // The process map knows -3 as well, but no mailbox is registered for it. The order of the
    // second list fixes the order of the expected deliveries: -4, -13, -283, -47, 50, 51, and last
    // the remote box, which collects the mails for other modules.
    EventReportingTest()
    {
        for (std::int32_t id : {-3, -4, -13, -283, -47, kListener, kOther}) {
            map.add(ProcessMapEntry(id, 1, "P"));
        }
        for (std::int32_t id : {-4, -13, -283, -47, kListener, kOther}) {
            OSH_Mailbox box = makeBox();
            server.registerProcess(ProcessIdent(id, 0, 0), box);
            boxes.push_back(box);
        }
        remote = makeBox();
        server.setRemoteMailbox(remote);
        boxes.push_back(remote);
        zel::eventreport::buildBaseEventCatalog(events);
        reporting.setSystemConfiguration(&system);
    }
    ~EventReportingTest() override
    {
        // The startup settings are a single shared instance that outlives the fixture; left
        // enabled, the DFTT log would add a mail to -283 in later tests.
        StartupSettings::instance()->dfttLog().setProperty("Enabled", false);
        for (OSH_Mailbox& box : boxes) {
            OSH_deleteMailbox(&box);
        }
    }

    static OSH_Mailbox makeBox()
    {
        OSH_Mailbox box = nullptr;
        // 64 mails leave room for the 40 that the thread test puts into the event log's box.
        OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{64},
                          MailboxName{"EventReportingTest"});
        return box;
    }

    // Every mail delivered so far, box by box in the order of registration.
    std::vector<Delivery> take()
    {
        std::vector<Delivery> out;
        for (OSH_Mailbox box : boxes) {
            ZelMail mail;
            while (OSH_tryReceiveMail(box, mail.data())) {
                EXPECT_EQ(ReportMail::kMessageId, mail.getMsgId());
                ReportMail report;
                report.fromMail(mail);
                std::int32_t type = 0;
                // Read raw, because numbers such as 7 or 307, used here to tell reports apart,
                // would come back as -2 from getReportType().
                report.getReportTypeRaw(type);
                out.push_back({mail.getReceiver().getProcessId(), mail.getReceiver().getModuleIndex(),
                               report.getEventId(), report.getState(), type});
            }
        }
        return out;
    }

    // The raw setter lets a test pass any number as the type; -1 stands for none.
    void report(std::int32_t eventId, const ProcessIdent& source, bool state = true, std::int32_t type = -1)
    {
        ReportMail mail;
        mail.setEvent(eventId, state);
        mail.setReportTypeRaw(type);
        reporting.sendReport(mail, source);
    }

    // The members are built from top to bottom: the map before the server that takes it, and the
    // server and the events before the reporting.
    TestModuleInfo module{1, 0};
    ProcessMap map;
    MailServer server{map};
    zel::eventreport::EventMap events{100};
    TestSystemConfiguration system;
    EventReporting reporting{server, events};
    std::vector<OSH_Mailbox> boxes;
    OSH_Mailbox remote = nullptr;
};

} // namespace

TEST_F(EventReportingTest, ReportsBeforeTheStartArriveAfterItInOrderFromTheReportingIdent)
{
    system.set(SystemConfiguration::DISP_1, 1);
    report(EV_ASSERT_LOG_ONLY, ProcessIdent(kOther, 0, 1), true, 2);
    report(EV_ASSERT_LOG_ONLY, ProcessIdent(kOther, 0, 1), false, 7);
    report(EV_ASSERT, ProcessIdent(kOther, 0, 1));
    // Before the start nothing is delivered, not even to the event log; the reports wait in a
    // queue.
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(reporting.isStarted());

    reporting.startEventReporting(ProcessIdent(ProcessIdent::kNoProcess));
    EXPECT_TRUE(reporting.isStarted());
    // The queued EV_ASSERT has lost its source: it goes to the display, not
    // back to process 51 on module 1.
    std::vector<Delivery> expected = {{-4, 0, EV_ASSERT, true, -1},
                                      {-13, 0, EV_ASSERT_LOG_ONLY, true, 2},
                                      {-13, 0, EV_ASSERT_LOG_ONLY, false, 7},
                                      {-13, 0, EV_ASSERT, true, -1}};
    EXPECT_EQ(expected, take());

    reporting.startEventReporting(ProcessIdent(kListener, 0, 0));
    report(EV_ASSERT, EventReporting::reportingIdent());
    // One EV_ASSERT with one display makes two mails, to -4 and -13. The second start thus neither
    // sends the queued reports again nor brings a copy for process 50.
    EXPECT_EQ(2u, take().size());
}

TEST_F(EventReportingTest, RoutingFollowsTheDescriptionTheDisplaysAndTheCci)
{
    // Each case sets both the CCI value and the DFTT switch, so none depends on what the case
    // before left behind.
    struct Case {
        const char* name;
        std::int32_t cci;
        bool dftt;
        std::int32_t eventId;
        ProcessIdent source;
        std::vector<Delivery> expected;
    };
    const ProcessIdent self = EventReporting::reportingIdent();
    // Display 1 is reached as -4 on module 0 and display 2 as -4 on module 1, whose mail comes
    // last as it lands in the remote box. A source on module 1 gets the report itself in place of
    // the displays and of the CCI, although the CCI is active in that case.
    const Case cases[] = {
        {"shown, own ident", 0, false, EV_ASSERT, self,
         {{-4, 0, EV_ASSERT, true, -1}, {-13, 0, EV_ASSERT, true, -1}, {-4, 1, EV_ASSERT, true, -1}}},
        {"log only", 0, false, EV_ASSERT_LOG_ONLY, self, {{-13, 0, EV_ASSERT_LOG_ONLY, true, -1}}},
        {"CCI active", 1, false, EV_ASSERT, self,
         {{-4, 0, EV_ASSERT, true, -1},
          {-13, 0, EV_ASSERT, true, -1},
          {-47, 0, EV_ASSERT, true, -1},
          {-4, 1, EV_ASSERT, true, -1}}},
        {"CCI disabled", -1, false, EV_ASSERT, self,
         {{-4, 0, EV_ASSERT, true, -1}, {-13, 0, EV_ASSERT, true, -1}, {-4, 1, EV_ASSERT, true, -1}}},
        {"another process on module 1", 1, false, EV_ASSERT, ProcessIdent(kOther, 0, 1),
         {{-13, 0, EV_ASSERT, true, -1}, {kOther, 1, EV_ASSERT, true, -1}}},
        {"a process on module 3 goes to the displays", 0, false, EV_ASSERT, ProcessIdent(kOther, 0, 3),
         {{-4, 0, EV_ASSERT, true, -1}, {-13, 0, EV_ASSERT, true, -1}, {-4, 1, EV_ASSERT, true, -1}}},
        {"DFTT log enabled", 0, true, EV_ASSERT_LOG_ONLY, self,
         {{-13, 0, EV_ASSERT_LOG_ONLY, true, -1}, {-283, 0, EV_ASSERT_LOG_ONLY, true, -1}}},
    };
    system.set(SystemConfiguration::DISP_1, 1);
    system.set(SystemConfiguration::DISP_2, 1);
    // A value of -1 keeps a display out just as it does the CCI: no case expects a mail to module
    // 2.
    system.set(SystemConfiguration::DISP_3, -1);
    reporting.startEventReporting(ProcessIdent(ProcessIdent::kNoProcess));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system.set(SystemConfiguration::CCI_1, c.cci);
        StartupSettings::instance()->dfttLog().setProperty("Enabled", c.dftt);
        report(c.eventId, c.source);
        EXPECT_EQ(c.expected, take());
    }
}

TEST_F(EventReportingTest, AnUnknownEventReachesTheEventLogAndTheListenersOnly)
{
    FailedChecks asserts;
    reporting.registerReportListener(ProcessIdent(kListener, 0, 0));
    // Process 51 is handed to the start but gets no copy of the event; the registered listener 50
    // does.
    reporting.startEventReporting(ProcessIdent(kOther, 0, 0));
    report(-12345, EventReporting::reportingIdent());
    std::vector<Delivery> expected = {{-13, 0, -12345, true, -1}, {kListener, 0, -12345, true, -1}};
    EXPECT_EQ(expected, take());
    // The missing description is noted as a failed check, yet the report is still delivered.
    EXPECT_FALSE(asserts.files().empty());
}

TEST_F(EventReportingTest, ListenersGetOneCopyEachAndADuplicateIsAFailedCheck)
{
    FailedChecks asserts;
    reporting.registerReportListener(ProcessIdent(kListener, 0, 0));
    reporting.registerReportListener(ProcessIdent(kListener, 0, 0));
    // The second registration fails one check and is not entered, so process 50 later gets one
    // mail, not two.
    EXPECT_EQ(std::vector<std::string>{"IReport"}, asserts.files());
    // Neither the reporting ident nor a process on module 4 becomes a receiver: the expected list
    // below has no mail for them.
    reporting.registerReportListener(EventReporting::reportingIdent());
    reporting.registerReportListener(ProcessIdent(kOther, 0, 4));
    reporting.startEventReporting(ProcessIdent(ProcessIdent::kNoProcess));

    report(EV_ASSERT_LOG_ONLY, EventReporting::reportingIdent());
    std::vector<Delivery> expected = {{-13, 0, EV_ASSERT_LOG_ONLY, true, -1},
                                      {kListener, 0, EV_ASSERT_LOG_ONLY, true, -1}};
    EXPECT_EQ(expected, take());
}

TEST_F(EventReportingTest, ReportsFromSeveralThreadsBeforeTheStartAreAllKept)
{
    std::vector<std::thread> threads;
    for (std::int32_t t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            for (std::int32_t i = 0; i < 10; ++i) {
                // The type carries the thread and the running number: 307 is report 7 of thread 3.
                report(EV_ASSERT_LOG_ONLY, EventReporting::reportingIdent(), true, t * 100 + i);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Started after the threads are joined, so all 40 reports go through the queue. A log-only
    // event makes one mail each.
    reporting.startEventReporting(ProcessIdent(ProcessIdent::kNoProcess));
    std::vector<Delivery> got = take();
    ASSERT_EQ(40u, got.size());
    std::map<std::int32_t, std::int32_t> next;
    for (const Delivery& d : got) {
        std::int32_t thread = d.type / 100;
        // The threads may mix in any order, but the reports of one thread must keep theirs. A new
        // map entry starts at 0, which matches the first number of each thread.
        EXPECT_EQ(next[thread]++, d.type % 100);
    }
}

// reportBoomEvent keeps only a boom as the type, reportEventWithType any
// value: the two setters of the report mail they use.
TEST(ReportMailTypes, BoomTypesAreRangeCheckedRawTypesAreNot)
{
    ReportMail boom;
    boom.setReportType(7);
    std::int32_t type = 0;
    boom.getReportTypeRaw(type);
    // A 7 is no boom and is stored as -1, while 3 is kept.
    EXPECT_EQ(-1, type);
    boom.setReportType(3);
    boom.getReportType(type);
    EXPECT_EQ(3, type);
    ReportMail raw;
    raw.setReportTypeRaw(7);
    raw.getReportTypeRaw(type);
    EXPECT_EQ(7, type);
    raw.getReportType(type);
    // The raw value stays in the mail; only the checked getter turns it into -2.
    EXPECT_EQ(-2, type);
}
