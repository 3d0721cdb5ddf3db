// The CAN log commands of the console: the log switches report their base
// events through the program's reporting, and dumpcanlog hands the dump
// event to the local dispatcher of the system event registry. Each runs in
// a process of its own (the program's reporting and the system registry
// are set up once per process).
#include <gtest/gtest.h>

#include <mutex>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "Base/Mail/ReportMail.h"
#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventmap/EventMap.h"
#include "Base/eventreport/EventReporting.h"
#include "ZelGeneral/can/CanLogDumpEvent.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "console/ConsoleTestSupport.h"
#include "process/OwnProcess.h"
#include "support/LocalOnlyEventRegistry.h"

namespace {

using consoletest::run;

constexpr std::int32_t kCanLogListener = 61;

// 1 when the condition fails, for the exit code of a scenario.
int canLogCheck(bool condition) { return condition ? 0 : 1; }

// The reports the listener received: (event id, state), each from the
// reporting ident (-3); 99 when a mail had another sender.
int canLogSwitchesReport()
{
    consoletest::program();
    ProcessMap::instance()->add(ProcessMapEntry(kCanLogListener, 0, "CanLogListener"));
    OSH_Mailbox box = nullptr;
    OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{16}, MailboxName{"CanLogListener"});
    MailServer::instance()->registerProcess(ProcessIdent(kCanLogListener, 0, 0), box);
    zel::eventreport::buildBaseEventCatalog();
    zel::eventreport::EventReporting* reporting = zel::eventreport::EventReporting::instance();
    reporting->startEventReporting(ProcessIdent(ProcessIdent::kNoProcess));
    reporting->registerReportListener(ProcessIdent(kCanLogListener, 0, 0));

    int failures = 0;
    // No net exists: the switches change nothing on a bus, print nothing
    // and still report.
    for (const char* line : {"cc+", "lcanlogoff", "cantofileon", "ccall", "lcadd 256", "cantofileoff"}) {
        bool found = false;
        failures += canLogCheck(run(line, &found).empty() && found);
    }
    std::vector<std::pair<std::int32_t, bool>> reports;
    ZelMail mail;
    while (OSH_tryReceiveMail(box, mail.data())) {
        if (mail.getMsgId() != ReportMail::kMessageId ||
            mail.getSender().getProcessId() != zel::eventreport::EventReporting::kReportingProcess) {
            return 99;
        }
        ReportMail report;
        report.fromMail(mail);
        reports.emplace_back(report.getEventId(), report.getState());
    }
    failures += canLogCheck(reports == std::vector<std::pair<std::int32_t, bool>>{{-99966, true}, {-99965, false}});
    return failures;
}

class CanLogDumpRecorder : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (dynamic_cast<const zel::can::CanLogDumpEvent*>(event.get()) != nullptr) {
            ++dumps;
        }
    }
    std::mutex mutex;
    int dumps = 0;
};

// Without a registry the command says why; with one, each line dispatches
// one dump event and prints nothing.
int canLogDumpDispatches()
{
    consoletest::program();
    int failures = 0;
    const std::vector<std::string> refused = run("dumpcanlog");
    failures += canLogCheck(refused.size() == 1 && refused[0].find("CAN log dump failed: ") == 0);
    CanLogDumpRecorder recorder;
    zel::events::SystemEventRegistry::initialize(boost::make_shared<LocalOnlyEventRegistryFactory>(&recorder));
    failures += canLogCheck(run("dumpcanlog").empty());
    failures += canLogCheck(run("DUMPCANLOG").empty());
    std::lock_guard<std::mutex> lock(recorder.mutex);
    failures += canLogCheck(recorder.dumps == 2);
    return failures;
}

} // namespace

TEST(ConsoleCanLogTest, LogSwitchesReportTheirBaseEventsFromTheReportingIdent)
{
    basetest::expectPassesInOwnProcess(canLogSwitchesReport);
}

TEST(ConsoleCanLogTest, DumpCanLogDispatchesTheDumpEventLocally)
{
    basetest::expectPassesInOwnProcess(canLogDumpDispatches);
}
