// The network service and its builder on 127.0.0.1 within this program:
// requests posted before start, a pass that throws, the named missing
// collaborators, a taken port and a builder property missing after the
// host was made.
#include "QuorNet/quornet/service/detail/QuorNetServiceBuilder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Hw/os_shell_tasks.h"
#include "QuorNet/enet/ENetGlobalApi.h"
#include "QuorNet/enet/ENetHostApi.h"
#include "QuorNet/enet/ENetHostWake.h"
#include "support/PrintCapture.h"
#include "TransportFakes.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/TestPorts.h"
#include "ZelGeneral/thread/LightWeightThread.h"

namespace {

using namespace zel::quornet::service;
using namespace zel::quornet::service::detail;
using namespace std::chrono_literals;

// The port at the offset among the test process's own.
std::uint16_t ownPort(int offset)
{
    return static_cast<std::uint16_t>(testPort(offset));
}

class QuorNetServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("QuorNetTests", false);
        }
        zel::enet::ENetGlobalApi::instance()->initialize();
    }

    static std::unique_ptr<QuorNetService> build(std::uint16_t port, std::vector<EndPointIp4> accepted)
    {
        QuorNetServiceBuilder builder;
        builder.set("EndPoint", EndPointIp4(127, 0, 0, 1, port));
        builder.set("MaxPeerCount", std::uint32_t{8});
        builder.set("ThreadPrio", std::int32_t{27});
        builder.set("AcceptedPeers", accepted);
        return builder.build();
    }

    // A bare ENet host on 127.0.0.1 at the port of the offset.
    static std::shared_ptr<ENetHost> ownHost(int offset)
    {
        zel::enet::IENetHostApi* const hostApi = zel::enet::ENetHostApi::instance();
        ENetAddress address{};
        address.host = 0x0100007Fu;
        address.port = ownPort(offset);
        return std::shared_ptr<ENetHost>(hostApi->create(&address, 2, 0, 0, 0),
                                         [hostApi](ENetHost* h) { hostApi->destroy(h); });
    }

    // Polls for at most ten seconds.
    static bool eventually(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
};

class ServiceListener : public INetListener {
public:
    void peerConnected(const std::shared_ptr<IServicePeer>& peer) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        connected.push_back(peer->getRemoteAddress()->toString());
    }
    void peerDisconnected(const std::shared_ptr<IServicePeer>&) override {}
    void serviceError(int) override {}
    void packetListenerRemoved(IPacketListener*) override {}

    std::vector<std::string> seen()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return connected;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> connected;
};

TEST_F(QuorNetServiceTest, RequestsPostedBeforeStartAreCarriedOutOnceItRuns)
{
    const EndPointIp4 first(127, 0, 0, 1, ownPort(3));
    const EndPointIp4 second(127, 0, 0, 1, ownPort(10));
    auto a = build(ownPort(3), {second});
    auto b = build(ownPort(10), {first});
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    ServiceListener aListener;
    ServiceListener bListener;
    a->addNetListener(&aListener);
    a->requestConnection(new EndPointIp4(second));
    b->addNetListener(&bListener);
    EXPECT_THROW(a->addNetListener(nullptr), zel::assert::AssertNotNullFailure);
    // Before start no worker runs that could carry the request out.
    EXPECT_TRUE(aListener.seen().empty());

    a->start();
    b->start();
    EXPECT_TRUE(eventually([&] { return !aListener.seen().empty() && !bListener.seen().empty(); }));
    EXPECT_EQ(aListener.seen(), (std::vector<std::string>{"127.0.0.1:" + std::to_string(ownPort(10))}));
    EXPECT_EQ(bListener.seen(), (std::vector<std::string>{"127.0.0.1:" + std::to_string(ownPort(3))}));
    EXPECT_EQ(a->getDropCount(), 0u);
    a->removeNetListener(&aListener);
    b->removeNetListener(&bListener);
}

TEST_F(QuorNetServiceTest, ATakenPortBuildsNothingAndAFailedBuildFreesItsPort)
{
    auto first = build(ownPort(5), {});
    ASSERT_TRUE(first);
    EXPECT_FALSE(build(ownPort(5), {}));

    QuorNetServiceBuilder incomplete;
    incomplete.set("EndPoint", EndPointIp4(127, 0, 0, 1, ownPort(6)));
    incomplete.set("MaxPeerCount", std::uint32_t{8});
    incomplete.set("AcceptedPeers", std::vector<EndPointIp4>{});
    try {
        incomplete.build();
        FAIL();
    } catch (const zel::util::NoSuchPropertyException& e) {
        EXPECT_NE(std::string(e.what()).find("Property 'ThreadPrio' does not exist."), std::string::npos);
    }
    EXPECT_TRUE(build(ownPort(6), {}));
}

// A pass collaborator that fails once, then counts its calls.
class FailingOnce : public IENetEventProcessor {
public:
    void process() override
    {
        if (calls.fetch_add(1) == 0) {
            throw std::runtime_error("boom");
        }
        std::this_thread::sleep_for(1ms);
    }
    std::atomic<int> calls{0};
};

class IdleTransmissions : public ITransmissionManager {
public:
    void process() override {}
    void add(const TransmissionCommandPtr&) override {}
    void cancel(ENetPeer*) override {}
};

class IdleRegistry : public IServicePeerRegistry {
public:
    void onConnect(ENetPeer*) override {}
    void onDisconnect(ENetPeer*) override {}
    bool onReceive(ENetEvent&) override { return false; }
    void connect(const AddressPtr&) override {}
};

TEST_F(QuorNetServiceTest, APassThatThrowsIsReportedAndTheLoopGoesOn)
{
    PrintCapture printed;
    auto thread = std::make_shared<zel::thread::LightWeightThread>(
        "ENetWorkerThread", ProcessSetup{TaskPriority{27}, StackSize{0x8000}, MailboxSize{300}}, true);
    auto listeners = std::make_shared<NetListenerContainer>();
    ServiceEventProcessor::Config processorConfig;
    processorConfig.spNetListeners = listeners;
    processorConfig.pOsShell = zel::hw::OsShell::instance();
    processorConfig.pEventThread = thread.get();
    auto failing = std::make_shared<FailingOnce>();

    QuorNetServiceConfig config;
    config.spServiceEventProcessor = std::make_shared<ServiceEventProcessor>(processorConfig);
    config.spENetEventProcessor = failing;
    config.spTransmissionManager = std::make_shared<IdleTransmissions>();
    config.spNetListeners = listeners;
    config.spPeerRegistry = std::make_shared<IdleRegistry>();
    {
        QuorNetServiceConfig withoutThread = config;
        try {
            QuorNetService service(withoutThread);
            FAIL();
        } catch (const zel::assert::AssertNotNullFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find("'config.spThread' must not be null."), std::string::npos);
        }
    }
    config.spThread = thread;
    QuorNetService service(config);
    service.start();
    EXPECT_TRUE(eventually([&] { return failing->calls.load() > 3; }));
    const auto lines = printed.all();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("QuorNetService: Crash ... boom") != std::string::npos;
                            }),
              1);
    EXPECT_THROW(service.start(), zel::exception::BaseException);
}

// Tells the test each listener the container takes.
class AddedSignal : public INetListenerContainer::IChangeListener {
public:
    void listenerAdded(INetListenerContainer&, INetListener*) override { added[count++].set_value(); }
    void listenerRemoved(INetListenerContainer&, INetListener*) noexcept override {}
    std::promise<void> added[2];
    int count = 0;
};

// What the worker queued for its own loop ends its next wait at once, as a
// signal of another thread does; once taken, neither leaves anything for
// the wait after (it times out). A wait that did not return would hang the
// test until the test runner's limit.
TEST_F(QuorNetServiceTest, TheWorkersOwnSignalAndAnotherThreadsEachEndOneWait)
{
    const std::shared_ptr<ENetHost> host = ownHost(8);
    ASSERT_TRUE(host);
    zel::enet::ENetHostWake wake;
    constexpr std::uint32_t kHour = 3600u * 1000u;
    wake.signalOnWorker();
    EXPECT_FALSE(wake.wait(host.get(), kHour));
    EXPECT_TRUE(wake.wait(host.get(), 0));
    std::thread other([&wake] { wake.signal(); });
    other.join();
    EXPECT_FALSE(wake.wait(host.get(), kHour));
    EXPECT_TRUE(wake.wait(host.get(), 0));
}

// The worker waits on its host for an hour when nothing comes: a command
// posted while it waits runs at once, and stopping does not wait either.
// Without the wake this test would hang until the test runner's limit.
TEST_F(QuorNetServiceTest, ACommandPostedWhileTheWorkerWaitsRunsWithoutWaitingForTheTimeOut)
{
    zel::enet::IENetHostApi* const hostApi = zel::enet::ENetHostApi::instance();
    const std::shared_ptr<ENetHost> host = ownHost(7);
    ASSERT_TRUE(host);
    auto wake = std::make_shared<zel::enet::ENetHostWake>();
    auto thread = std::make_shared<zel::thread::LightWeightThread>(
        "ENetWorkerThread", ProcessSetup{TaskPriority{27}, StackSize{0x8000}, MailboxSize{300}}, true);
    auto listeners = std::make_shared<NetListenerContainer>();
    AddedSignal signal;
    listeners->addChangeListener(&signal);
    ServiceEventProcessor::Config processorConfig;
    processorConfig.spNetListeners = listeners;
    processorConfig.pOsShell = zel::hw::OsShell::instance();
    processorConfig.pEventThread = thread.get();
    processorConfig.spWake = wake;

    auto transmissions = std::make_shared<IdleTransmissions>();
    auto registry = std::make_shared<IdleRegistry>();
    ENetEventProcessor::Config eventConfig;
    eventConfig.spENetHost = host;
    eventConfig.pHostApi = hostApi;
    eventConfig.spListeners = listeners;
    eventConfig.spPeerRegistry = registry;
    eventConfig.spTransmissionManager = transmissions;
    eventConfig.serviceTimeoutMs = 3600u * 1000u;
    eventConfig.spWake = wake;

    QuorNetServiceConfig config;
    config.spServiceEventProcessor = std::make_shared<ServiceEventProcessor>(processorConfig);
    config.spENetEventProcessor = std::make_shared<ENetEventProcessor>(eventConfig);
    config.spTransmissionManager = transmissions;
    config.spNetListeners = listeners;
    config.spPeerRegistry = registry;
    config.spThread = thread;
    config.spWake = wake;
    ServiceListener first;
    ServiceListener second;
    {
        QuorNetService service(config);
        service.start();
        service.addNetListener(&first);
        signal.added[0].get_future().wait();
        service.addNetListener(&second);
        signal.added[1].get_future().wait();
        EXPECT_EQ(listeners->getListenerCount(), 2u);
    }
    listeners->removeChangeListener(&signal);
}

} // namespace
