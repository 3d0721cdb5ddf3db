// A program of the data library without the CAN functions, once its main
// installed the data library's hooks: thread bodies get the
// DefaultExceptionHandler, and ZelProcess's CAN conveniences, which the CAN
// functions lend, say that they are missing.
#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/database/DataHooks.h"
#include "ZelGeneral/database/DefaultExceptionHandler.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "process/ProcessTestSupport.h"

namespace {

class NeverStarted : public ZelProcess {
public:
    NeverStarted()
        : ZelProcess(proctest::localId(730), ProcessSetup{TaskPriority{20}, StackSize{16384}, MailboxSize{2}},
                     "NeverStarted", nullptr, true)
    {
    }
    void run() override {}
};

} // namespace

TEST(DataProgramHooksTest, TheDefaultHandlerIsInstalledAndTheCanConveniencesReportTheirMissingFunctions)
{
    using zel::exception::DefaultExceptionHandler;
    EXPECT_EQ(&DefaultExceptionHandler::instance(), zel::exception::defaultExceptionHandler());
    installDataHooks();
    EXPECT_EQ(&DefaultExceptionHandler::instance(), zel::exception::defaultExceptionHandler());

    proctest::ensureShell();
    FailedChecks checks;
    NeverStarted& process = *new NeverStarted();
    process.registerCanReceiver(CanMailHeader(0, 7, false, 5));
    process.sendCanMail(CanMail());
    EXPECT_EQ(2u, checks.count("ZelProcess(No CAN functions installed)@"));
}
