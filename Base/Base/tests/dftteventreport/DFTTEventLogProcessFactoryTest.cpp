#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Base/dftteventreport/DFTTEventLogProcessFactory.h"
#include "Base/dftteventreport/DFTTLogMails.h"
#include "Base/Mail/ReportMail.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "eventreport/MailboxReader.h"

using namespace zel::dftteventreport;

namespace {

struct FactoryTestUnits : modulemonitor::IMonitoredUnits {
    static std::int32_t none(ZelList<std::int32_t>& units)
    {
        units.clear();
        return 0;
    }
    std::int32_t getConfiguredUnits(ZelList<std::int32_t>& units) const override
    {
        units.clear();
        units.addTail(220);
        return 1;
    }
    std::int32_t getParentUnits(ZelList<std::int32_t>& units) const override { return none(units); }
    std::int32_t getModulesUnder(std::int32_t, ZelList<std::int32_t>& units) const override { return none(units); }
};

// In a program of its own: the factory's report, process and monitor
// process are the program's for the rest of its life, and the process
// takes the id of every other DFTT event log process. Answers the number
// of the first check that failed.
int factoryBuildsTheReportOnce()
{
    proctest::ensureShell();
    for (std::int32_t id : {DFTTEventLogProcess::kProcessId, modulemonitor::MonitorProcess::kProcessId,
                            DFTTEventLogProcessFactory::kLoggerContextId}) {
        proctest::localId(id);
    }
    // The log service's own processes, as the start-up sets them.
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(proctest::localId(-177)),
                                                            ProcessIdent(proctest::localId(-178)));
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(proctest::localId(-176)));
    static FactoryTestUnits units;
    DFTTEventLogProcessFactory* factory = DFTTEventLogProcessFactory::instance();
    if (factory->getHandler() != nullptr) {
        return 1;
    }
    factory->createDFTTEventLogProcess(units);
    if (factory->getHandler() == nullptr || factory->getProcess() == nullptr ||
        factory->getMonitorProcess() == nullptr) {
        return 2;
    }
    if (factory->getMonitorProcess()->getMonitorCount() != 1 ||
        std::string(factory->getMonitorProcess()->getName().c_str()) != "DFTTMonitorProcess") {
        return 3;
    }

    // A second build is refused and changes nothing.
    DFTTEventHandler* handler = factory->getHandler();
    factory->createDFTTEventLogProcess(units);
    if (factory->getHandler() != handler) {
        return 4;
    }

    // The process stores the reports its handler knows and lists them.
    factory->getProcess()->resume();
    handler->addReportEventId(12);
    handler->enableLogging();
    static ertest::Reader* const reader = new ertest::Reader(-175);
    ReportMail report;
    report.setEvent(12, true);
    reader->send(factory->getProcess()->getProcessIdent(), report);
    reader->send(factory->getProcess()->getProcessIdent(), DFTTLogRequestMail(0, 0, 0));
    const std::vector<DFTTEventEntry> entries =
        reader->listing<DFTTLogEntryMail>(DFTTEndOfLogMail::kMessageId);
    if (entries.size() != 1) {
        return 5;
    }
    return entries[0].m_eventId == 12 && entries[0].m_logKind == DFTTEventEntry::kModuleLog ? 0 : 6;
}

} // namespace

TEST(DFTTEventLogProcessFactoryTest, TheReportIsBuiltOnceAndServesItsReaders)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(factoryBuildsTheReportOnce()), ::testing::ExitedWithCode(0), "");
}
