/*
 * Checks the developer log in its service form, in a program of its own where the start-up can be
 * run from the beginning. The service is created, its announcement is read from a recording
 * registry, the shell tasks are started, and a peer then keeps ordering a save of log 1 until the
 * last entry shows up in the RAM file. A distinct number stands for each way to fail, and 0 for
 * success.
 */
#include <gtest/gtest.h>

#include <string>

#include "Base/devlog/DeveloperLogFileService.h"
#include "Base/devlog/DeveloperLogProcessFactory.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "can/CanProcessSupport.h"
#include "logs/LogTestSupport.h"
#include "process/OwnProcess.h"

using zel::devlog::DeveloperLogProcessFactory;

namespace {

// In a program of its own: the service form built on the log service, its
// file service announced with the context's end point, its entries and a
// save order served on the context; answers the number of the first check
// that failed.
int developerLogServiceWorks(const std::string& folder)
{
    const auto fixture = logtest::startLogServiceProgram(folder, "DevLogService");
    proctest::localId(-32);
    cantest::IdleProcess& peer = cantest::IdleProcess::withId(-4719);

    // The registry has to be in place before the service is created, as it records what is
    // announced during the creation.
    logtest::RecordingServiceRegistry& registry = logtest::installRegistry();
    DeveloperLogProcessFactory::instance()->createDeveloperLogService(2, 100);
    const auto announced =
        registry.announced<zel::service::ServiceAvailableEvent<zel::devlog::DeveloperLogFileService>>();
    if (!announced || !announced->getMessageEndPoint() || announced->getEventDispatcher() == nullptr) {
        return 6;
    }
    // A second creation must be refused with this assertion. Coming back normally ends the run
    // with 1, and another exception type is not caught here.
    try {
        DeveloperLogProcessFactory::instance()->createDeveloperLogService(2, 100);
        return 1;
    } catch (const zel::assert::AssertNotEqualFailure<bool>&) {
    }
    OSH_start();
    for (int i = 0; i < 5; ++i) {
        writeDeveloperLogKind0(ZelString(("service entry " + std::to_string(i)).c_str()), 1);
    }
    // A save can be served before the entries are stored, so the order is repeated with a short
    // sleep between the tries. Entry 4 was written last and serves as the sign that storing is
    // done.
    for (int attempt = 0; attempt < 50; ++attempt) {
        LoadSaveMail order;
        order.setTransfer(1, 0, ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString("devsvc.txt"), FORMAT_STANDARD, true),
                          1);
        peer.send(ProcessIdent(-32), order);
        ZelMail mail;
        if (!peer.receiveTimeout(mail, 5000) || mail.getMsgId() != LoadSaveReplyMail::kMessageId) {
            return 2;
        }
        LoadSaveReplyMail reply;
        reply.fromMail(mail);
        if (reply.getResult() != 1) {
            return 3;
        }
        const std::string text = logtest::ramFileText("DEVSVC.TXT");
        if (text.find(" service entry 4\r\n") != std::string::npos) {
            // A missing start-up line gives npos, the largest position, so the comparison fails
            // and the answer is 4.
            return text.find(" **** QUOR STARTED - Version: ") < text.find(" service entry 0\r\n") ? 0 : 4;
        }
        OSH_sleep(10);
    }
    return 5;
}

} // namespace

TEST(DeveloperLogServiceTest, TheServiceFormStoresEntriesAndServesOrdersOnItsContext)
{
    TempFolder folder;
    basetest::expectPassesInOwnProcess([&] { return developerLogServiceWorks(folder.path()); });
}
