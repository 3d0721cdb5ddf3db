/*
 * Checks how CanToProcessMapper links processes to CAN headers: subscribe notes a process id under
 * a header and registers the header for the mapper's mailbox, and distribute passes a mail on to
 * the processes subscribed to its header. No loop runs between the two here, so the tests take
 * mails from the mailbox, or build them, and call distribute themselves. The last test covers the
 * exchange of the one installed mapper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/CanToProcessMapper.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanProcessSupport.h"
#include "can/CanTestSupport.h"
#include "can/PeerBusTest.h"
#include "support/PrintCapture.h"

namespace {

// One net (net 0: module 5 on node 0x21) with the peer, and a mapper of its
// own (not installed) on a CanMail mailbox.
class CanToProcessMapperTest : public cantest::PeerBusTest {
protected:
    CanToProcessMapperTest()
    {
        m_info.addNode(0, 5, 0x21);
        startBus(false);
    }

    // Stands for a mail already taken from the mailbox, so distribute can be tested without the
    // bus.
    CanMail mailFor(const CanMailHeader& header, std::uint8_t byte)
    {
        CanMail mail(header);
        mail.length = 1;
        mail.data[0] = byte;
        return mail;
    }

    // Must stay declared before the mapper: members are built in this order, and the mapper's
    // initializer takes the mailbox's handle.
    CanMailbox m_mailbox{MailboxSize{8}, MailboxName{"MapperTestMbx"}};
    CanToProcessMapper m_mapper{m_mailbox.getHandle()};
};

} // namespace

TEST_F(CanToProcessMapperTest, EverySubscriberGetsEachMailAndTheHeaderIsRegisteredOnce)
{
    cantest::IdleProcess& first = cantest::IdleProcess::withId(401);
    cantest::IdleProcess& second = cantest::IdleProcess::withId(402);
    cantest::IdleProcess& sender = cantest::IdleProcess::withId(403);
    const CanMailHeader header(0, 3, false, 5);
    FailedChecks checks;
    PrintCapture printed;
    m_mapper.subscribe(401, header);
    m_mapper.subscribe(402, header);
    EXPECT_TRUE(checks.empty());
    EXPECT_FALSE(printed.contains("CAN ERROR"));

    m_peer.send(0x1A1, {0x66});
    CanMail arrived;
    ASSERT_TRUE(m_mailbox.receiveTimeout(arrived, 5000));
    // Once: the next mail is the frame sent after it.
    m_peer.send(0x1A1, {0x67});
    CanMail next;
    // Had the second subscribe registered the header again, the first frame would lie in the
    // mailbox twice and 0x66 would be read here instead of 0x67.
    ASSERT_TRUE(m_mailbox.receiveTimeout(next, 5000));
    EXPECT_EQ(0x67, next.data[0]);
    m_mapper.distribute(sender, arrived);

    for (cantest::IdleProcess* process : {&first, &second}) {
        CanMail mail;
        ASSERT_TRUE(process->nextCanMail(mail)) << process->getProcessIdent().getProcessId();
        EXPECT_EQ(3, mail.functionCode);
        EXPECT_EQ(5, mail.module);
        EXPECT_EQ(0x66, mail.data[0]);
    }
    CanMail none;
    // The process handed to distribute as sender has not subscribed, so it gets no copy.
    EXPECT_FALSE(sender.nextCanMail(none, 0));
    EXPECT_TRUE(checks.empty());
}

TEST_F(CanToProcessMapperTest, ARefusedSendIsReportedAndTheOthersStillGetTheMail)
{
    cantest::IdleProcess& subscriber = cantest::IdleProcess::withId(411);
    cantest::IdleProcess& sender = cantest::IdleProcess::withId(412);
    const CanMailHeader header(0, 3, true, -1);
    m_mapper.subscribe(411, header);
    m_mapper.subscribe(419, header);  // no such process

    FailedChecks checks;
    m_mapper.distribute(sender, mailFor(header, 1));
    // The name of the check holds the id of the process that could not be reached, 419. The
    // failure must not end the distribution, since 411 has its mail below.
    EXPECT_TRUE(checks.contains("CanToProcessMapper(419)@74"));
    CanMail mail;
    ASSERT_TRUE(subscriber.nextCanMail(mail));
    EXPECT_EQ(1, mail.data[0]);

    // A header nobody subscribed reaches nobody.
    FailedChecks quiet;
    // Only the function code differs from the subscribed header, 4 instead of 3.
    m_mapper.distribute(sender, mailFor(CanMailHeader(0, 4, true, -1), 2));
    EXPECT_FALSE(subscriber.nextCanMail(mail, 50));
    EXPECT_TRUE(quiet.empty());
}

TEST_F(CanToProcessMapperTest, AHeaderBeyondTheFiftiethIsNeitherSubscribedNorRegistered)
{
    // Net 7 has no Can: these only fill the map.
    for (std::int32_t module = 0; module < CanToProcessMapper::kHeaders; ++module) {
        // Each module number makes a header of its own, so the map is full after the loop.
        // Repeating one header would take up a single place.
        m_mapper.subscribe(421, CanMailHeader(7, 3, false, module));
    }
    FailedChecks checks;
    m_mapper.subscribe(421, CanMailHeader(0, 3, false, 5));
    EXPECT_TRUE(checks.contains("ZelMap.h@140"));
    // Not registered: the frame sent after it, for a header registered on the
    // mailbox directly, is the first to arrive.
    canRegisterReceiver(m_mailbox.getHandle(), CanMailHeader(0, 4, false, 5));
    m_peer.send(0x1A1);
    m_peer.send(0x221);
    CanMail mail;
    ASSERT_TRUE(m_mailbox.receiveTimeout(mail, 5000));
    EXPECT_EQ(4, mail.functionCode);
}

TEST(CanToProcessMapperInstallTest, InstallAnswersThePreviousMapper)
{
    proctest::ensureShell();
    // The installed mapper is global to the program, so the one found here is kept and put back by
    // the last line.
    const std::shared_ptr<CanToProcessMapper> before = CanToProcessMapper::install(nullptr);
    EXPECT_EQ(nullptr, CanToProcessMapper::instance());
    // A mapper without a mailbox will do, as only the pointer's identity is compared.
    const auto mapper = std::make_shared<CanToProcessMapper>(nullptr);
    EXPECT_EQ(nullptr, CanToProcessMapper::install(mapper));
    EXPECT_EQ(mapper, CanToProcessMapper::instance());
    EXPECT_EQ(mapper, CanToProcessMapper::install(before));
}
