// The CAN log step of the base processes, in a folder of its own (the
// NV-RAM file with its reserved device lies there): with the CAN log's
// "Enabled" the CAN log process over both nets is made, by default nothing.
// The factory, the process and the NV-RAM live to the end of the process,
// so each setting runs in a process of its own.
#include <filesystem>

#include <gtest/gtest.h>

#include "Base/canlog/CANLogProcess.h"
#include "Base/canlog/CanLogFactory.h"
#include "Base/process/BaseProcessMap.h"
#include "Base/startup/BaseAppInit.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/process/MailServer.h"
#include "process/OwnProcess.h"

namespace {

class CanLogStepInit : public BaseAppInit {
public:
    CanLogStepInit() : BaseAppInit(0, nullptr) {}
    using BaseAppInit::createCanLog;
    using BaseInit::startLogServices;
};

struct CanLogStepProgram {
    CanLogStepProgram()
    {
        std::filesystem::current_path(folder.path());
        OSH_setQuiet(true);
        OSH_init("CanLogStepTest", true);
        init = new CanLogStepInit();
        init->startLogServices();
    }

    TempFolder folder;
    BaseProcessMap processes;
    // The log services and the process keep using the start-up's module
    // information to the end of the process.
    CanLogStepInit* init = nullptr;
};

TEST(StartupCanLogStepTest, TheEnabledCanLogHasItsProcess)
{
    basetest::expectChecksPassInOwnProcess([&] {
        static CanLogStepProgram program;
        ASSERT_NE(0, NvRam::getReservedSize());
        StartupSettings::instance()->canLog().setProperty("Enabled", true);
        program.init->createCanLog();

        zel::can::CANLogProcess* process = zel::can::CanLogFactory::instance()->getProcess();
        ASSERT_NE(process, nullptr);
        EXPECT_TRUE(MailServer::instance()->isRegistered(process->getProcessIdent()));
    });
}

TEST(StartupCanLogOffTest, ByDefaultThereIsNoCanLog)
{
    basetest::expectChecksPassInOwnProcess([&] {
        static CanLogStepProgram program;
        program.init->createCanLog();
        EXPECT_EQ(zel::can::CanLogFactory::instance()->getProcess(), nullptr);
    });
}

} // namespace
