// Custom I/O nodes on a real bus: heartbeats on the manual clock, handled
// frames, raw-frame numbering, and nodes on missing nets.
#include "HelvikBase/CustomIO.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "BusTestSupport.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimConf.h"
#include "HelvikTestSupport.h"
#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"

namespace {

// Runs CustomIO nodes against net 0 of a bus, with the test sending and receiving frames through
// app. A node is made first, then gets its CAN ids registered, and its task is resumed last, after
// which it handles mails on its own. The test and the tasks share atomics: the test moves the
// clocks forward by hand, and the models count what they handled. Because the tasks run beside the
// test, results are awaited with eventually or a timed next.
std::atomic<std::uint32_t> g_ticks{1000};

std::uint32_t manualTicks()
{
    return g_ticks.load();
}

// The clock of the node with its own heartbeat, counting its reads.
std::atomic<std::uint32_t> g_ownTicks{1000};
std::atomic<int> g_ownTickReads{0};

std::uint32_t ownTicks()
{
    ++g_ownTickReads;
    return g_ownTicks.load();
}

class Model : public CustomIO {
public:
    explicit Model(std::int32_t node)
        : CustomIO(0, node, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Model", "T1", &manualTicks)
    {
    }
    void handleCanMail(CanMail& mail) override
    {
        // Written before the counter goes up, so a test that has waited for handled also sees the
        // byte of that mail.
        lastByte = mail.data[0];
        ++handled;
    }
    std::atomic<int> handled{0};
    // No data byte is negative, so -1 means that nothing has been handled yet.
    std::atomic<int> lastByte{-1};
};

// A model that sends its heartbeat itself.
class OwnHeartbeatModel : public CustomIO {
public:
    explicit OwnHeartbeatModel(std::int32_t node)
        : CustomIO(0, node, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Model", "T2", &ownTicks)
    {
        sendOwnHeartbeat();
    }
    void handleCanMail(CanMail&) override { ++handled; }
    std::atomic<int> handled{0};
};

class CustomIOTest : public helviktest::OwnNetTest {
protected:
    CustomIOTest()
    {
        // Net 0 has to be there before a node is made: a node on a missing net gets neither
        // mailbox nor task.
        openNet(0);
        Nets::instance()->setNet(0, new Net(0));
    }
};

TEST_F(CustomIOTest, TheHeartbeatGoesOutAtStartAndEverySecond)
{
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
    auto* model = new Model(0x2D);
    DDCanFrame frame{};
    // This frame arrives before the test resumes the task. Its id is 0x700 plus the node, the
    // CANopen heartbeat, and the byte 5 means operational.
    ASSERT_TRUE(app.next(frame));
    EXPECT_EQ(0x72Du, frame.id);
    ASSERT_EQ(1, frame.length);
    EXPECT_EQ(5, frame.data[0]);

    model->registerCanId(6);
    OSH_resumeTask(model->getTaskIndex());
    // One tick short of the 1000 between heartbeats: the mail wakes the node and is handled, but
    // no heartbeat may follow.
    g_ticks += 999;
    app.send(6 * 128 + 0x2D, {0x11});
    ASSERT_TRUE(helviktest::eventually([&] { return model->handled == 1; }));
    EXPECT_EQ(0x11, model->lastByte.load());
    EXPECT_FALSE(app.next(frame, 100));

    // Completes the 1000 ticks, so the heartbeat is due when the next mail wakes the node.
    g_ticks += 1;
    app.send(6 * 128 + 0x2D, {0x22});
    ASSERT_TRUE(helviktest::eventually([&] { return model->handled == 2; }));
    ASSERT_TRUE(app.next(frame));
    EXPECT_EQ(0x72Du, frame.id);
    EXPECT_EQ(5, frame.data[0]);
    // The node prints after sending.
    EXPECT_TRUE(helviktest::eventually([&] { return printed.count("Alive") == 1; }));

    // Without mails the receive time-out brings the next one.
    g_ticks += 1000;
    ASSERT_TRUE(app.next(frame));
    EXPECT_EQ(0x72Du, frame.id);
    EXPECT_EQ(0, app.waiting());
    EXPECT_EQ(1, printed.count("Alive"));
}

// Once its heartbeat is overdue, a node that sends its own no longer looks
// at the heartbeat's clock: its task sleeps until a mail comes.
TEST_F(CustomIOTest, ANodeWithItsOwnHeartbeatWaitsForMailsAlone)
{
    auto* model = new OwnHeartbeatModel(0x2E);
    DDCanFrame frame{};
    ASSERT_TRUE(app.next(frame));
    EXPECT_EQ(0x72Eu, frame.id);
    model->registerCanId(6);
    OSH_resumeTask(model->getTaskIndex());
    // Far more than one heartbeat period, so a node that left its heartbeat to CustomIO would have
    // to send one now.
    g_ownTicks += 5000;
    app.send(6 * 128 + 0x2E, {0x11});
    ASSERT_TRUE(helviktest::eventually([&] { return model->handled == 1; }));
    // Taken after the first mail, so reads up to this point are allowed; the second mail must add
    // none.
    const int reads = g_ownTickReads.load();
    EXPECT_FALSE(app.next(frame, 100));
    app.send(6 * 128 + 0x2E, {0x22});
    ASSERT_TRUE(helviktest::eventually([&] { return model->handled == 2; }));
    EXPECT_EQ(reads, g_ownTickReads.load());
}

TEST_F(CustomIOTest, RawNodesAreNumberedFromOneHundred)
{
    auto* first = new CustomIO(0, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Engine", "ECM");
    auto* second = new CustomIO(0, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Engine2", "ECM");
    // Raw nodes are made without a node number, so they get one counting up from 100, which also
    // serves as the unit number and ends the task name.
    EXPECT_EQ(100, first->getNode());
    EXPECT_EQ(101, second->getUnitNo());
    EXPECT_TRUE(first->isRaw());
    EXPECT_EQ(-1, first->getIoType());
    EXPECT_STREQ("Net0_CustomIoEncoder_process_100", OSH_getTaskName(first->getTaskIndex()));
    EXPECT_STREQ("Net0_CustomIoEncoder_process_101", OSH_getTaskName(second->getTaskIndex()));
    helviktest::Checks checks;
    // Registering an id is refused on a raw node with a failed check.
    first->registerCanId(6);
    EXPECT_TRUE(checks.contains("CustomIO@148"));
    DDCanFrame frame{};
    EXPECT_FALSE(app.next(frame, 100));  // raw nodes send no heartbeat
}

TEST_F(CustomIOTest, ANodeOnAMissingNetReportsOnce)
{
    helviktest::Checks checks;
    auto* canOpen = new CustomIO(3, 0x2D, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Lost", "T2");
    EXPECT_EQ(std::vector<std::string>{"CustomIO@59"}, checks.texts());
    EXPECT_EQ(nullptr, canOpen->getMailbox());
    EXPECT_EQ(0, canOpen->getTaskIndex());
    // Cleared so that the next comparison sees the failed check of the raw node alone.
    checks.clear();
    auto* raw = new CustomIO(4, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Lost", "T3");
    EXPECT_EQ(std::vector<std::string>{"CustomIO@89"}, checks.texts());
    EXPECT_EQ(nullptr, raw->getMailbox());
    DDCanFrame frame{};
    EXPECT_FALSE(app.next(frame, 100));
    delete canOpen;  // neither has a task
    delete raw;
}

TEST_F(CustomIOTest, OnlyNodesThatFitTheConfigurationJoinTheNet)
{
    // Set before the nodes are made, as each node is looked up in its net right after its
    // construction.
    SimConf::instance()->setMachineType(BitMask128(0, 0x6));
    SimConf::instance()->setBoomOptions(BitMask128(0, 0x1), 0);
    Net* boomNet = new Net(1);
    Nets::instance()->setNet(1, boomNet);
    struct Case {
        std::uint16_t net;
        std::int32_t node;
        BitMask128 machine;
        BitMask128 options;
        bool joins;
    };
    // A node joins if its masks share a bit with the configuration. With machine type 0x6, the
    // mask 0x2 fits and 0x8 does not; on net 1, with boom options 0x1, the mask 0x1 fits and 0x2
    // does not.
    const Case cases[] = {
        {0, 0x30, BitMask128(0, 0x2), BitMask128::ALL, true},
        {0, 0x31, BitMask128(0, 0x8), BitMask128::ALL, false},
        {0, 0x32, BitMask128::ALL, BitMask128(0, 0x4), true},   // net 0 meets the machine type
        {0, 0x33, BitMask128::ALL, BitMask128(0, 0x1), false},
        {1, 0x34, BitMask128::ALL, BitMask128(0, 0x1), true},   // net 1: the options of boom 0
        {1, 0x35, BitMask128::ALL, BitMask128(0, 0x2), false},
    };
    for (const Case& c : cases) {
        auto* node = new CustomIO(c.net, c.node, c.machine, BitMask128::ALL, c.options, "Node", "T");
        Net* net = nullptr;
        Nets::instance()->getNet(c.net, net);
        ZelList<CustomIO*> nodes;
        net->getCustomIOs().getAll(nodes);
        ZelList<CustomIO*>::Position position = nullptr;
        EXPECT_EQ(c.joins, nodes.find(node, position)) << c.node;
    }
    helviktest::Checks checks;
    // Node 0x30 joined net 0 in the first case. The masks rule nothing out here, so the number
    // already in use is what fails the check.
    new CustomIO(0, 0x30, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Twin", "T");
    EXPECT_TRUE(checks.contains("CustomIOs@53"));
}

} // namespace
