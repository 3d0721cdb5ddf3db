/*
 * Exercises CanService against a raw peer on a simulated bus: frames the peer sends land in a
 * service's mailbox when their header is registered, and the tests take them out with the
 * blocking, timed and polling receives. The fixture maps modules 5 and 6 of net 0 to nodes 0x21
 * and 0x22 before it starts the bus. A frame that must not arrive is followed or preceded by one
 * that must, so the order of arrival decides the result without a long wait.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/can/GlobalCanServiceFactory.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanTestSupport.h"
#include "can/PeerBusTest.h"

using zel::can::CanService;
using zel::can::GlobalCanServiceFactory;

namespace {

class CanServiceTest : public cantest::PeerBusTest {
protected:
    CanServiceTest()
    {
        // The identifiers sent below follow from these nodes: function code times 128 plus node.
        // Function code 3 gives 3 * 128 + 0x21 = 0x1A1 for module 5 and 0x1A2 for module 6.
        m_info.addNode(0, 5, 0x21);
        m_info.addNode(0, 6, 0x22);
        startBus(false);
    }

};

} // namespace

TEST_F(CanServiceTest, AServiceWithoutMailboxReportsEveryUseAndNeverBlocks)
{
    // Size 0 leaves the service without a mailbox. The plain receive below has no time limit, so
    // the test can only go on if that call returns at once.
    CanService service(MailboxSize{0}, MailboxName{"NoMailbox"});
    FailedChecks checks;
    CanMail mail;
    service.registerReceiver(CanMailHeader(0, 3, false, 5));
    service.unregisterReceiver(CanMailHeader(0, 3, false, 5));
    service.receive(mail);
    EXPECT_FALSE(service.receiveTimeout(mail, 10000));
    EXPECT_FALSE(service.tryReceive(mail));
    for (const char* check : {"CanService@41", "CanService@53", "CanService@70", "CanService@82", "CanService@95"}) {
        EXPECT_TRUE(checks.contains(check)) << check;
    }
    // Nothing was registered: the identifier is free.
    CanService other(MailboxSize{4}, MailboxName{"Other"});
    other.registerReceiver(CanMailHeader(0, 3, false, 5));
    m_peer.send(0x1A1);
    EXPECT_TRUE(other.receiveTimeout(mail, 5000));
}

TEST_F(CanServiceTest, ReceiveWithTimeOutWaitsForTheNextMail)
{
    CanService service(MailboxSize{4}, MailboxName{"TimedService"});
    service.registerReceiver(CanMailHeader(0, 3, false, 5));
    CanMail mail;
    EXPECT_FALSE(service.receiveTimeout(mail, 100));

    // A waiting receive takes the mail that comes while it waits.
    std::future<bool> waiting = std::async(std::launch::async, [&] { return service.receiveTimeout(mail, 5000); });
    m_peer.send(0x1A1, {0x31});
    // The thread writes mail through a reference, so mail may be read here only after get() has
    // returned. Whether the peer's frame comes before or during the wait makes no difference, as
    // the mailbox keeps it.
    ASSERT_TRUE(waiting.get());
    EXPECT_EQ(5, mail.module);
    EXPECT_EQ(0x31, mail.data[0]);

    // Sending locally reaches the own registration.
    CanMail own(CanMailHeader(0, 3, false, 5));
    own.length = 1;
    own.data[0] = 0x32;
    service.send(own, true);
    service.receive(mail);
    // mail is reused and still held 0x31 from the peer's frame, so 0x32 can only come from the
    // local send.
    EXPECT_EQ(0x32, mail.data[0]);
    EXPECT_FALSE(service.is29Bit(0));

    // After the unregistration the frame is dropped: the one sent after it,
    // for the service's other registration, is the next to arrive.
    service.registerReceiver(CanMailHeader(0, 3, false, 6));
    // Module 6 is registered first, so the service still has a registration when module 5 goes. If
    // 5 were still registered, 0x1A1 would arrive ahead of 0x1A2 and the module read below would
    // be 5.
    service.unregisterReceiver(CanMailHeader(0, 3, false, 5));
    m_peer.send(0x1A1);
    m_peer.send(0x1A2);
    ASSERT_TRUE(service.receiveTimeout(mail, 5000));
    EXPECT_EQ(6, mail.module);
}

TEST_F(CanServiceTest, TheFactoryMakesServicesWithMailboxesOfTheirOwn)
{
    GlobalCanServiceFactory* factory = GlobalCanServiceFactory::instance();
    EXPECT_EQ(factory, GlobalCanServiceFactory::instance());
    const std::shared_ptr<CanService> first = factory->create("FirstService");
    const std::shared_ptr<CanService> second = factory->create("SecondService");
    ASSERT_NE(first->getMailbox(), second->getMailbox());
    EXPECT_EQ(200, OSH_getMailboxSize(first->getMailbox()));
    EXPECT_EQ(200, OSH_getMailboxSize(second->getMailbox()));

    first->registerReceiver(CanMailHeader(0, 3, false, 5));
    second->registerReceiver(CanMailHeader(0, 3, false, 6));
    // The second service's frame goes out first: with a shared mailbox, or a registration on the
    // wrong one, the first service would read module 6 before module 5.
    m_peer.send(0x1A2);
    m_peer.send(0x1A1);
    CanMail mail;
    ASSERT_TRUE(first->receiveTimeout(mail, 5000));
    EXPECT_EQ(5, mail.module);
    ASSERT_TRUE(second->receiveTimeout(mail, 5000));
    EXPECT_EQ(6, mail.module);
    EXPECT_FALSE(first->tryReceive(mail));
}
