#include "QuorNet/quornet/peer/detail/InternalPeerBuilder.h"

#include "QuorNet/quornet/peer/detail/ChannelManager.h"
#include "QuorNet/quornet/peer/detail/InternalPeer.h"
#include "QuorNet/quornet/peer/detail/PacketReceiverManager.h"
#include "QuorNet/quornet/peer/detail/PeerSessionManagerBuilder.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::IQuorNetService;
using zel::quornet::service::NetGuid;
using zel::quornet::service::detail::IStopWatchFactory;

std::shared_ptr<IInternalPeer> InternalPeerBuilder::create(const zel::quornet::service::AddressPtr& address)
{
    auto channels = std::make_shared<ChannelManager>();
    auto receivers = std::make_shared<PacketReceiverManager>(get<zel::events::IEventService*>("EventService"),
                                                             get<IQuorNetService*>("QuorNetService"));
    auto sessions = std::make_shared<PeerSessionManagerBuilder>();
    sessions->set("EventService", get<zel::events::IEventService*>("EventService"));
    sessions->set("TimerService", get<zel::time::ITimerService*>("TimerService"));
    sessions->set("StopWatchFactory", get<std::shared_ptr<IStopWatchFactory>>("StopWatchFactory"));
    sessions->set("Guid", get<NetGuid>("MyGuid"));
    sessions->set("ConnectionAttemptTimeout", std::uint32_t{1500});
    sessions->set("SessionInfoTimeout", std::uint32_t{1000});
    auto data = std::make_shared<PeerFsmData>(get<zel::events::IEventService*>("EventService"), address,
                                              get<IQuorNetService*>("QuorNetService"), receivers, channels, sessions);
    auto fsm = std::make_shared<PeerFsm>(data);
    return std::make_shared<InternalPeer>(address, receivers, channels, fsm, data);
}

} // namespace zel::quornet::peer::detail
