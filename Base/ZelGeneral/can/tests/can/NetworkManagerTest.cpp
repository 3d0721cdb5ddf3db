// The network-management commands and the time frame as they reach the
// simulated bus; a raw connection (the peer) plays the I/O modules.
#include "ZelGeneral/can/NetworkManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hw/DDCanNet.h"
#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/CanTimeFrame.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanTestSupport.h"
#include "can/PeerBusTest.h"

namespace {

std::vector<std::uint8_t> bytesOf(const DDCanFrame& frame)
{
    return std::vector<std::uint8_t>(frame.data, frame.data + (frame.length <= 8 ? frame.length : 8));
}

// Module 5 is node 0x21 on net 0 and node 0x22 on net 1.
class NetworkManagerTest : public cantest::PeerBusTest {
protected:
    NetworkManagerTest()
    {
        m_info.addNode(0, 5, 0x21);
        m_info.addNode(1, 5, 0x22);
        startBus(true);
    }

    // The peer's next frame is the marker: nothing was sent before it.
    void expectNothingBeforeMarker()
    {
        CanMail marker(CanMailHeader(0, 14, true, -1));
        canSend(marker, false);
        DDCanFrame frame{};
        ASSERT_TRUE(m_peer.next(frame));
        EXPECT_EQ(14u * 128u, frame.id);
    }

};

} // namespace

TEST_F(NetworkManagerTest, CommandsGoToIdentifierZeroWithTheCommandAndTheNode)
{
    struct Case {
        void (*send)(std::uint16_t, std::int32_t);
        std::uint16_t net;
        std::int32_t module;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {&startNode, 0, kNmtAllModules, {1, 0}},
        {&stopNode, 0, 5, {2, 0x21}},
        {&startNode, 1, 5, {1, 0x22}},
        {&stopNode, 1, kNmtAllModules, {2, 0}},
    };
    for (const Case& c : cases) {
        c.send(c.net, c.module);
        DDCanFrame frame{};
        ASSERT_TRUE(m_peer.next(frame)) << c.net << " " << c.module;
        EXPECT_EQ(0u, frame.id);
        EXPECT_EQ(c.bytes, bytesOf(frame));
    }
}

TEST_F(NetworkManagerTest, CommandsReachThisProgramsReceiversToo)
{
    CanMailbox own(MailboxSize{4}, MailboxName{"NmtOwn"});
    canRegisterReceiver(own.getHandle(), CanMailHeader(0, canopen::kNmtFunction, true, -1));
    sendNmtCommand(0, 5, canopen::kNmtStop);
    CanMail mail;
    ASSERT_TRUE(own.receiveTimeout(mail, 5000));
    EXPECT_EQ(2, mail.length);
    EXPECT_EQ(canopen::kNmtStop, mail.data[0]);
    EXPECT_EQ(0x21, mail.data[1]);
}

TEST_F(NetworkManagerTest, ANetAboveOneIsAFailedCheckAndSendsNothing)
{
    FailedChecks checks;
    stopNode(2, 5);
    startNode(0xFFFF, kNmtAllModules);
    ASSERT_EQ(2u, checks.count());
    EXPECT_TRUE(checks.contains("NetworkManager.cpp(2)"));
    EXPECT_TRUE(checks.contains("NetworkManager.cpp(65535)"));
    expectNothingBeforeMarker();
}

TEST_F(NetworkManagerTest, TheTimeFrameCarriesMillisecondsOfTheDayThenDays)
{
    CanMailbox own(MailboxSize{4}, MailboxName{"TimeOwn"});
    CanMailHeader filter;
    initTimeFrameFilter(filter);
    canRegisterReceiver(own.getHandle(), filter);

    struct Case {
        ZelSystemTime time;
        std::vector<std::uint8_t> bytes;
        std::int32_t days;
    };
    const Case cases[] = {
        {ZelSystemTime(1984, 1, 2, 0, 0, 10), {0x10, 0x27, 0, 0, 1, 0}, 1},
        {ZelSystemTime(1983, 12, 31, 23, 0, 0), {0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        ZelDateTime sent(77, 77);
        broadcastDateTime(sent, c.time);
        EXPECT_EQ(c.days, sent.getDays());
        DDCanFrame frame{};
        ASSERT_TRUE(m_peer.next(frame));
        EXPECT_EQ(canopen::kTimeFunction * 128u, frame.id);
        EXPECT_EQ(c.bytes, bytesOf(frame));
    }
    // Not sent locally.
    CanMail mail;
    EXPECT_FALSE(own.tryReceive(mail));
}
