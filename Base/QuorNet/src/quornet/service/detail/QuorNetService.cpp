/*
 * Drives the network service from one worker thread, whose loop runs queued commands, then
 * outgoing transmissions, then ENet events, until a running flag drops to zero. Requests that
 * touch peers or listeners are wrapped as functor commands and handed to the service event
 * processor, so they take effect when the loop reaches them and not when the call returns. The two
 * counters are read directly on the caller's thread. Nothing runs before start(), and destruction
 * stops the loop before it closes the command queue.
 */
#include "QuorNet/quornet/service/detail/QuorNetService.h"

#include <atomic>
#include <exception>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/thread/IRunnable.h"

namespace zel::quornet::service::detail {

class QuorNetServiceImpl : public zel::thread::IRunnable {
public:
    explicit QuorNetServiceImpl(const QuorNetServiceConfig& config) : m_config(config), m_running(0)
    {
        const char* const source = "QuorNetService";
        zel::assert::assertNotNull(config.spServiceEventProcessor.get(), "config.spServiceEventProcessor", source,
                                   __LINE__);
        zel::assert::assertNotNull(config.spENetEventProcessor.get(), "config.spENetEventProcessor", source, __LINE__);
        zel::assert::assertNotNull(config.spTransmissionManager.get(), "config.spTransmissionManager", source,
                                   __LINE__);
        zel::assert::assertNotNull(config.spNetListeners.get(), "config.spNetListeners", source, __LINE__);
        zel::assert::assertNotNull(config.spPeerRegistry.get(), "config.spPeerRegistry", source, __LINE__);
        zel::assert::assertNotNull(config.spThread.get(), "config.spThread", source, __LINE__);
    }

    ~QuorNetServiceImpl() override
    {
        // The flag falls before the wake signal: a worker woken first could test the flag while it
        // is still 1 and go back to waiting.
        m_running.exchange(0);
        if (m_config.spWake) {
            m_config.spWake->signal();
        }
        // On the worker itself this wait would never end, since the thread cannot become idle
        // while it waits for itself.
        if (!m_config.spThread->isCurrentThread()) {
            m_config.spThread->waitUntilIdle();
        }
        // Nothing takes commands any more: a sender held at the queue's
        // bound goes on.
        m_config.spServiceEventProcessor->close();
    }

    void start()
    {
        // Raised before the thread gets the runnable, because run() tests the flag first and would
        // return at once on 0.
        m_running.exchange(1);
        try {
            m_config.spThread->execute(this);
            m_config.spThread->start();
        } catch (...) {
            m_running.exchange(0);
            throw;
        }
    }

    void run() override
    {
        while (m_running.load() != 0) {
            // The try sits inside the loop, so an exception costs the rest of one round and not
            // the worker: a throwing command skips both process() calls until the next round.
            try {
                m_config.spServiceEventProcessor->processEvents();
                m_config.spTransmissionManager->process();
                m_config.spENetEventProcessor->process();
            } catch (const std::exception& e) {
                printHook("QuorNetService: Crash ... %s", e.what());
            } catch (...) {
                printHook("QuorNetService: Crash ...");
            }
        }
    }

    void post(std::function<void()> work)
    {
        m_config.spServiceEventProcessor->dispatch(new EvFunctorCommand(std::move(work)));
    }

    QuorNetServiceConfig m_config;
    std::atomic<std::int32_t> m_running;
};

QuorNetService::QuorNetService(const QuorNetServiceConfig& config)
    : m_impl(std::make_unique<QuorNetServiceImpl>(config))
{
}

QuorNetService::~QuorNetService()
{
    m_impl.reset();
}

void QuorNetService::start()
{
    m_impl->start();
}

void QuorNetService::requestConnection(const AddressPtr& address)
{
    IServicePeerRegistry* registry = m_impl->m_config.spPeerRegistry.get();
    m_impl->post([registry, address] { registry->connect(address); });
}

void QuorNetService::addNetListener(INetListener* pListener)
{
    zel::assert::assertNotNull(pListener, "pListener", "QuorNetService", __LINE__);
    INetListenerContainer* listeners = m_impl->m_config.spNetListeners.get();
    m_impl->post([listeners, pListener] { listeners->addListener(pListener); });
}

void QuorNetService::removeNetListener(INetListener* pListener) noexcept
{
    // The listener must stay alive until the worker has run this command, as it can still be
    // called until then.
    INetListenerContainer* listeners = m_impl->m_config.spNetListeners.get();
    m_impl->post([listeners, pListener] { listeners->removeListener(pListener); });
}

std::uint64_t QuorNetService::getDropCount() const
{
    return m_impl->m_config.spPeerFilter ? m_impl->m_config.spPeerFilter->getDropCount() : 0;
}

std::uint64_t QuorNetService::getShortPacketCount() const
{
    // The count belongs to the concrete registry, so another implementation of the interface reads
    // as 0.
    const auto* registry = dynamic_cast<const ServicePeerRegistry*>(m_impl->m_config.spPeerRegistry.get());
    return registry != nullptr ? registry->getShortPacketCount() : 0;
}

} // namespace zel::quornet::service::detail
