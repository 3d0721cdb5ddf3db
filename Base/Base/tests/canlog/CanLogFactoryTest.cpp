#include "Base/canlog/CanLogFactory.h"

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "Hw/os_shell_tasks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "Base/canlog/CANLogProcess.h"
#include "eventreport/MailboxReader.h"
#include "process/OwnProcess.h"
#include "support/RecordingEventService.h"

namespace {

using zel::can::CanLogFactory;

// The OS shell, once set up, stays so to the end of the program, and any
// earlier test of the program may have set it up: the checks run in a
// process of their own.
TEST(CanLogFactoryTest, BeforeTheOsShellIsSetUpNothingIsMade)
{
    basetest::expectChecksPassInOwnProcess([&] {
        ASSERT_FALSE(OSH_isInitialised());
        FailedChecks checks;
        RecordingEventService service;
        EXPECT_FALSE(CanLogFactory::instance()->create(service, *MailServer::instance()));
        EXPECT_EQ(CanLogFactory::instance()->getProcess(), nullptr);
        EXPECT_TRUE(service.handlers.empty());
        const std::vector<std::string> texts = checks.files();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find("Can't create CAN log Process"), std::string::npos) << texts[0];
    });
}

// The test's OS shell has no data disk: the loggers report that they cannot
// make their folders and start without the first dump. The process takes
// its id from the program's process map, which an earlier test may have
// filled: the checks run in a process of their own.
TEST(CanLogFactoryCreateTest, TheProcessOverTwoLoggersAndTheActorAreMade)
{
    basetest::expectChecksPassInOwnProcess([&] {
        proctest::ensureShell();
        ProcessMap::instance()->add(ProcessMapEntry(-61, proctest::getModuleInfoType(), "CANLogProcess",
                                                    zel::can::CANLogProcess::kLogicalNumber));
        RecordingEventService service;
        ASSERT_TRUE(CanLogFactory::instance()->create(service, *MailServer::instance()));
        ASSERT_NE(CanLogFactory::instance()->getProcess(), nullptr);
        EXPECT_EQ(CanLogFactory::instance()->getProcess()->getProcessIdent().getProcessId(), -61);
        EXPECT_EQ(service.handlers.size(), 1u);
        EXPECT_EQ(service.subscriptions.size(), 1u);
    });
}

} // namespace
