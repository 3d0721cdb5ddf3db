#include <gtest/gtest.h>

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

} // namespace

TEST(DFTTEventLogProcessFactoryTest, TheReportIsBuiltOnceAndServesItsReaders)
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
    EXPECT_EQ(nullptr, factory->getHandler());
    factory->createDFTTEventLogProcess(units);
    ASSERT_NE(nullptr, factory->getHandler());
    ASSERT_NE(nullptr, factory->getProcess());
    ASSERT_NE(nullptr, factory->getMonitorProcess());
    EXPECT_EQ(1U, factory->getMonitorProcess()->getMonitorCount());
    EXPECT_STREQ("DFTTMonitorProcess", factory->getMonitorProcess()->getName().c_str());

    // A second build is refused and changes nothing.
    DFTTEventHandler* handler = factory->getHandler();
    factory->createDFTTEventLogProcess(units);
    EXPECT_EQ(handler, factory->getHandler());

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
    ASSERT_EQ(1U, entries.size());
    EXPECT_EQ(12, entries[0].m_eventId);
    EXPECT_EQ(DFTTEventEntry::kModuleLog, entries[0].m_logKind);
}
