// Test doubles of the distributed event tests: a recording dispatcher, a
// recording registry, an event service with a thread of its own, a node
// table and the process-wide collaborators of the dispatcher proxies.
#ifndef ZELGENERAL_TESTS_EVENT_REMOTETESTSUPPORT_H
#define ZELGENERAL_TESTS_EVENT_REMOTETESTSUPPORT_H

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/node/IQuorNodeManager.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneralTest/Recorder.h"
#include "event/TestNode.h"

namespace remotetest {

using zel::events::Event;
using zel::events::IEventDispatcher;

// Long enough never to end a wait of a passing test.
constexpr std::chrono::seconds kPatience{10};

class RemoteRecordingDispatcher : public IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<Event>& event) override { m_events.add(event); }

    std::vector<boost::intrusive_ptr<Event>> events() { return m_events.values(); }

    // The events once there are at least count of them (bounded wait).
    std::vector<boost::intrusive_ptr<Event>> waitFor(std::size_t count) { return m_events.valuesOnce(count); }

    void clear() { m_events.clear(); }

private:
    zeltest::Recorder<boost::intrusive_ptr<Event>> m_events{kPatience};
};

// Records what is subscribed and cancelled; publishes to its own local
// dispatcher. The look-ups of other dispatchers are not served.
class RecordingRegistry : public zel::events::IEventRegistry {
public:
    struct Subscription {
        zel::events::IEventSubscription* subscription;
        IEventDispatcher* receiver;
    };

    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription,
                   IEventDispatcher* receiver) override
    {
        subscribe(subscription.get(), receiver);
    }
    void subscribe(zel::events::IEventSubscription* subscription, IEventDispatcher* receiver) override
    {
        if (onSubscribe) {
            onSubscribe();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_subscribed.push_back({subscription, receiver});
        m_log.push_back("subscribe");
    }
    void unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) noexcept override
    {
        unsubscribe(subscription.get());
    }
    void unsubscribe(zel::events::IEventSubscription* subscription) noexcept override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_unsubscribed.push_back(subscription);
        m_log.push_back("unsubscribe");
    }
    IEventDispatcher* getProcessDispatcher(const ProcessIdent& /*process*/) override { refuse(); }
    IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& /*node*/) override { refuse(); }
    IEventDispatcher* getNodeDispatcher(std::int32_t /*moduleId*/) override { refuse(); }
    IEventDispatcher* getLocalDispatcher() override { return &published; }
    void addRepublishFilter(zel::events::IRepublishFilter* /*filter*/) override { refuse(); }

    std::vector<Subscription> subscribed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_subscribed;
    }
    std::vector<zel::events::IEventSubscription*> unsubscribed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_unsubscribed;
    }
    std::vector<std::string> log()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }

    RemoteRecordingDispatcher published;
    std::function<void()> onSubscribe;

private:
    [[noreturn]] static void refuse()
    {
        throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__, "not served by the test registry");
    }

    std::mutex m_mutex;
    std::vector<Subscription> m_subscribed;
    std::vector<zel::events::IEventSubscription*> m_unsubscribed;
    std::vector<std::string> m_log;
};

class PumpThread : public zel::thread::IThread {
public:
    const ZelString& getName() const override { return m_name; }
    bool isCurrentThread() const override { return std::this_thread::get_id() == id; }
    void setPriority(TaskPriority /*priority*/) override {}
    std::int32_t getPriority() const override { return 0; }
    void start() override {}

    std::thread::id id;

private:
    ZelString m_name{"RemotePump"};
};

// An event service whose own thread hands every queued event, in arrival
// order, to every handler (until one marks it consumed). Subscriptions and
// publications go to the service's RecordingRegistry. The hooks let a test
// make an operation fail; runOnPump runs a function on the service's thread.
class PumpService : public zel::events::IEventService {
public:
    PumpService() : m_pump([this] { pump(); }) { m_thread.id = m_pump.get_id(); }
    ~PumpService() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_pump.join();
    }
    PumpService(const PumpService&) = delete;
    PumpService& operator=(const PumpService&) = delete;

    void dispatch(const boost::intrusive_ptr<Event>& event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(event);
        m_changed.notify_all();
    }
    zel::thread::IThread* getThread() const override { return const_cast<PumpThread*>(&m_thread); }
    // Returns once the queue is empty and nothing is being delivered.
    void dispatchAndWait(const boost::intrusive_ptr<Event>& event) override
    {
        dispatch(event);
        settle();
    }
    void addEventHandler(zel::events::IEventHandler* h) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_handlersMutex);
        m_handlers.push_back(h);
    }
    void removeEventHandler(zel::events::IEventHandler* h) noexcept override
    {
        std::lock_guard<std::recursive_mutex> lock(m_handlersMutex);
        m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), h), m_handlers.end());
    }
    zel::events::IEventRegistry* getEventRegistry() const override { return &registry; }

    void runOnPump(std::function<void()> function) { dispatch(new Call(std::move(function))); }

    void settle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, kPatience, [this] { return m_queue.empty() && !m_busy; });
    }

    bool isIdle()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_queue.empty() && !m_busy;
    }

    std::size_t handlerCount()
    {
        std::lock_guard<std::recursive_mutex> lock(m_handlersMutex);
        return m_handlers.size();
    }

    // Exceptions that escaped a handler, as their texts.
    std::vector<std::string> failures()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failures;
    }

    mutable RecordingRegistry registry;

private:
    class Call : public Event {
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN(Call, Event)
    public:
        explicit Call(std::function<void()> function) : Event(2, 0), function(std::move(function)) {}
        Call(const Call& other) = default;
        std::function<void()> function;
    };

    void pump()
    {
        for (;;) {
            boost::intrusive_ptr<Event> event;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_busy = false;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_stopping) {
                    return;
                }
                event = m_queue.front();
                m_queue.pop_front();
                m_busy = true;
            }
            deliver(*event);
        }
    }

    // A handler may add or remove handlers while it handles the event.
    void deliver(const Event& event)
    {
        try {
            if (const Call* call = dynamic_cast<const Call*>(&event)) {
                call->function();
                return;
            }
            std::lock_guard<std::recursive_mutex> lock(m_handlersMutex);
            const std::vector<zel::events::IEventHandler*> handlers = m_handlers;
            for (zel::events::IEventHandler* handler : handlers) {
                handler->handle(event);
                if (event.isConsumed()) {
                    break;
                }
            }
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_failures.push_back(e.what());
        }
    }

    PumpThread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<boost::intrusive_ptr<Event>> m_queue;
    bool m_busy = true;
    bool m_stopping = false;
    std::recursive_mutex m_handlersMutex;
    std::vector<zel::events::IEventHandler*> m_handlers;
    std::vector<std::string> m_failures;
    std::thread m_pump;
};

using nodetest::TestNode;

// Nodes by NetGuid, as the node manager answers them.
class NodeTable : public zel::quornet::node::IQuorNodeManager {
public:
    void add(const zel::quornet::service::NetGuid& guid, const zel::quornet::service::AddressPtr& address)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nodes[guid] = boost::shared_ptr<zel::quornet::node::IQuorNode>(new TestNode(address, guid));
    }

    void addNode(const zel::quornet::service::AddressPtr& /*address*/) override {}
    void addNodes(const std::vector<zel::quornet::service::AddressPtr>& /*addresses*/) override {}
    boost::shared_ptr<zel::quornet::node::IQuorNode> getNodeByModule(std::int32_t /*moduleNumber*/) const override
    {
        return {};
    }
    boost::shared_ptr<zel::quornet::node::IQuorNode> getNodeByAddress(
        const zel::quornet::service::AddressPtr& /*address*/) const override
    {
        return {};
    }
    boost::shared_ptr<zel::quornet::node::IQuorNode> getNodeByGuid(
        const zel::quornet::service::NetGuid& guid) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_nodes.find(guid);
        return found != m_nodes.end() ? found->second : boost::shared_ptr<zel::quornet::node::IQuorNode>();
    }

private:
    mutable std::mutex m_mutex;
    std::map<zel::quornet::service::NetGuid, boost::shared_ptr<zel::quornet::node::IQuorNode>> m_nodes;
};

// Passes every event on to the dispatcher set last; drops it while none
// is set.
class ForwardingDispatcher : public IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<Event>& event) override
    {
        if (IEventDispatcher* target = m_target.load()) {
            target->dispatch(event);
        }
    }
    void setTarget(IEventDispatcher* target) { m_target.store(target); }

private:
    std::atomic<IEventDispatcher*> m_target{nullptr};
};

// The process-wide collaborators that the dispatcher proxies are
// configured with in these tests; they live as long as the program, so a
// later test never finds them gone.
struct ProxyWorld {
    RemoteRecordingDispatcher distributed;
    ForwardingDispatcher forwarding;
    NodeTable nodes;

    // Configures both proxy classes with this world's collaborators, the
    // recording dispatcher as the distributed dispatcher, and forgets what
    // an earlier test recorded.
    static ProxyWorld& configure() { return configureWith(instance().distributed); }

    // The same with the forwarding dispatcher (forwarding to nothing yet).
    static ProxyWorld& configureForwarding()
    {
        instance().forwarding.setTarget(nullptr);
        return configureWith(instance().forwarding);
    }

private:
    static ProxyWorld& instance()
    {
        static ProxyWorld* const world = new ProxyWorld();
        return *world;
    }

    static ProxyWorld& configureWith(IEventDispatcher& distributedDispatcher)
    {
        ProxyWorld& world = instance();
        world.distributed.clear();
        zel::events::detail::LocalEventDispatcherProxy::configure(&distributedDispatcher, &world.nodes);
        zel::events::detail::RemoteEventDispatcherProxy::configure(&distributedDispatcher);
        return world;
    }
};

} // namespace remotetest

#endif
