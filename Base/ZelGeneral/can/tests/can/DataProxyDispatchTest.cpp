/*
 * Checks how DataProxyBase turns orders into hook calls and events: the dispatch functions run
 * virtual hooks, which a recording proxy notes in order, and load orders also drive the init-ready
 * and load events. Other tests follow orders through the shared queue and pack one into a ZelMail
 * and back. Map and queue are single instances used by all tests, so the queue is emptied before
 * each test and every proxy lives only in its own scope.
 */
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ZelGeneral/can/DataProxyBase.h"
#include "ZelGeneral/can/DataProxyMail.h"
#include "ZelGeneral/can/DataProxyRegistry.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "process/ProcessTestSupport.h"

namespace {

// Records which hook ran, in order.
class RecordingProxy : public DataProxyBase {
public:
    explicit RecordingProxy(std::int32_t id) : DataProxyBase(id) {}

    bool load(const ZelFileInfo&) override
    {
        calls.push_back("load");
        return true;
    }
    bool save(const ZelFileInfo&) override { return true; }
    void orderCompleted(const DataProxyOrder&) override { calls.push_back("completed"); }
    void sendOrder(const DataProxyOrder&, const ProcessIdent&) override { calls.push_back("send"); }
    void sendLocalOrder(const DataProxyOrder&) override { calls.push_back("local"); }
    void receiveOrder(const DataProxyOrder&, const ProcessIdent&, bool) override { calls.push_back("receive"); }

    // Holds the hooks in call order, so comparing the whole vector also catches an extra or a
    // missing call.
    std::vector<std::string> calls;
};

DataProxyOrder orderOf(std::int32_t kind)
{
    DataProxyOrder order;
    order.kind = kind;
    return order;
}

class DataProxyDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        proctest::ensureShell();
        DataProxyOrder stale;
        // get answers false once the queue is empty, which ends the loop. Orders left by an
        // earlier test would otherwise be read first by the test that expects its own two.
        while (DataProxyQueue::instance().get(stale)) {
        }
    }
};

TEST_F(DataProxyDispatchTest, LoadOrdersSetInitReadyOnceThenPulseTheLoadEvent)
{
    struct Case {
        const char* first;
    };
    // The first load order may be completed by the proxy's own side or received from another
    // process; both ways must have the same effect. A new proxy for each case starts with its
    // events reset.
    for (const Case& c : {Case{"own"}, Case{"answer"}}) {
        RecordingProxy proxy(7001);
        const DataProxyOrder load = orderOf(DataProxyOrder::kLoad);
        if (std::string(c.first) == "own") {
            proxy.dispatchCompleted(load);
        } else {
            proxy.dispatchReceive(load, ProcessIdent(-48, 0, 1), false);
        }
        EXPECT_TRUE(proxy.isInitReady()) << c.first;
        EXPECT_TRUE(proxy.initReadyEvent().isSet());
        EXPECT_FALSE(proxy.loadEvent().isSet());

        // Every later load order pulses: a thread that waits is released
        // (the orders go on until it is), and the event stays reset.
        std::atomic<bool> released{false};
        // A pulse releases only a thread that is already waiting, and the test cannot see when
        // this one has reached its wait. A single order might come too early, hence the loop. The
        // flag is atomic because both threads use it.
        std::thread waiter([&] { released = proxy.loadEvent().waitTimeout(60000); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!released.load() && std::chrono::steady_clock::now() < deadline) {
            proxy.dispatchCompleted(load);
            std::this_thread::yield();
        }
        // Returns even if no pulse was caught, because the wait has a time limit of its own.
        waiter.join();
        EXPECT_TRUE(released.load()) << c.first;
        EXPECT_FALSE(proxy.loadEvent().isSet());
        EXPECT_TRUE(proxy.initReadyEvent().isSet());
    }
}

TEST_F(DataProxyDispatchTest, OtherOrdersRunTheirHookAndLeaveTheEvents)
{
    RecordingProxy proxy(7002);
    // Any kind other than the load order serves here.
    const DataProxyOrder other = orderOf(-7);
    proxy.dispatchCompleted(other);
    proxy.dispatchReceive(other, ProcessIdent(-48, 0, 1), false);
    EXPECT_EQ((std::vector<std::string>{"completed", "receive"}), proxy.calls);
    EXPECT_FALSE(proxy.isInitReady());
    EXPECT_FALSE(proxy.initReadyEvent().isSet());
}

TEST_F(DataProxyDispatchTest, DispatchSendGoesLocalWithoutANextProcess)
{
    RecordingProxy proxy(7003);
    // The process id of the target decides: kNoProcess leads to sendLocalOrder, another id such as
    // -49 to sendOrder.
    proxy.dispatchSend(orderOf(-7), ProcessIdent(DataProxyBase::kNoProcess, 0, 0));
    proxy.dispatchSend(orderOf(-7), ProcessIdent(-49, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"local", "send"}), proxy.calls);

    // A pending load file is loaded before the next load order goes out,
    // once.
    proxy.calls.clear();
    proxy.setPendingLoad(ZelFileInfo());
    proxy.dispatchSend(orderOf(DataProxyOrder::kLoad), ProcessIdent(-49, 0, 0));
    proxy.dispatchSend(orderOf(DataProxyOrder::kLoad), ProcessIdent(-49, 0, 0));
    // The first dispatch loads the pending file and then sends. That uses up the pending load, so
    // the second dispatch only sends.
    EXPECT_EQ((std::vector<std::string>{"load", "send", "send"}), proxy.calls);
}

TEST_F(DataProxyDispatchTest, MapAndQueue)
{
    // Holds for a map without proxies. It also needs every earlier test to have taken its proxies
    // out again, as one that is not ready would make it false.
    EXPECT_TRUE(DataProxyMap::instance().allInitReady());
    {
        // The constructor enters the proxy in the map under its id, and the end of this block
        // takes it out.
        RecordingProxy proxy(7004);
        EXPECT_EQ(&proxy, DataProxyMap::instance().find(7004));
        EXPECT_FALSE(DataProxyMap::instance().allInitReady());
        // Puts a load order for this proxy into the queue, ahead of the order queued below; the
        // queue gives them back in that order.
        proxy.announce();
        const std::uint8_t bytes[3] = {1, 2, 3};
        proxy.queueOrder(-5, bytes, 3);
        DataProxyOrder order;
        ASSERT_TRUE(DataProxyQueue::instance().get(order));
        EXPECT_EQ(DataProxyOrder::kLoad, order.kind);
        EXPECT_EQ(7004, order.proxyId);
        ASSERT_TRUE(DataProxyQueue::instance().get(order));
        EXPECT_EQ(-5, order.kind);
        EXPECT_EQ(3, order.length);
        EXPECT_EQ(3, order.data[2]);
        EXPECT_FALSE(DataProxyQueue::instance().get(order));
    }
    // The proxy never received a load order, so it would still count as not ready if its entry had
    // outlived it.
    EXPECT_TRUE(DataProxyMap::instance().allInitReady());
}

TEST_F(DataProxyDispatchTest, MailCarriesTheOrderAndRefusesABadLength)
{
    DataProxyMail sent;
    sent.kind = DataProxyMail::kOrder;
    sent.ringValue = 4;
    sent.senderModule = 10;
    sent.order.proxyId = 999999999;
    sent.order.kind = DataProxyOrder::kLoad;
    sent.order.length = DataProxyMail::kMaxDataBytes;
    // The last byte of the largest order, index 175 of 176: it arrives only if the mail carries
    // the data in full length.
    sent.order.data[175] = 0xAB;
    ZelMail mail;
    sent.toMail(mail);
    EXPECT_EQ(DataProxyMail::kMessageId, mail.getMsgId());

    DataProxyMail received;
    received.fromMail(mail);
    EXPECT_EQ(DataProxyMail::kOrder, received.kind);
    EXPECT_EQ(4, received.ringValue);
    EXPECT_EQ(10, received.senderModule);
    EXPECT_EQ(999999999, received.order.proxyId);
    EXPECT_EQ(176, received.order.length);
    EXPECT_EQ(0xAB, received.order.data[175]);

    // A length the payload cannot hold reads as no data.
    ZelMail bad;
    bad.putLong(3);
    bad.putLong(0);
    bad.putLong(0);
    bad.putLong(1);
    bad.putLong(-3);
    // The sixth value is read as the length, and 5000 is far above the 176 bytes an order can
    // hold.
    bad.putLong(5000);
    // received still has the length 176 from the good mail, so the 0 below shows that the bad
    // length was replaced and not just skipped.
    received.fromMail(bad);
    EXPECT_EQ(0, received.order.length);
}

} // namespace
