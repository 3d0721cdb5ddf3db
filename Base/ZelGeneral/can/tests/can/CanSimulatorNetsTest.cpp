// The simulator's nets over the simulated bus: nine nets opened by name and
// index, 29-bit nets that carry raw frames only, and raw frame writes. A raw
// connection (the peer) plays the other side of each net.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Hw/DDCanNet.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/Can.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace {

const DDCanConfiguration kParameters{{1, 9, 4, 3}};

// Module 30 has node 9 on every net (from the module information).
class CanSimulatorNetsTest : public ::testing::Test {
protected:
    CanSimulatorNetsTest()
    {
        for (std::int32_t net = 0; net < CanNetTable::kNets; ++net) {
            m_info.addNode(net, 30, 9);
        }
    }

    cantest::Ready m_ready;
    std::string m_name = cantest::uniqueNetName();
    cantest::CanModuleInfo m_info{m_name};
    CanNetTable m_table;
};

TEST_F(CanSimulatorNetsTest, NineNetsOpenByNameAndIndex)
{
    std::vector<std::string> names;
    std::vector<std::unique_ptr<cantest::Peer>> peers;
    for (std::uint16_t net = 0; net < CanNetTable::kNets; ++net) {
        names.push_back(cantest::uniqueNetName());
        peers.push_back(std::make_unique<cantest::Peer>(names.back()));
        canInit(names.back().c_str(), net, "", kParameters);
    }
    for (std::uint16_t net = 0; net < CanNetTable::kNets; ++net) {
        Can* can = m_table.find(net);
        ASSERT_NE(nullptr, can) << net;
        EXPECT_EQ(names[net].c_str(), std::string(can->getNetName().c_str()));
        EXPECT_EQ(1, can->getBitRateCode());
        EXPECT_FALSE(canIs29Bit(net));
    }
    // A mapped module goes out with its node, an unmapped one is the node.
    canSend(cantest::mailOf(5, 4, false, 30, {0x11}), false);
    canSend(cantest::mailOf(8, 14, false, 0x21, {5}), false);
    DDCanFrame frame{};
    ASSERT_TRUE(peers[5]->next(frame));
    EXPECT_EQ(4u * 128u + 9u, frame.id);
    ASSERT_TRUE(peers[8]->next(frame));
    EXPECT_EQ(0x721u, frame.id);
    EXPECT_EQ(5, frame.data[0]);
    EXPECT_EQ(0, peers[0]->waiting());
}

TEST_F(CanSimulatorNetsTest, AnIndexOpensOnceAndOnlyUpToEight)
{
    canInit(m_name.c_str(), 2, "", kParameters);
    Can* first = m_table.find(2);
    FailedChecks checks;
    canInit(m_name.c_str(), 2, "", kParameters);
    canInitExtended(m_name.c_str(), 2, "", kParameters, kCanExtendedNode);
    EXPECT_TRUE(checks.contains("ICan(Use reInit instead)"));
    EXPECT_EQ(first, m_table.find(2));
    EXPECT_FALSE(canIs29Bit(2));

    canInit(m_name.c_str(), 9, "", kParameters);
    EXPECT_TRUE(checks.contains("ICan(9)"));
    EXPECT_EQ(nullptr, m_table.find(9));
}

TEST_F(CanSimulatorNetsTest, TwentyNineBitNetsCarryRawFramesOnly)
{
    cantest::Peer peer(m_name);
    canInitExtended(m_name.c_str(), 6, "", kParameters, kCanExtendedNode);
    canInit(m_name.c_str(), 1, "", kParameters);
    cantest::startTask(6);
    cantest::startTask(1);
    EXPECT_TRUE(canIs29Bit(6));
    EXPECT_FALSE(canIs29Bit(1));
    EXPECT_FALSE(canIs29Bit(7));
    EXPECT_EQ(kCanExtendedNode, m_table.find(6)->getNode());

    CanMailbox box(MailboxSize{4}, MailboxName{"Extended"});
    FailedChecks checks;
    canRegisterReceiver(box.getHandle(), CanMailHeader(6, 14, false, 30));
    EXPECT_FALSE(checks.empty());
    canSend(cantest::mailOf(6, 14, false, 30, {5}), false);

    // Identifiers pass the bus unchanged, up to the 29-bit range.
    EXPECT_EQ(0, canWriteFrame(6, frametest::frameOf<DDCanMail>(0x18FECA00u, {0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0}), 0));
    DDCanFrame frame{};
    ASSERT_TRUE(peer.next(frame));
    EXPECT_EQ(0x18FECA00u, frame.id);
    ASSERT_EQ(8, frame.length);
    EXPECT_EQ(0xFF, frame.data[2]);
    // The 11-bit net receives the engine frame from the same bus and drops
    // it; a frame beyond the range is not written.
    canWriteFrame(6, frametest::frameOf<DDCanMail>(0x20000000u, {1}), 0);
    canWriteFrame(1, frametest::frameOf<DDCanMail>(0x800u, {1}), 0);
    EXPECT_EQ(0, canWriteFrame(1, frametest::frameOf<DDCanMail>(0x1A1u, {7}), 0));
    ASSERT_TRUE(peer.next(frame));
    EXPECT_EQ(0x1A1u, frame.id);
    EXPECT_EQ(0, peer.waiting());

    // Nothing was registered on the 29-bit net: a frame for the header
    // reaches nobody. The net logs each frame it takes once the one before
    // has gone its way, so the logged marker behind it shows it was handled.
    cantest::RecordingLogger logger;
    canSetLogger(6, &logger);
    canStartLog(6);
    peer.send(14u * 128u + 9u, {5});
    peer.send(0x18FECA01u);
    const auto logged = [&logger](const std::string& id) {
        const std::vector<std::string> records = logger.records();
        return std::any_of(records.begin(), records.end(),
                           [&id](const std::string& record) { return record.rfind("9 " + id + " ", 0) == 0; });
    };
    EXPECT_TRUE(proctest::waitFor([&] { return logged(std::to_string(0x18FECA01u)); }, 5000));
    canSetLogger(6, nullptr);
    EXPECT_TRUE(logged("1801"));
    CanMail mail;
    EXPECT_FALSE(box.tryReceive(mail));
}

TEST_F(CanSimulatorNetsTest, ANetWithoutCanWritesNothing)
{
    cantest::Peer peer(m_name);
    canInit(m_name.c_str(), 0, "", kParameters);
    EXPECT_EQ(3, canWriteFrame(3, frametest::frameOf<DDCanMail>(0x181u, {1}), 0));
    EXPECT_EQ(0, canWriteFrame(0, frametest::frameOf<DDCanMail>(0x182u, {2}), 0));
    DDCanFrame frame{};
    ASSERT_TRUE(peer.next(frame));
    EXPECT_EQ(0x182u, frame.id);
}

TEST_F(CanSimulatorNetsTest, ALocalRawWriteReachesTheOwnReceivers)
{
    canInit(m_name.c_str(), 0, "", kParameters);
    cantest::startTask(0);
    CanMailbox box(MailboxSize{4}, MailboxName{"Local"});
    canRegisterReceiver(box.getHandle(), CanMailHeader(0, 3, false, 30));
    canWriteFrame(0, frametest::frameOf<DDCanMail>(3u * 128u + 9u, {0x42}), 1);
    CanMail mail;
    ASSERT_TRUE(box.receiveTimeout(mail, 5000));
    EXPECT_EQ(30, mail.module);
    EXPECT_EQ(0x42, mail.data[0]);
}

} // namespace
