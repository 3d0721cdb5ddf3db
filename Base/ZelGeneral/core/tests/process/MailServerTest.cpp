#include "ZelGeneral/process/MailServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "process/TestModuleInfo.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

OSH_Mailbox makeBox(std::int32_t slots)
{
    OSH_Mailbox box = nullptr;
    OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{slots}, MailboxName{"MailServerTest"});
    return box;
}

// Takes a waiting mail out of the box; false when it is empty.
bool take(OSH_Mailbox box, ZelMail& mail)
{
    return OSH_tryReceiveMail(box, mail.data());
}

class MailServerTest : public ::testing::Test {
protected:
    MailServerTest()
    {
        map.add(ProcessMapEntry(10, 1, "Ten"));
        map.add(ProcessMapEntry(11, 1, "Eleven"));
        map.add(ProcessMapEntry(20, 3, "Remote"));
    }

    ZelMail mailWithLongs(std::int32_t count)
    {
        ZelMail mail(10, 0);
        for (std::int32_t i = 0; i < count; ++i) {
            mail.putLong(i);
        }
        return mail;
    }

    TestModuleInfo module{1, 0};
    ProcessMap map;
    MailServer server{map};
};

} // namespace

TEST_F(MailServerTest, DeliversToTheRegisteredMailboxWithReceiverAndPayloadSize)
{
    OSH_Mailbox box = makeBox(4);
    server.registerProcess(ProcessIdent(10, 0, 0), box);
    EXPECT_TRUE(server.isRegistered(ProcessIdent(10, 0, 0)));
    EXPECT_FALSE(server.isRegistered(ProcessIdent(10, 1, 0)));
    EXPECT_FALSE(server.isRegistered(ProcessIdent(10, 0, 1)));

    ZelMail mail = mailWithLongs(3);
    mail.setMessageId(-5);
    EXPECT_TRUE(server.trySend(ProcessIdent(10, 0, 0), mail));

    ZelMail received;
    ASSERT_TRUE(take(box, received));
    EXPECT_EQ(12, received.getPayloadSize());
    EXPECT_EQ(ProcessIdent(10, 0, 0), received.getReceiver());
    EXPECT_EQ(ProcessIdent(10, 0, 0), received.getSender());
    EXPECT_EQ(-5, received.getMsgId());
    EXPECT_EQ(0, std::memcmp(mail.data(), received.data(), ZelMail::kMailSize));
}

TEST_F(MailServerTest, UrgentMailsOvertakeWaitingOnes)
{
    OSH_Mailbox box = makeBox(4);
    server.registerProcess(ProcessIdent(10, 0, 0), box);
    ZelMail normal = mailWithLongs(1);
    normal.setMessageId(1);
    ZelMail urgent = mailWithLongs(1);
    urgent.setMessageId(2);
    server.send(ProcessIdent(10, 0, 0), normal);
    EXPECT_TRUE(server.sendUrgentTimeout(ProcessIdent(10, 0, 0), urgent, 100));
    ZelMail received;
    ASSERT_TRUE(take(box, received));
    EXPECT_EQ(2, received.getMsgId());
    ASSERT_TRUE(take(box, received));
    EXPECT_EQ(1, received.getMsgId());
}

TEST_F(MailServerTest, FullMailboxRefusesWithoutQueueing)
{
    FailedChecks checks;
    OSH_Mailbox box = makeBox(1);
    server.registerProcess(ProcessIdent(11, 0, 0), box);
    ZelMail mail = mailWithLongs(1);
    EXPECT_TRUE(server.trySend(ProcessIdent(11, 0, 0), mail));
    EXPECT_FALSE(server.trySend(ProcessIdent(11, 0, 0), mail));
    EXPECT_FALSE(server.trySendUrgent(ProcessIdent(11, 0, 0), mail));
    EXPECT_FALSE(server.sendTimeout(ProcessIdent(11, 0, 0), mail, 10));
    EXPECT_EQ(1, OSH_getMailCount(box));
}

TEST_F(MailServerTest, SecondRegistrationIsReportedAndTheFirstWins)
{
    FailedChecks checks;
    OSH_Mailbox first = makeBox(2);
    OSH_Mailbox second = makeBox(2);
    server.registerProcess(ProcessIdent(10, 0, 0), first);
    EXPECT_TRUE(checks.empty());
    server.registerProcess(ProcessIdent(10, 0, 0), second);
    EXPECT_EQ(1u, checks.count());

    ZelMail mail = mailWithLongs(1);
    EXPECT_TRUE(server.trySend(ProcessIdent(10, 0, 0), mail));
    EXPECT_EQ(1, OSH_getMailCount(first));
    EXPECT_EQ(0, OSH_getMailCount(second));
}

TEST_F(MailServerTest, RegistrationWithoutMailboxIsFoundButCannotBeDelivered)
{
    FailedChecks checks;
    server.registerProcess(ProcessIdent(10, 0, 0), nullptr);
    EXPECT_TRUE(server.isRegistered(ProcessIdent(10, 0, 0)));
    server.registerProcess(ProcessIdent(10, 0, 0), nullptr);
    EXPECT_EQ(1u, checks.count());
    ZelMail mail = mailWithLongs(1);
    EXPECT_FALSE(server.trySend(ProcessIdent(10, 0, 0), mail));
}

TEST_F(MailServerTest, TableHolds250Registrations)
{
    FailedChecks checks;
    OSH_Mailbox box = makeBox(1);
    for (std::int32_t i = 0; i < MailServer::kCapacity; ++i) {
        server.registerProcess(ProcessIdent(10, i, 0), i == 0 ? box : nullptr);
    }
    EXPECT_TRUE(checks.empty());
    server.registerProcess(ProcessIdent(10, 1000, 0), nullptr);
    EXPECT_EQ(1u, checks.count());
    EXPECT_FALSE(server.isRegistered(ProcessIdent(10, 1000, 0)));
    ZelMail mail = mailWithLongs(1);
    EXPECT_TRUE(server.trySend(ProcessIdent(10, 0, 0), mail));
}

TEST_F(MailServerTest, UnknownReceiverReportsThreeChecks)
{
    FailedChecks checks;
    ZelMail mail = mailWithLongs(1);
    server.send(ProcessIdent(99, 0, 0), mail);
    EXPECT_EQ(3u, checks.count());
}

TEST_F(MailServerTest, LocalButUnregisteredReceiverReportsOnce)
{
    FailedChecks checks;
    ZelMail mail = mailWithLongs(1);
    EXPECT_FALSE(server.trySend(ProcessIdent(11, 0, 0), mail));
    EXPECT_EQ(1u, checks.count());
}

TEST_F(MailServerTest, RegisteringAProcessTheMapDoesNotKnow)
{
    FailedChecks checks;
    OSH_Mailbox box = makeBox(1);
    server.registerProcess(ProcessIdent(99, 0, 0), box);
    EXPECT_EQ(2u, checks.count());
    ZelMail mail = mailWithLongs(1);
    EXPECT_FALSE(server.trySend(ProcessIdent(99, 0, 0), mail));
    EXPECT_EQ(0, OSH_getMailCount(box));
}

TEST_F(MailServerTest, MailsForOtherModulesGoToTheRemoteMailbox)
{
    FailedChecks checks;
    OSH_Mailbox remote = makeBox(2);
    OSH_Mailbox replacement = makeBox(2);
    server.setRemoteMailbox(remote);
    EXPECT_TRUE(checks.empty());

    ZelMail mail = mailWithLongs(5);
    EXPECT_TRUE(server.trySend(ProcessIdent(20, 1, 3), mail));
    ZelMail received;
    ASSERT_TRUE(take(remote, received));
    EXPECT_EQ(ProcessIdent(20, 1, 3), received.getReceiver());
    EXPECT_EQ(20, received.getPayloadSize());

    EXPECT_FALSE(server.trySend(ProcessIdent(20, 1, 8), mail));

    server.setRemoteMailbox(replacement);
    EXPECT_FALSE(checks.empty());
    EXPECT_TRUE(server.trySend(ProcessIdent(10, 0, 5), mail));
    EXPECT_EQ(1, OSH_getMailCount(replacement));
}

TEST_F(MailServerTest, ConcurrentRegistrationsAllLand)
{
    OSH_Mailbox box = makeBox(1);
    std::vector<std::thread> threads;
    for (std::int32_t t = 0; t < 4; ++t) {
        threads.emplace_back([this, t, box] {
            for (std::int32_t i = 0; i < 50; ++i) {
                server.registerProcess(ProcessIdent(10, t * 100 + i, 0), i == 0 ? box : nullptr);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::int32_t t = 0; t < 4; ++t) {
        for (std::int32_t i = 0; i < 50; ++i) {
            EXPECT_TRUE(server.isRegistered(ProcessIdent(10, t * 100 + i, 0)));
        }
    }
}
