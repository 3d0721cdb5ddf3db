#include "QuorNet/quornet/service/detail/ENetEventProcessor.h"

#include <enet/enet.h>

#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::service::detail {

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
        bool mayWait = m_config.spWake != nullptr;
        std::uint32_t wait = mayWait ? 0 : m_config.serviceTimeoutMs;
        for (;;) {
            ENetEvent event{};
            const int result = m_config.pHostApi->service(m_config.spENetHost.get(), &event, wait);
            if (result == 0) {
                if (!mayWait) {
                    dropHalfClosed();
                    return;
                }
                mayWait = false;
                m_config.spWake->wait(m_config.spENetHost.get(), m_config.serviceTimeoutMs);
                continue;
            }
            if (result < 0) {
                m_config.spListeners->notifyServiceError(result);
                return;
            }
            wait = 0;
            mayWait = false;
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
    }

private:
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
