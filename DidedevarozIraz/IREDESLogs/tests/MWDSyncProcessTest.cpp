// The measure-while-drilling collection as a real sync process of group 0:
// its settings and the drilling values are database items that reach it
// through its subscriptions, each sync cycle ticks its machine, and a
// sample by length leaves as an MWDMail to both receivers of a rig with a
// CCI unit.
#include <gtest/gtest.h>

#include <vector>

#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/QuietShell.h"
#include "DrillTest/RecordingEventReport.h"
#include "DrillTest/SyncGroupMaster.h"
#include "IREDESLogs/MWDDataCollectionProcess.h"
#include "IREDESLogs/MWDMails.h"
#include "MWDTestMails.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ToolsTest/TraceRecorder.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "ZelGeneralTest/OwnProgram.h"

TEST(MWDSyncProcessTest, ASampleByLengthReachesBothReceiversFromTheRunningProcess)
{
    if (!inOwnProgram()) {
        return;
    }
    rb::test::startQuietShell("IREDESLogsTest");
    DataBaseAccess& db = rb::test::DrillTestDatabase::access();
    // Other settings before the start; the ones of the test are changed
    // while the process runs.
    db.setLong(DataBaseIdent::own(DBI_MWD_SAMPLE_CHOISE), 1);
    db.setFloat(DataBaseIdent::own(DBI_MWD_SAMPLE_LENGTH), 1000.0F);
    db.setBool(DataBaseIdent::own(DBI_MWD_PENDINGLOGFLAG), false);
    db.setBool(DataBaseIdent::own(DBI_DRILLING_ACTIVE), false);
    db.setBool(DataBaseIdent::own(DBI_RB_MWD_ACTIVE), false);
    db.setFloat(DataBaseIdent::own(DBI_HOLE_LENGTH_M), 0.9F);

    const std::int32_t moduleType = ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
    ProcessMap::instance()->add(ProcessMapEntry(rb::MWDDataCollectionProcess::kProcessId, moduleType, "MWD"));
    // Processes and receivers live to the end of the program (held here).
    static auto* first = new rigc::test::RecordingMailSink(rb::MWDDataCollectionProcess::kFirstReceiver);
    static auto* second = new rigc::test::RecordingMailSink(rb::MWDDataCollectionProcess::kSecondReceiver);
    static auto* events = new rb::test::RecordingEventReport;
    static auto* master = new rb::test::SyncGroupMaster(0);
    static auto* process = new rb::MWDDataCollectionProcess(
        events, new toolstest::TraceRecorder, rb::MWDDataCollectionProcess::kProcessId,
        rb::MWDDataCollectionProcess::kControllingProcessId, rb::MWDDataCollectionProcess::kFirstReceiver,
        rb::MWDDataCollectionProcess::kSecondReceiver, true, true, &ManualTickCount::ticks);
    process->resume();
    ASSERT_TRUE(master->awaitRegistration());
    master->start();
    ASSERT_TRUE(master->cycle());

    db.setLong(DataBaseIdent::own(DBI_MWD_SAMPLE_CHOISE), 0);
    db.setFloat(DataBaseIdent::own(DBI_MWD_SAMPLE_LENGTH), 500.0F);
    db.setBool(DataBaseIdent::own(DBI_RB_MWD_ACTIVE), true);
    ASSERT_TRUE(master->cycle());
    // The subscriptions hand over the values at the start; the switch-on
    // is the last report.
    ASSERT_FALSE(events->reports().empty());
    EXPECT_EQ(rb::test::RecordingEventReport::stateReport(EV_MWD_ACTIVE, true), events->reports().back());

    // Drilling: the hole moves from 1.0 m on, sub-samples every 50 mm.
    db.setBool(DataBaseIdent::own(DBI_DRILLING_ACTIVE), true);
    ASSERT_TRUE(master->cycle());
    db.setFloat(DataBaseIdent::own(DBI_HOLE_LENGTH_M), 1.0F);
    ASSERT_TRUE(master->cycle());
    for (int step = 1; step <= 10; ++step) {
        db.setFloat(DataBaseIdent::own(DBI_DRI_SIGNED_NET_FORCE_IN_KN), -20.0F);
        db.setFloat(DataBaseIdent::own(DBI_HOLE_LENGTH_M), static_cast<float>(1.0 + 0.05 * step));
        ASSERT_TRUE(master->cycle());
        EXPECT_TRUE(first->take().empty()) << step;
    }
    ASSERT_TRUE(master->cycle());

    const std::vector<rb::MWDMail> samples = mwdtest::takeSamples(*first);
    ASSERT_EQ(1u, samples.size());
    EXPECT_FALSE(samples[0].lastSample);
    EXPECT_NEAR(1500.0, samples[0].holeLengthMm, 0.01);
    EXPECT_DOUBLE_EQ(20.0, samples[0].values[0]) << "the mean of the absolute net forces";
    EXPECT_EQ(1u, mwdtest::takeSamples(*second).size());
}
