/*
 * Runs the assert log and auto log services as real processes, each test in a program of its own
 * because process ids, the registry client and the log singletons are process-wide. The build step
 * creates the service before the OS shell starts; the body then talks to it from a peer process
 * and returns 0, or a number telling which check failed. Log text is fetched by sending save
 * orders until the wanted entry shows up in the RAM file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "Base/assertlog/AssertLogFileService.h"
#include "Base/assertlog/AssertLogProcessFactory.h"
#include "Base/autolog/AutoLogFileService.h"
#include "Base/autolog/AutoLogServiceFactory.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/mail/StorageMail.h"
#include "can/CanProcessSupport.h"
#include "logs/LogTestSupport.h"
#include "process/OwnProcess.h"

namespace {

// A program of its own with the log service, running the body once the
// OS shell has started; answers the body's check number (0 all passed).
int inLogServiceProgram(const std::string& folder, const std::function<void()>& build,
                        const std::function<int(cantest::IdleProcess&)>& body)
{
    // Held until the body has returned, because the program's global database belongs to this
    // fixture.
    const auto fixture = logtest::startLogServiceProgram(folder, "LogServices");
    cantest::IdleProcess& peer = cantest::IdleProcess::withId(-4720);
    build();
    OSH_start();
    return body(peer);
}

// The text the service saved on a save order into the RAM file, after
// waiting until it holds the wanted text; empty when it never did.
std::string savedText(cantest::IdleProcess& peer, std::int32_t service, const std::string& wanted)
{
    // An entry may reach the log after the first order is served, so the save is repeated up to 50
    // times. A missing or foreign reply ends the wait at once with an empty text.
    for (int attempt = 0; attempt < 50; ++attempt) {
        LoadSaveMail order;
        order.setTransfer(1, 0, ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString("svc.txt"), FORMAT_STANDARD, true), 0);
        peer.send(ProcessIdent(service), order);
        ZelMail mail;
        if (!peer.receiveTimeout(mail, 5000) || mail.getMsgId() != LoadSaveReplyMail::kMessageId) {
            return "";
        }
        const std::string text = logtest::ramFileText("SVC.TXT");
        if (text.find(wanted) != std::string::npos) {
            return text;
        }
        OSH_sleep(10);
    }
    return "";
}

} // namespace

TEST(AssertLogServiceTest, FailedChecksReachTheServiceFormAfterItsStartupItem)
{
    TempFolder folder;
    auto build = [] {
        proctest::localId(-34);
        // Reported before the service exists; the entry must still turn up in the saved file.
        DebugInfo::reportAssert("Before.cpp", 1);
        // The registry client has to be in place before the service is created, since creation
        // announces the service.
        logtest::installRegistry();
        zel::assertlog::AssertLogProcessFactory::instance()->createAssertLogService();
    };
    auto body = [](cantest::IdleProcess& peer) {
        if (!logtest::installedRegistry()
                 .announced<zel::service::ServiceAvailableEvent<zel::assertlog::AssertLogFileService>>()) {
            return 5;
        }
        // A second creation must be refused. Only this exception type is caught; another one would
        // leave the body.
        try {
            zel::assertlog::AssertLogProcessFactory::instance()->createAssertLogService();
            return 1;
        } catch (const zel::assert::AssertNotEqualFailure<bool>&) {
        }
        DebugInfo::reportAssert("After.cpp", 2);
        const std::string text = savedText(peer, -34, " After.cpp line 2\r\n");
        if (text.empty()) {
            return 2;
        }
        const std::string startup = "\r\n AssertLogProcessFactory.cpp(**** QUOR STARTED - Version: 0.0 ****) line 210\r\n";
        const std::size_t at = text.find(startup);
        // The startup item must end the file: its position plus its length equals the text size.
        // The other two entries therefore stand above it.
        if (at == std::string::npos || at + startup.size() != text.size()) {
            return 3;
        }
        // If Before.cpp is missing, find gives npos, which is not below the startup position, so
        // the result is 4.
        return text.find(" Before.cpp line 1\r\n") < at ? 0 : 4;
    };
    basetest::expectPassesInOwnProcess([&] { return inLogServiceProgram(folder.path(), build, body); });
}

TEST(AutoLogServiceTest, CopiesReachTheServiceForm)
{
    TempFolder folder;
    auto build = [] {
        proctest::localId(-30);
        logtest::installRegistry();
        zel::autolog::AutoLogServiceFactory::instance()->create(nullptr);
    };
    auto body = [](cantest::IdleProcess& peer) {
        if (!logtest::installedRegistry()
                 .announced<zel::service::ServiceAvailableEvent<zel::autolog::AutoLogFileService>>()) {
            return 5;
        }
        try {
            zel::autolog::AutoLogServiceFactory::instance()->create(nullptr);
            return 1;
        } catch (const zel::assert::AssertNotEqualFailure<bool>&) {
        }
        StorageMail copy;
        copy.setCarriedMessageId(-66);
        copy.setPart(0);
        peer.send(ProcessIdent(-30), copy);
        const std::string text = savedText(peer, -30, "MessageId = -66, Not implemented");
        if (text.empty()) {
            return 2;
        }
        // Here the start line comes before the copied mail, the reverse of the assert log's file.
        // A missing start line gives npos and so 3.
        return text.find("**** QUOR Started ****\r\n") < text.find("MessageId = -66") ? 0 : 3;
    };
    basetest::expectPassesInOwnProcess([&] { return inLogServiceProgram(folder.path(), build, body); });
}

// The announcement needs the program's registry client: without one the
// start-up gets the registry's refusal.
TEST(AutoLogServiceTest, WithoutARegistryClientTheAnnouncementFails)
{
    TempFolder folder;
    // Written by the build step and read by the body; both run in the same program, so the
    // captured reference carries the result across. It stays false, and the body returns 1, if
    // creation succeeds or fails with another text.
    bool refused = false;
    auto build = [&refused] {
        proctest::localId(-30);
        try {
            zel::autolog::AutoLogServiceFactory::instance()->create(nullptr);
        } catch (const zel::exception::IllegalStateException& failure) {
            refused = failure.getText() == "Registry client has not been set";
        }
    };
    auto body = [&refused](cantest::IdleProcess&) { return refused ? 0 : 1; };
    basetest::expectPassesInOwnProcess([&] { return inLogServiceProgram(folder.path(), build, body); });
}
