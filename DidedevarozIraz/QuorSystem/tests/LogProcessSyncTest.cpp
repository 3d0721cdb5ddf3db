// The log process as a real sync process of group 0 over the rig's
// persistent data: item changes and a log order reach it as mails, its
// post-run step counts, and the totals it saved are found again by a new
// load of the persistent data, as after a restart.
#include <gtest/gtest.h>

#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/FakeConfiguration.h"
#include "DrillTest/QuietShell.h"
#include "DrillTest/SyncGroupMaster.h"
#include "QuorSystem/LogOrderMail.h"
#include "QuorSystem/LogProcess.h"
#include "QuorSystem/RBPersistentData.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/PersistentData.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "ZelGeneralTest/OwnProgram.h"

namespace {

std::int32_t syncLogValue(std::int32_t id)
{
    bool ok = false;
    return rb::test::DrillTestDatabase::access().getLong(DataBaseIdent::own(id), ok);
}

} // namespace

TEST(LogProcessSyncTest, CountsInItsPostRunStepAndItsTotalsSurviveARestart)
{
    if (!inOwnProgram()) {
        return;
    }
    rb::test::startQuietShell("QuorSystemTest");
    DataBaseAccess& db = rb::test::DrillTestDatabase::access();
    // The persistent-data region of the program, on heap memory; lives to
    // the end of the program like the processes.
    auto* memory = new zel::memory::Ram;
    PersistentData::allocateItems(*memory);
    PersistentData::init(ZelString("V1"));
    PersistentData::load(ZelString("RB"));
    rb::RBPersistentData* totals = rb::RBPersistentData::instance();
    totals->set(rb::OperatingTime::ThrustPump, 3600);
    totals->save();

    const std::int32_t moduleType = ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
    ProcessMap::instance()->add(ProcessMapEntry(rb::LogProcess::kProcessId, moduleType, "Log"));
    auto* config = new rb::test::FakeConfiguration;
    config->set("getThrustMotorLayout", 0);
    config->set("hasLubeMotor", 1);
    config->set("hasLubePump", 1);
    auto* master = new rb::test::SyncGroupMaster(0);
    auto* process = new rb::LogProcess(config, totals, nullptr, true, &ManualTickCount::ticks);
    process->resume();
    ASSERT_TRUE(master->awaitRegistration());
    master->start();
    ASSERT_TRUE(master->cycle());
    EXPECT_EQ(10000, syncLogValue(DBI_OUT_R_THRUST_PUMP_TIME)) << "the saved total, loaded when the counters were made";

    db.setBool(DataBaseIdent::own(DBI_ROTATION_MOTOR_RUNNING), true);
    rb::LogOrderMail order;
    order.set(rb::LogOrderMail::kRotationTime, 7200);
    ZelMail mail;
    order.toMail(mail);
    MailServer::instance()->send(process->getProcessIdent(), mail);
    ASSERT_TRUE(master->cycle());
    EXPECT_EQ(20000, syncLogValue(DBI_OUT_R_ROTATION_TIME));

    ManualTickCount::pass(61000);
    ASSERT_TRUE(master->cycle());
    EXPECT_EQ(20101, syncLogValue(DBI_OUT_R_ROTATION_TIME));
    EXPECT_EQ(0, syncLogValue(DBI_PERF_IO_READ_MISSED_EVENTS)) << "no missed-event source";

    rb::RBPersistentData restarted;
    EXPECT_EQ(7261, restarted.get(rb::OperatingTime::Rotation));
    EXPECT_EQ(3600, restarted.get(rb::OperatingTime::ThrustPump));
}
