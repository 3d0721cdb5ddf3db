#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "Base/dftteventreport/DFTTEventHandler.h"
#include "Base/dftteventreport/DFTTLogMails.h"
#include "Base/dftteventreport/modulemonitor/MonitorProcess.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/timer/ZelTimerMail.h"
#include "dftteventreport/DFTTTestSupport.h"
#include "eventreport/MailboxReader.h"
#include "process/OwnProcess.h"

using namespace zel::dftteventreport;
using namespace zel::dftteventreport::modulemonitor;

namespace {

// Central: the main modules 0 and 7 (no monitor), the power I/O module 220
// and 14 (no such module); parents boom 0 and display 10 (index 0), each
// with the PWM I/O module 230.
struct MonitorTestUnits : IMonitoredUnits {
    static std::int32_t fill(ZelList<std::int32_t>& units, std::initializer_list<std::int32_t> numbers)
    {
        units.clear();
        for (std::int32_t number : numbers) {
            units.addTail(number);
        }
        return static_cast<std::int32_t>(units.count());
    }
    std::int32_t getConfiguredUnits(ZelList<std::int32_t>& units) const override
    {
        return fill(units, {0, 7, 220, 14});
    }
    std::int32_t getParentUnits(ZelList<std::int32_t>& units) const override { return fill(units, {0, 10}); }
    std::int32_t getModulesUnder(std::int32_t index, ZelList<std::int32_t>& units) const override
    {
        return index == 0 ? fill(units, {230}) : fill(units, {});
    }
};

class MonitorTestResetMail : public Message {
public:
    MonitorTestResetMail() : Message(kMonitorResetMailId) {}
    void write(ZelMail&) const override {}
    void read(ZelMail&) override {}
};

// The performance counter of the unit watchdogs, in seconds: set by the
// test, read on the process's thread.
std::atomic<double> g_monitorTestSeconds{0};
double monitorTestCounter() { return g_monitorTestSeconds.load(); }

ZelTimerMail timerMail(std::uint32_t id)
{
    ZelTimerMail mail;
    mail.setTimerId(id);
    return mail;
}

// The counters of the not-alive entries, in entry order.
std::vector<std::int32_t> notAliveCounters(DFTTEventHandler& handler)
{
    std::vector<std::int32_t> counters;
    DFTTEventEntry entry;
    for (std::int32_t i = 0; handler.getEntry(entry, i); ++i) {
        if (entry.m_eventId == -99934) {
            counters.push_back(entry.m_counter);
        }
    }
    return counters;
}

// The process's own failed checks (the status objects report the status
// items this program's database lacks).
std::size_t unhandledMails(FailedChecks& checks)
{
    std::size_t count = 0;
    for (const std::string& text : checks.files()) {
        count += text == "MonitorProcess" ? 1 : 0;
    }
    return count;
}

} // namespace

// The process and what it uses live to the end of their process: the
// checks run in a process of their own.
TEST(MonitorProcessTest, TheMonitorsOfTheConfiguredModulesCheckOnTheTimerAndReArmOnAReset)
{
    basetest::expectChecksPassInOwnProcess([&] {
        proctest::ensureShell();
        static dftttest::NullEventLog* const log = new dftttest::NullEventLog();
        static DFTTEventHandler* const handler = new DFTTEventHandler(*log, *log, *log);
        static MonitorTestUnits units;
        static dftttest::SilentDataBase db;
        FailedChecks checks;
        proctest::localId(MonitorProcess::kProcessId);
        static UnitStatusCollection* const unitStatus = new UnitStatusCollection(&monitorTestCounter, 1.0);
        static MonitorProcess* const process =
            new MonitorProcess(*handler, units, &db, UnitStatusClient(*unitStatus), 3600000);
        EXPECT_STREQ("DFTTMonitorProcess", process->getName().c_str());
        EXPECT_EQ(3U, process->getMonitorCount()); // 220, and 230 under each parent
        EXPECT_EQ(1U, checks.files().size());      // unit 14
        checks.clear();
        process->resume();
        static ertest::Reader* const sender = new ertest::Reader(-174);
        handler->enableLogging();

        // None of the units has sent a heartbeat for 6 s: each monitor reports
        // it once.
        g_monitorTestSeconds = 6;
        sender->send(process->getProcessIdent(), timerMail(1));
        ASSERT_TRUE(proctest::waitFor([&] { return notAliveCounters(*handler).size() == 3; }));
        sender->send(process->getProcessIdent(), timerMail(1));
        // Another timer id checks nothing and is no failed check; an unknown
        // mail is one.
        sender->send(process->getProcessIdent(), timerMail(2));
        sender->send(process->getProcessIdent(), ertest::UnknownMail());
        ASSERT_TRUE(proctest::waitFor([&] { return unhandledMails(checks) == 1; }));
        EXPECT_EQ((std::vector<std::int32_t>{1, 1, 1}), notAliveCounters(*handler));

        // After a reset the faults still there are reported again, but only
        // while logging is enabled.
        sender->send(process->getProcessIdent(), MonitorTestResetMail());
        handler->disableLogging();
        sender->send(process->getProcessIdent(), timerMail(1));
        sender->send(process->getProcessIdent(), ertest::UnknownMail());
        ASSERT_TRUE(proctest::waitFor([&] { return unhandledMails(checks) == 2; }));
        EXPECT_EQ((std::vector<std::int32_t>{1, 1, 1}), notAliveCounters(*handler));
        handler->enableLogging();
        sender->send(process->getProcessIdent(), timerMail(1));
        // The process takes its mails in order: once the unknown mail behind the
        // timer mail is reported, the check is over and the process waits in its
        // mailbox. Until then its monitors still read their status and report
        // through the recorder of this test, which must outlive those reports.
        sender->send(process->getProcessIdent(), ertest::UnknownMail());
        ASSERT_TRUE(proctest::waitFor([&] { return unhandledMails(checks) == 3; }));
        EXPECT_EQ((std::vector<std::int32_t>{2, 2, 2}), notAliveCounters(*handler));
    });
}
