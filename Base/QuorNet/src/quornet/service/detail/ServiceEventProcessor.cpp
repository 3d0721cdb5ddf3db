/*
 * Carries commands from other threads to a single worker through a bounded queue. Senders append
 * under a lock and wait while the queue is full; the worker takes the whole queue in one step and
 * runs the batch with the lock released. A count of waiting senders and one OS event, both handled
 * under that lock, tell the worker when somebody has to be let go. Closing lifts the bound for
 * good, so that no sender stays blocked.
 */
#include "QuorNet/quornet/service/detail/ServiceEventProcessor.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/util/PooledList.h"

namespace zel::quornet::service::detail {

class ServiceEventProcessorImpl {
public:
    explicit ServiceEventProcessorImpl(const ServiceEventProcessor::Config& config)
        : m_config(config), m_lock("ServiceEventProcessorImpl")
    {
        zel::assert::assertNotNull(config.spNetListeners.get(), "config.spNetListeners", "ServiceEventProcessor",
                                   __LINE__);
        zel::assert::assertNotNull(config.pOsShell, "config.pOsShell", "ServiceEventProcessor", __LINE__);
        zel::assert::assertNotNull(config.pEventThread, "config.pEventThread", "ServiceEventProcessor", __LINE__);
        m_config.pOsShell->OSH_createEvent(&m_room, "ServiceEventProcessorRoom");
    }

    ~ServiceEventProcessorImpl() { m_config.pOsShell->OSH_deleteEvent(m_room); }

    ServiceEventProcessorImpl(const ServiceEventProcessorImpl&) = delete;
    ServiceEventProcessorImpl& operator=(const ServiceEventProcessorImpl&) = delete;

    void dispatch(const LEventPtr& event)
    {
        // The worker is exempt from the bound: it alone empties the queue, so waiting for room
        // would block it forever.
        const bool onWorker = isEventThread();
        bool waited = false;
        for (;;) {
            {
                PolicyLock lock(m_lock);
                // The sender takes itself off the count only after it holds the lock again, since
                // m_waiting is guarded by m_lock.
                if (waited) {
                    --m_waiting;
                }
                if (onWorker || m_closed || m_queue.size() < m_config.capacity) {
                    m_queue.push_back(event);
                    break;
                }
                // Reset under the lock: the worker sets the event only after
                // it has taken an event off the queue, under the same lock.
                ++m_waiting;
                m_config.pOsShell->OSH_resetEvent(m_room);
            }
            // Waits with the lock released, or the worker could not take the queue. With a
            // capacity of 2 and two events queued, a third sender stops here until the worker's
            // splice, then tests the size again, as other senders may have filled the queue first.
            m_config.pOsShell->OSH_waitEvent(m_room);
            waited = true;
        }
        // The signal follows the append, so a worker woken by it finds the event in the queue.
        if (!m_config.spWake) {
            return;
        }
        if (onWorker) {
            m_config.spWake->signalOnWorker();
        } else {
            m_config.spWake->signal();
        }
    }
    bool isEventThread() const { return m_config.pEventThread->isCurrentThread(); }

    // Runs what an earlier call left when a command threw, then takes
    // everything queued under one lock, runs it, and looks again: the
    // commands that ran may have queued more.
    void processEvents()
    {
        for (;;) {
            while (!m_taken.empty()) {
                // Moved out and popped before it runs, so a command that throws is not run a
                // second time and the rest of the batch stays for the next call.
                const LEventPtr event = std::move(m_taken.front());
                m_taken.pop_front();
                if (event->getEventNumber() != EvCommand::kEventNumber) {
                    continue;
                }
                if (const auto* command = dynamic_cast<const EvCommand*>(event.get())) {
                    command->getCommand().execute();
                }
            }
            // Held to the end of this pass only; the commands just taken run in the next pass
            // without it and may call dispatch().
            PolicyLock lock(m_lock);
            if (m_queue.empty()) {
                return;
            }
            m_taken.splice(m_taken.end(), m_queue);
            if (m_waiting > 0) {
                m_config.pOsShell->OSH_setEvent(m_room);
            }
        }
    }

    void close()
    {
        PolicyLock lock(m_lock);
        m_closed = true;
        if (m_waiting > 0) {
            m_config.pOsShell->OSH_setEvent(m_room);
        }
    }

private:
    ServiceEventProcessor::Config m_config;
    zel::thread::CriticalSection m_lock;
    zel::util::PooledList<LEventPtr> m_queue;
    // The worker's batch, taken off the queue; only the worker touches it.
    zel::util::PooledList<LEventPtr> m_taken;
    OSH_Event m_room = nullptr;
    std::uint32_t m_waiting = 0;
    bool m_closed = false;
};

ServiceEventProcessor::ServiceEventProcessor(const Config& config)
    : m_impl(std::make_unique<ServiceEventProcessorImpl>(config))
{
}

ServiceEventProcessor::~ServiceEventProcessor() = default;

void ServiceEventProcessor::dispatch(const LEventPtr& event)
{
    m_impl->dispatch(event);
}

bool ServiceEventProcessor::isEventThread() const
{
    return m_impl->isEventThread();
}

void ServiceEventProcessor::processEvents()
{
    m_impl->processEvents();
}

void ServiceEventProcessor::close()
{
    m_impl->close();
}

} // namespace zel::quornet::service::detail
