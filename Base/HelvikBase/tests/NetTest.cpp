// A simulated net over the real bus: a raw connection plays App and sends
// NMT and SYNC frames; the net's task forwards them to its custom I/O nodes
// and advances the variation of its inputs.
#include "HelvikBase/Net.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "BusTestSupport.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"

namespace {

std::mutex g_orderMutex;
std::vector<std::int32_t> g_nmtOrder;

class RecordingNode : public CustomIO {
public:
    RecordingNode(std::uint16_t net, std::int32_t node)
        : CustomIO(net, node, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Recorder", "T1")
    {
    }
    void onNmt(const CanMail& mail) override
    {
        {
            std::lock_guard<std::mutex> lock(g_orderMutex);
            g_nmtOrder.push_back(getNode());
        }
        lastNmtCommand = mail.data[0];
        ++nmts;
    }
    void onSync() override { ++syncs; }

    std::atomic<int> nmts{0};
    std::atomic<int> syncs{0};
    std::atomic<int> lastNmtCommand{-1};
};

class RawRecorder : public CustomIO {
public:
    explicit RawRecorder(std::uint16_t net)
        : CustomIO(net, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Engine", "ECM")
    {
    }
    void onNmt(const CanMail&) override { ++calls; }
    void onSync() override { ++calls; }
    std::atomic<int> calls{0};
};

class NetTest : public helviktest::OwnNetTest {
protected:
    NetTest()
    {
        units.setUnits(UnitFamily::IoT2, -1, {0});
        helviktest::PositionedTexts::instance();
    }
};

TEST_F(NetTest, NmtAndSyncReachTheNodesFromTheFirstNmtOn)
{
    openNet(0);
    Net* net = new Net(0);
    Nets::instance()->setNet(0, net);
    auto* second = new RecordingNode(0, 0x2E);
    auto* first = new RecordingNode(0, 0x2D);
    ItemDescriptor analog;
    analog.ioType = VoIoT2AnalogIn12Bit;
    analog.unit = 0;
    analog.channelCode = 12;
    auto* input = new SimulatedAinItem(analog);
    net->getInputs().addAnalogInput(input);
    helviktest::startDataBase();
    input->setValue(100);
    input->setVariation(true);

    // Each node announced itself at start.
    DDCanFrame frame{};
    std::vector<std::uint32_t> heartbeats;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(app.next(frame));
        heartbeats.push_back(frame.id);
        EXPECT_EQ(1, frame.length);
        EXPECT_EQ(5, frame.data[0]);
    }
    EXPECT_EQ((std::vector<std::uint32_t>{0x72E, 0x72D}), heartbeats);

    app.send(0x80);  // SYNC before the first NMT: nobody
    app.send(0x00, {1, 0});
    OSH_resumeTask(net->getTaskIndex());
    ASSERT_TRUE(helviktest::eventually([&] { return first->nmts == 1 && second->nmts == 1; }));
    {
        std::lock_guard<std::mutex> lock(g_orderMutex);
        EXPECT_EQ((std::vector<std::int32_t>{0x2D, 0x2E}), g_nmtOrder);
    }
    EXPECT_EQ(0, first->syncs.load());
    EXPECT_EQ(1, first->lastNmtCommand.load());
    EXPECT_EQ(100, input->getValue());  // the first NMT does not vary

    app.send(0x80);
    ASSERT_TRUE(helviktest::eventually([&] { return first->syncs == 1 && second->syncs == 1; }));
    EXPECT_EQ(1, first->nmts.load());
    ASSERT_TRUE(helviktest::eventually([&] { return input->getValue() == 105; }));
    app.send(0x00, {2, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return first->nmts == 2 && second->nmts == 2; }));
    EXPECT_EQ(2, first->lastNmtCommand.load());
    ASSERT_TRUE(helviktest::eventually([&] { return input->getValue() == 95; }));
    EXPECT_EQ(1, first->syncs.load());

    // A node added after the first NMT is not served.
    auto* late = new RecordingNode(0, 0x2F);
    app.next(frame);
    for (int i = 0; i < 8; ++i) {
        app.send(0x80);
    }
    ASSERT_TRUE(helviktest::eventually([&] { return first->syncs == 9; }));
    EXPECT_EQ(0, late->syncs.load());
    // Ten frames after the first NMT: the counter.
    ASSERT_TRUE(helviktest::eventually([] {
        for (const std::string& text : helviktest::PositionedTexts::instance().texts()) {
            if (text == "1,1:10") {
                return true;
            }
        }
        return false;
    }));
}

TEST_F(NetTest, AStalledEncoderLosesFramesButNeverStopsTheNet)
{
    openNet(0);
    NetUnits units;
    units.encoder = true;
    Net* net = new Net(nullptr, 0, units);
    Nets::instance()->setNet(0, net);
    auto* node = new RecordingNode(0, 0x2D);
    DDCanFrame frame{};
    ASSERT_TRUE(app.next(frame));  // the node's first heartbeat
    // The encoder's task never runs, so its mailbox of 100 frames fills.
    ASSERT_NE(nullptr, net->getEncoder());
    OSH_resumeTask(net->getTaskIndex());
    helviktest::Checks checks;
    app.send(0x00, {1, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return node->nmts == 1; }));
    for (int batch = 1; batch <= 11; ++batch) {
        for (int i = 0; i < 10; ++i) {
            app.send(0x80);
        }
        ASSERT_TRUE(helviktest::eventually([&] { return node->syncs == 10 * batch; })) << batch;
    }
    // 111 frames posted: the last 11 found no room.
    std::size_t dropped = 0;
    for (const std::string& text : checks.texts()) {
        dropped += text.find("CustomIoEncoder(82)") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(11u, dropped);
}

TEST_F(NetTest, TheTaskOfATwentyNineBitNetForwardsNothing)
{
    canInitExtended(m_name.c_str(), 6, "", helviktest::kTestNetParameters, kCanExtendedNode);
    OSH_resumeTask(m_table.find(6)->getTaskIndex());
    Net* net = new Net(6);
    Nets::instance()->setNet(6, net);
    auto* node = new RawRecorder(6);
    OSH_resumeTask(net->getTaskIndex());
    ZelList<CustomIO*> nodes;
    EXPECT_TRUE(net->getCustomIOs().getAll(nodes));
    app.send(0x00, {1, 0});
    app.send(0x80);
    app.send(0x00, {1, 0});
    // The frames reach the process (the engine net's own frames pass) but
    // no receiver and no node.
    DDCanFrame frame{};
    EXPECT_FALSE(app.next(frame, 300));
    EXPECT_EQ(0, node->calls.load());
}

TEST(NetNameIndexTest, NetsMapToTheModuleInformationsIndexes)
{
    const std::int32_t expected[] = {-1, 0, 1, 2, 3, 7, 10, 11, 12, -1};
    for (std::int32_t net = 0; net <= 9; ++net) {
        EXPECT_EQ(expected[net], netNameIndex(net)) << net;
    }
    EXPECT_EQ(-1, netNameIndex(-1));
}

} // namespace
