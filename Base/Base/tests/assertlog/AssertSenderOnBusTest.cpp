// The system's assert sender beside a CAN net that loses frames while the
// assert log's mailbox is full.
#include <gtest/gtest.h>

#include <string>

#include "Base/assertlog/DebugAssertSender.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneralTest/WaitCountingMailServer.h"
#include "can/CanProcessSupport.h"
#include "can/CanTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace {

// Installs the sender for a scope; uninstalling waits for its sends.
class InstalledSender {
public:
    explicit InstalledSender(AssertSenderBase& sender) { DebugInfo::setAssertSender(&sender); }
    ~InstalledSender() { DebugInfo::setAssertSender(nullptr); }
    InstalledSender(const InstalledSender&) = delete;
    InstalledSender& operator=(const InstalledSender&) = delete;
};

} // namespace

TEST(AssertSenderOnBusTest, AFullAssertLogHoldsUpNoFrameAfterALostOne)
{
    cantest::Ready ready;
    const std::string name = cantest::uniqueNetName();
    cantest::CanModuleInfo info{name};
    info.addNode(0, 5, 0x21);
    CanNetTable table;
    cantest::Peer peer{name};
    canInit(true, false);
    cantest::startTask(0);

    cantest::IdleProcess& assertLog = cantest::IdleProcess::withId(-4719);
    WaitCountingMailServer server;
    ZelMail filler;
    while (server.trySend(assertLog.getProcessIdent(), filler)) {
    }
    zel::assertlog::DebugAssertSender sender(assertLog.getProcessIdent(), server);
    {
        InstalledSender installed(sender);
        CanMailbox one(MailboxSize{1}, MailboxName{"OneMail"});
        CanMailbox next(MailboxSize{1}, MailboxName{"NextMail"});
        canRegisterReceiver(one.getHandle(), CanMailHeader(0, 3, false, 5));
        canRegisterReceiver(next.getHandle(), CanMailHeader(0, 4, false, 5));
        peer.send(0x1A1, {1});
        peer.send(0x1A1, {2});
        peer.send(0x221, {3});

        CanMail mail;
        EXPECT_TRUE(proctest::waitFor([&] { return next.tryReceive(mail); })) << "the frame after the lost one";
        EXPECT_EQ(3, mail.data[0]);
        EXPECT_EQ(0, server.waitingSends()) << "the net's report of the lost frame waited for the assert log";
        EXPECT_EQ(1, sender.getDroppedCount());
        canUnregisterReceiver(CanMailHeader(0, 3, false, 5));
        canUnregisterReceiver(CanMailHeader(0, 4, false, 5));
    }
    ZelMail mail;
    while (assertLog.receiveTimeout(mail, 0)) {
    }
}
