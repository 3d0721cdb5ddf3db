// The step after the database start, in a folder of its own (the NV-RAM
// file lies there): the function-block-diagram service exists afterwards,
// as the own module's process -119.
#include <filesystem>

#include <gtest/gtest.h>

#include "Base/process/BaseProcessMap.h"
#include "Base/startup/BaseAppInit.h"
#include "Hw/os_shell_tasks.h"
#include "IoFbd/service/GlobalFunctionBlockDiagramService.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/process/MailServer.h"
#include "process/OwnProcess.h"

namespace {

class DbStartedStepInit : public BaseAppInit {
public:
    DbStartedStepInit() : BaseAppInit(0, nullptr) {}
    using BaseInit::startLogServices;
};

TEST(StartupDbStartedStepTest, TheFunctionBlockDiagramServiceRunsAsItsProcess)
{
    basetest::expectChecksPassInOwnProcess([&] {
        TempFolder folder;
        std::filesystem::current_path(folder.path());
        OSH_setQuiet(true);
        OSH_init("DbStartedStepTest", true);
        static BaseProcessMap processes;
        // The services keep using the start-up's module information to the end
        // of the process.
        static DbStartedStepInit* init = new DbStartedStepInit();
        init->startLogServices();
        init->onDbStarted();

        zel::iofbd::GlobalFunctionBlockDiagramService* service = zel::iofbd::GlobalFunctionBlockDiagramService::instance();
        ASSERT_NE(nullptr, service);
        EXPECT_TRUE(MailServer::instance()->isRegistered(ProcessIdent(-119)));
        EXPECT_THROW(zel::iofbd::GlobalFunctionBlockDiagramService::setProcessIdent(ProcessIdent(-119)),
                     zel::assert::AssertNullFailure)
            << "the identity is set once";
    });
}

} // namespace
