#include "QuorNet/quornet/service/detail/ENetEventProcessor.h"

#include <enet/enet.h>

#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::service::detail {

namespace {

// A flush leaves ENet's time-outs and resends alone; only a service call
// checks them. Passes that come one after the other for posted commands
// read the socket at least this often, so a peer that stops answering is
// still found out.
constexpr std::uint32_t kPassesBetweenReads = 16;

} // namespace

class ENetEventProcessorImpl {
public:
    explicit ENetEventProcessorImpl(const ENetEventProcessor::Config& config) : m_config(config)
    {
        zel::assert::assertNotNull(config.spENetHost.get(), "config.spENetHost", "ENetEventProcessor", __LINE__);
        zel::assert::assertNotNull(config.pHostApi, "config.pHostApi", "ENetEventProcessor", __LINE__);
        zel::assert::assertNotNull(config.spListeners.get(), "config.spListeners", "ENetEventProcessor", __LINE__);
        zel::assert::assertNotNull(config.spPeerRegistry.get(), "config.spPeerRegistry", "ENetEventProcessor",
                                   __LINE__);
        zel::assert::assertNotNull(config.spTransmissionManager.get(), "config.spTransmissionManager",
                                   "ENetEventProcessor", __LINE__);
    }

    void process()
    {
        if (m_config.spWake == nullptr) {
            serviceUntilIdle();
            return;
        }
        ENetHost* const host = m_config.spENetHost.get();
        ENetEvent event{};
        int result = 0;
        if (m_readSocket || m_passesWithoutRead >= kPassesBetweenReads) {
            m_passesWithoutRead = 0;
            result = m_config.pHostApi->service(host, &event, 0);
        } else {
            ++m_passesWithoutRead;
            // Nothing came since the socket was last read: send what the
            // pass queued and take what ENet holds, without a read that
            // would find the socket empty.
            m_config.pHostApi->flush(host);
            result = m_config.pHostApi->checkEvents(host, &event);
        }
        m_readSocket = false;
        bool routed = false;
        while (result > 0) {
            route(event);
            routed = true;
            result = m_config.pHostApi->checkEvents(host, &event);
        }
        if (result < 0) {
            m_config.spListeners->notifyServiceError(result);
            return;
        }
        if (routed) {
            // The worker loop runs what the listeners posted, then comes
            // back here; the socket is read again once the wait finds it
            // readable.
            return;
        }
        // Before the wait, not after it: the look over every peer of the host
        // finds only what this pass's service or flush left, and after the
        // wait it would stand between a datagram or a command and its pass.
        dropHalfClosed();
        m_readSocket = m_config.spWake->wait(host, m_config.serviceTimeoutMs);
    }

private:
    // Without a wake: the first service call waits up to the time-out.
    void serviceUntilIdle()
    {
        std::uint32_t wait = m_config.serviceTimeoutMs;
        for (;;) {
            ENetEvent event{};
            const int result = m_config.pHostApi->service(m_config.spENetHost.get(), &event, wait);
            if (result == 0) {
                dropHalfClosed();
                return;
            }
            if (result < 0) {
                m_config.spListeners->notifyServiceError(result);
                return;
            }
            wait = 0;
            route(event);
        }
    }

    void route(ENetEvent& event)
    {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            m_config.spPeerRegistry->onConnect(event.peer);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            disconnected(event.peer);
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            m_config.spPeerRegistry->onReceive(event);
            break;
        default:
            break;
        }
    }

    void disconnected(ENetPeer* peer)
    {
        m_config.spPeerRegistry->onDisconnect(peer);
        m_config.spTransmissionManager->cancel(peer);
    }

    void dropHalfClosed()
    {
        m_halfClosed.clear();
        m_config.pHostApi->collectHalfClosed(m_config.spENetHost.get(), m_halfClosed);
        for (ENetPeer* peer : m_halfClosed) {
            disconnected(peer);
        }
    }

    ENetEventProcessor::Config m_config;
    std::vector<ENetPeer*> m_halfClosed;
    // The socket may hold a datagram: read it in the next pass.
    bool m_readSocket = true;
    std::uint32_t m_passesWithoutRead = 0;
};

ENetEventProcessor::ENetEventProcessor(const Config& config)
    : m_impl(std::make_unique<ENetEventProcessorImpl>(config))
{
}

ENetEventProcessor::~ENetEventProcessor() = default;

void ENetEventProcessor::process()
{
    m_impl->process();
}

} // namespace zel::quornet::service::detail
