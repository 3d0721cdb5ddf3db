// The worker's command queue and the net listener container: the bound of
// 300, commands posted from commands, other events discarded, and the
// change listeners told once.
#include "QuorNet/quornet/service/detail/ServiceEventProcessor.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "QuorNetTest/ContextFakes.h"
#include "TransportFakes.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using namespace zel::quornet::service;
using namespace zel::quornet::service::detail;

// An OS shell that tells the test when a dispatcher waits for room.
class WaitSignal : public zel::hw::OsShell {
public:
    // Tells the test before it blocks in the real shell. In the other order the test would hang:
    // the wait ends once room is made, and the thread that makes it is the one sitting in
    // waitForWaiter.
    void OSH_waitEvent(OSH_Event handle) override
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            ++waits;
        }
        m_changed.notify_all();
        zel::hw::OsShell::OSH_waitEvent(handle);
    }
    // Returns at once and only counts, so a test can show that a held sender is not polling with
    // sleeps.
    void OSH_sleep(std::uint32_t) override { ++sleeps; }

    // The count does not go down, so a wait that began before this call is seen as well and no
    // wake-up is lost.
    void waitForWaiter()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return waits > 0; });
    }

    // Guarded by m_lock while other threads run. The test on the worker reads it without the lock
    // because it starts no second thread.
    int waits = 0;
    std::atomic<int> sleeps{0};

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
};

// Counts the signals that would wake the worker.
class CountingWake : public zel::enet::IENetHostWake {
public:
    // The two kinds of signal are counted apart, so a test can tell whether a dispatch was taken
    // as coming from the worker or from another thread.
    void signal() override { ++signals; }
    void signalOnWorker() override { ++workerSignals; }
    bool wait(ENetHost*, std::uint32_t) override { return true; }
    std::atomic<int> signals{0};
    std::atomic<int> workerSignals{0};
};

class ServiceEventProcessorTest : public ::testing::Test {
protected:
    ServiceEventProcessorTest()
    {
        ServiceEventProcessor::Config config;
        config.spNetListeners = std::make_shared<NetListenerContainer>();
        // The shell and the thread are passed as raw pointers. They are declared before the
        // processor and so are destroyed after it; keep that order.
        config.pOsShell = &shell;
        config.pEventThread = &thread;
        config.spWake = wake;
        processor = std::make_unique<ServiceEventProcessor>(config);
    }

    // The command captures the fixture, so it must run before the test ends. Only a run raises the
    // count; a command that is dropped or destroyed leaves it alone.
    LEventPtr counting() { return new EvFunctorCommand([this] { ++executed; }); }

    WaitSignal shell;
    std::shared_ptr<CountingWake> wake = std::make_shared<CountingWake>();
    peertest::FakeThread thread;
    std::unique_ptr<ServiceEventProcessor> processor;
    std::atomic<int> executed{0};
};

// The 300 dispatches return on the test's own thread with nothing drained. The 301st needs a
// second thread, as it blocks until this one processes events.
TEST_F(ServiceEventProcessorTest, TheDispatchBeyondTheCapacityWaitsForTheWorker)
{
    for (int i = 0; i < 300; ++i) {
        processor->dispatch(counting());
    }
    EXPECT_EQ(wake->signals.load(), 300);
    std::atomic<bool> returned{false};
    std::thread sender([&] {
        processor->dispatch(counting());
        returned = true;
    });
    shell.waitForWaiter();
    // Not a race: nothing has been drained yet, so the sender cannot have found room.
    EXPECT_FALSE(returned.load());
    // Whether a pass runs before or after the sender queues its command is open, so the passes
    // repeat until its dispatch has returned. The command may still be queued then, which is why
    // one more pass follows the join.
    while (!returned.load()) {
        processor->processEvents();
    }
    sender.join();
    processor->processEvents();
    EXPECT_EQ(executed.load(), 301);
    EXPECT_EQ(wake->signals.load(), 301);
    EXPECT_EQ(shell.sleeps.load(), 0);
}

// Several senders held at the bound all get through as the worker drains.
TEST_F(ServiceEventProcessorTest, SendersWaitingAtTheBoundAllGetThrough)
{
    for (int i = 0; i < 300; ++i) {
        processor->dispatch(counting());
    }
    std::vector<std::thread> senders;
    std::atomic<int> returned{0};
    for (int s = 0; s < 4; ++s) {
        senders.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                processor->dispatch(counting());
            }
            ++returned;
        });
    }
    // At least one sender has met the bound before draining starts; otherwise the test could pass
    // without any wait.
    shell.waitForWaiter();
    // One pass is not enough: the senders bring 400 commands, more than the 300 the queue takes,
    // so they can be held again after a drain. In total 300 + 4 * 100 = 700 must run.
    while (returned.load() < 4) {
        processor->processEvents();
    }
    for (auto& sender : senders) {
        sender.join();
    }
    processor->processEvents();
    EXPECT_EQ(executed.load(), 700);
}

// Once the worker has stopped, a sender held at the bound goes on and later
// ones do not wait; what is queued is not run.
TEST_F(ServiceEventProcessorTest, ClosingLetsTheSendersAtTheBoundGo)
{
    for (int i = 0; i < 300; ++i) {
        processor->dispatch(counting());
    }
    std::thread sender([&] { processor->dispatch(counting()); });
    // The close has to come after the sender is held, or its release would not be exercised.
    shell.waitForWaiter();
    processor->close();
    sender.join();
    processor->dispatch(counting());
    // No pass is made in this test, so zero shows that neither close nor a later dispatch runs a
    // command by itself. The signals are 300 + 1 for the held sender + 1 after the close.
    EXPECT_EQ(executed.load(), 0);
    EXPECT_EQ(wake->signals.load(), 302);
}

TEST_F(ServiceEventProcessorTest, OnTheWorkerAFullQueueIsExceededInsteadOfWaitedOn)
{
    // Makes the test thread count as the worker. A wait here would be a deadlock, since the same
    // thread is the one that drains the queue; 302 is two beyond the bound.
    thread.current = true;
    EXPECT_TRUE(processor->isEventThread());
    for (int i = 0; i < 302; ++i) {
        processor->dispatch(counting());
    }
    EXPECT_EQ(shell.waits, 0);
    processor->processEvents();
    EXPECT_EQ(executed.load(), 302);
    EXPECT_EQ(wake->workerSignals.load(), 302);
    EXPECT_EQ(wake->signals.load(), 0);
}

TEST_F(ServiceEventProcessorTest, CommandsPostedByCommandsRunInTheSameCallAndOtherEventsAreDropped)
{
    // The inner dispatch happens while processEvents is running, so the processor is entered again
    // from its own command. The two runs expected are the inner command and the one queued last.
    processor->dispatch(new EvFunctorCommand([this] { processor->dispatch(counting()); }));
    // An event that is not a functor command. It must not stop the pass either, since a command
    // stands behind it.
    processor->dispatch(new zel::lfsm::LEvent(9999));
    processor->dispatch(counting());
    processor->processEvents();
    EXPECT_EQ(executed.load(), 2);
}

TEST_F(ServiceEventProcessorTest, ACommandThatThrowsLeavesTheRestQueued)
{
    processor->dispatch(new EvFunctorCommand([] { throw std::runtime_error("broken"); }));
    processor->dispatch(counting());
    // The exception leaves processEvents before the second command is reached. The next call does
    // not throw again, so the failed command has left the queue.
    EXPECT_THROW(processor->processEvents(), std::runtime_error);
    EXPECT_EQ(executed.load(), 0);
    processor->processEvents();
    EXPECT_EQ(executed.load(), 1);
}

class LoggingNetListener : public INetListener {
public:
    void peerConnected(const std::shared_ptr<IServicePeer>&) override { log.push_back("connected"); }
    void peerDisconnected(const std::shared_ptr<IServicePeer>&) override { log.push_back("disconnected"); }
    void serviceError(int result) override { log.push_back("error " + std::to_string(result)); }
    void packetListenerRemoved(IPacketListener*) override { log.push_back("removed"); }
    std::vector<std::string> log;
};

class ChangeListener : public INetListenerContainer::IChangeListener {
public:
    void listenerAdded(INetListenerContainer&, INetListener*) override { ++added; }
    void listenerRemoved(INetListenerContainer&, INetListener*) noexcept override { ++removed; }
    int added = 0;
    int removed = 0;
};

TEST(NetListenerContainerTest, ListsEachListenerOnceAndTellsTheChangeListeners)
{
    NetListenerContainer container;
    ChangeListener change;
    // Registered twice on purpose. Three addListener calls, one of them a repeat, must give 2: a
    // change listener held twice would count 4, and a reported repeat would make it 3.
    container.addChangeListener(&change);
    container.addChangeListener(&change);
    LoggingNetListener first;
    LoggingNetListener second;
    container.addListener(&first);
    container.addListener(&first);
    container.addListener(&second);
    EXPECT_EQ(container.getListenerCount(), 2u);
    EXPECT_EQ(change.added, 2);

    container.notifyServiceError(-1);
    // A null peer will do here, as the logging listener ignores its argument.
    container.notifyPeerConnected(nullptr);
    EXPECT_EQ(first.log, (std::vector<std::string>{"error -1", "connected"}));
    EXPECT_EQ(second.log, first.log);

    LoggingNetListener stranger;
    // Removing a listener that was not added is silently ignored and not reported.
    container.removeListener(&stranger);
    EXPECT_EQ(change.removed, 0);
    container.removeListener(&first);
    EXPECT_EQ(change.removed, 1);
    container.notifyPacketListenerRemoved(nullptr);
    EXPECT_EQ(first.log.size(), 2u);
    EXPECT_EQ(second.log.back(), "removed");

    EXPECT_THROW(container.addListener(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(container.addChangeListener(nullptr), zel::assert::AssertNotNullFailure);
}

TEST(ServiceEventProcessorConfigTest, MissingCollaboratorsAreNamed)
{
    // The wake is left out too, but the failure must name the event thread; the registry tests
    // build a processor without a wake.
    ServiceEventProcessor::Config config;
    config.spNetListeners = std::make_shared<NetListenerContainer>();
    config.pOsShell = zel::hw::OsShell::instance();
    try {
        ServiceEventProcessor processor(config);
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("config.pEventThread"), std::string::npos);
    }
}

} // namespace
