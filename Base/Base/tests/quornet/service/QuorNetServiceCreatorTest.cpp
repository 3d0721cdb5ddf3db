// The network service proxy (queued registrations, dropped requests, one
// service only) and the creator that builds the service on 127.0.0.1,
// retrying while the port is taken.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/quornet/service/detail/QuorNetServiceCreator.h"
#include "QuorNet/enet/ENetGlobalApi.h"
#include "QuorNet/quornet/service/INetListener.h"
#include "QuorNet/quornet/service/detail/QuorNetServiceBuilder.h"
#include "support/PrintCapture.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/TestPorts.h"
#include "Hw/os_shell_tasks.h"
#include "support/ManualTimerService.h"

namespace {

using namespace zel::quornet::service;
using namespace zel::quornet::service::detail;

// Keeps each call as text in arrival order, so a test can compare the whole sequence with one
// vector.
class RecordingService : public IQuorNetService {
public:
    void requestConnection(const AddressPtr&) override { log.push_back("request"); }
    void addNetListener(INetListener* l) override
    {
        // The last three decimal digits of the address identify the listener, without leading
        // zeros: an address of 5042 is logged as "add 42". tag() has to use the same formula, or
        // the comparisons no longer match.
        log.push_back("add " + std::to_string(reinterpret_cast<std::uintptr_t>(l) % 1000));
    }
    void removeNetListener(INetListener* l) noexcept override
    {
        log.push_back("remove " + std::to_string(reinterpret_cast<std::uintptr_t>(l) % 1000));
    }
    std::vector<std::string> log;
};

class NullListener : public INetListener {
public:
    void peerConnected(const std::shared_ptr<IServicePeer>&) override {}
    void peerDisconnected(const std::shared_ptr<IServicePeer>&) override {}
    void serviceError(int) override {}
    void packetListenerRemoved(IPacketListener*) override {}
};

std::string tag(const char* what, INetListener* l)
{
    return std::string(what) + " " + std::to_string(reinterpret_cast<std::uintptr_t>(l) % 1000);
}

TEST(QuorNetServiceProxyTest, QueuesRegistrationsInOrderAndDropsRequests)
{
    QuorNetServiceProxy proxy;
    NullListener a, b;
    proxy.addNetListener(&a);
    // This request sits between the two adds, so the exact comparison below fails if it is
    // replayed anywhere in the sequence.
    proxy.requestConnection(new EndPointIp4(127, 0, 0, 1, 1));
    proxy.addNetListener(&b);
    proxy.removeNetListener(&a);
    auto service = std::make_shared<RecordingService>();
    // Handing over the service replays the waiting calls. The removal of a is replayed too and
    // does not cancel its earlier add, hence three entries.
    proxy.setService(service);
    EXPECT_EQ((std::vector<std::string>{tag("add", &a), tag("add", &b), tag("remove", &a)}), service->log);

    proxy.requestConnection(new EndPointIp4(127, 0, 0, 1, 1));
    EXPECT_EQ("request", service->log.back());
    try {
        proxy.setService(std::make_shared<RecordingService>());
        FAIL() << "no exception";
    } catch (const zel::exception::IllegalStateException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("The QuorNetService was already set."));
    }
}

TEST(QuorNetServiceCreatorTest, RetriesWhileThePortIsTakenThenHandsTheServiceOver)
{
    OSH_setQuiet(true);
    // The initialisation belongs to the whole process, so it is skipped when something has already
    // done it.
    if (!OSH_isInitialised()) {
        OSH_init("QuorNetCreatorTest", false);
    }
    zel::enet::ENetGlobalApi::instance()->initialize();
    // The last of the process's own ports, apart from those of the network
    // tests' programs.
    const int port = testPort(kTestPortCount - 1);
    const EndPointIp4 endPoint(127, 0, 0, 1, static_cast<std::uint16_t>(port));
    const std::string shown = "[ 127.0.0.1:" + std::to_string(port) + " ]";
    QuorNetServiceBuilder blockerBuilder;
    blockerBuilder.set("EndPoint", endPoint);
    blockerBuilder.set("MaxPeerCount", std::uint32_t{4});
    blockerBuilder.set("ThreadPrio", std::int32_t{27});
    blockerBuilder.set("AcceptedPeers", std::vector<EndPointIp4>());
    // A real service takes the port first, which makes the creator's first attempt below fail.
    std::unique_ptr<QuorNetService> blocker = blockerBuilder.build();
    ASSERT_TRUE(blocker);

    PrintCapture print;
    // Timers run out only when fireAll() is called, so the test does not wait for the 2500
    // periods.
    ManualTimerService timers;
    QuorNetServiceProxy proxy;
    NullListener listener;
    proxy.addNetListener(&listener);
    {
        QuorNetServiceCreator creator(&timers, &proxy, endPoint, 200, TaskPriority{27}, {});
        // The constructor only starts a timer; the first attempt comes when that timer fires.
        ASSERT_EQ(1u, timers.count());
        EXPECT_EQ(2500, timers.periods()[0]);
        timers.fireAll();
        EXPECT_TRUE(print.contains("Failed to create QuorNet service at " + shown));
        ASSERT_EQ(1u, timers.count());
        // periods() also keeps the timers that have fired, while count() tells only the pending
        // ones. The retry is therefore entry 1 although one timer is pending.
        EXPECT_EQ(2500, timers.periods()[1]);

        blocker.reset();   // the port is free again
        timers.fireAll();
        EXPECT_TRUE(print.contains("Created QuorNet service at " + shown));
        EXPECT_EQ(0u, timers.count());
    }
    EXPECT_THROW(QuorNetServiceCreator(nullptr, &proxy, endPoint, 200, TaskPriority{27}, {}),
                 zel::assert::AssertNotNullFailure);
    // The listener is declared after the proxy and is destroyed before it, so it is taken out
    // while both still exist.
    proxy.removeNetListener(&listener);
}

} // namespace
