/*
 * Checks the path of CAN mails between the bus and the processes: a frame from the simulated peer
 * must come out at the processes registered for its header, and a mail sent by a process must
 * reach the peer. The tests share one subscriber process, made on first use, while the fixture
 * installs that subscriber's mapper around each test. Each test takes idle processes with ids of
 * its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailSubscriberProcess.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/CanToProcessMapper.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanProcessSupport.h"
#include "can/CanTestSupport.h"
#include "can/PeerBusTest.h"

namespace {

// The one subscriber process of the test program, running, and the mapper
// it installed.
struct Subscriber {
    // The order of the members matters: constructing the process installs the mapper that
    // instance() then returns, so process has to be initialised before mapper.
    Subscriber() : process(*new CanMailSubscriberProcess()), mapper(CanToProcessMapper::instance())
    {
        process.resume();
    }
    CanMailSubscriberProcess& process;
    std::shared_ptr<CanToProcessMapper> mapper;
};

Subscriber& subscriber()
{
    // Created by the first call and never deleted, so references to the process stay valid until
    // the program ends.
    static Subscriber* const shared = new Subscriber();
    return *shared;
}

// Puts the mapper in place for the test and the previous one back after it.
class InstalledMapper {
public:
    explicit InstalledMapper(std::shared_ptr<CanToProcessMapper> mapper)
        : m_previous(CanToProcessMapper::install(std::move(mapper)))
    {
    }
    ~InstalledMapper() { CanToProcessMapper::install(m_previous); }
    // A copy would put the previous mapper back a second time.
    InstalledMapper(const InstalledMapper&) = delete;
    InstalledMapper& operator=(const InstalledMapper&) = delete;

private:
    std::shared_ptr<CanToProcessMapper> m_previous;
};

class CanMailSubscriberProcessTest : public cantest::PeerBusTest {
protected:
    CanMailSubscriberProcessTest()
    {
        // With node 0x21, function code 6 for module 5 becomes identifier 6 * 128 + 33 = 801.
        m_info.addNode(0, 5, 0x21);
        startBus(false);
    }

    // Initialised before the constructor body, so the mapper is in place when startBus() runs, and
    // destroyed before the members of the base class.
    InstalledMapper m_installed{subscriber().mapper};
};

} // namespace

TEST_F(CanMailSubscriberProcessTest, AMailForTwoSubscribedProcessesReachesBoth)
{
    EXPECT_EQ(subscriber().process.getCanMailbox(), subscriber().mapper->getMailbox());
    EXPECT_EQ(300, OSH_getMailboxSize(subscriber().process.getCanMailbox()));
    cantest::IdleProcess& first = cantest::IdleProcess::withId(501);
    cantest::IdleProcess& second = cantest::IdleProcess::withId(502);
    const CanMailHeader header(0, 6, false, 5);
    first.registerCanReceiver(header);
    second.registerCanReceiver(header);

    // One frame has to yield two mails, as both processes registered the same header.
    m_peer.send(6 * 128 + 0x21, {0x12, 0x34});
    for (cantest::IdleProcess* process : {&first, &second}) {
        CanMail mail;
        ASSERT_TRUE(process->nextCanMail(mail)) << process->getProcessIdent().getProcessId();
        EXPECT_EQ(6, mail.functionCode);
        EXPECT_EQ(5, mail.module);
        ASSERT_EQ(2, mail.length);
        EXPECT_EQ(0x34, mail.data[1]);
    }
}

TEST_F(CanMailSubscriberProcessTest, WithoutMapperNothingIsRegisteredOrDistributed)
{
    cantest::IdleProcess& process = cantest::IdleProcess::withId(511);
    // Declared after the fixture's guard and therefore undone first, which brings the subscriber's
    // mapper back before the fixture restores the older one.
    InstalledMapper none(nullptr);
    FailedChecks checks;
    process.registerCanReceiver(CanMailHeader(0, 7, false, 5));
    EXPECT_TRUE(checks.contains("FrameworkHooks.cpp@"));

    // No registration exists to feed the mailbox, so the mail is put in directly; the subscriber
    // runs on its own, hence the wait for its failed check.
    ASSERT_TRUE(CanMailbox::trySend(subscriber().process.getCanMailbox(), CanMail()));
    EXPECT_TRUE(proctest::waitFor([&] { return checks.contains("CanMailSubscriberProcess@43"); }));
    m_peer.send(7 * 128 + 0x21);
    CanMail mail;
    EXPECT_FALSE(process.nextCanMail(mail, 200));
}

TEST_F(CanMailSubscriberProcessTest, AProcessSendsItsCanMailsOnTheBus)
{
    cantest::IdleProcess& process = cantest::IdleProcess::withId(521);
    CanMail mail(CanMailHeader(0, 9, false, 5));
    mail.length = 1;
    mail.data[0] = 0x77;
    process.sendCanMail(mail);
    DDCanFrame frame{};
    ASSERT_TRUE(m_peer.next(frame));
    EXPECT_EQ(9u * 128u + 0x21u, frame.id);
    EXPECT_EQ(0x77, frame.data[0]);
}
