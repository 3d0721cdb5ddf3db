/*
 * Assembles an event sender for one remote address from named properties. The collected services
 * and factories go into EventSenderFsmData, the state machine is built on that data, and the
 * returned sender wraps the machine.
 */
#include "QuorNet/event/detail/EventSenderBuilder.h"

#include "QuorNet/event/detail/EventSenderFsm.h"
#include "QuorNet/event/detail/JobSpoolerFactory.h"
#include "QuorNet/quornet/peer/IPeerManager.h"
#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeService.h"
#include "ZelGeneral/memory/IStopWatchFactory.h"

namespace zel::events::detail {

// The address is stored as a property too, so it replaces an earlier RemoteAddress and must be set
// before the reads below.
std::unique_ptr<IEventSender> EventSenderBuilder::build(const zel::quornet::service::AddressPtr& address)
{
    set("RemoteAddress", address);
    EventSenderFsmData::Params params;
    params.pEventService = get<IEventService*>("EventService");
    params.pTimerService = get<zel::time::ITimerService*>("TimerService");
    params.pPeerManager = get<zel::quornet::peer::IPeerManager*>("PeerManager");
    params.spStopWatchFactory =
        get<std::shared_ptr<zel::quornet::service::detail::IStopWatchFactory>>("StopWatchFactory");
    params.spConnectionServiceFactory =
        get<std::shared_ptr<zel::quornet::peer::detail::IConnectionServiceFactory>>("ConnectionServiceFactory");
    params.spRemoteAddress = get<zel::quornet::service::AddressPtr>("RemoteAddress");
    params.spJobSpoolerFactory = get<std::shared_ptr<IJobSpoolerFactory>>("JobSpoolerFactory");
    // Has to be owned by a shared_ptr, because the data hands weak_from_this() to its packing
    // jobs.
    auto data = std::make_shared<EventSenderFsmData>(params);
    return std::make_unique<EventSenderWithFsm>(std::make_shared<EventSenderFsm>(data));
}

} // namespace zel::events::detail
