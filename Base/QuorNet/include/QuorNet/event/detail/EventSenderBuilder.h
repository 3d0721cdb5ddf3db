// zel::events::detail::IEventSenderFactory: makes the event sender of a
// remote address.
//
// zel::events::detail::EventSenderBuilder makes it from its properties,
// all set before the first build:
//
//   "EventService"              zel::events::IEventService*
//   "TimerService"              zel::time::ITimerService*
//   "PeerManager"               zel::quornet::peer::IPeerManager*
//   "StopWatchFactory"          std::shared_ptr<IStopWatchFactory>
//   "ConnectionServiceFactory"  std::shared_ptr<IConnectionServiceFactory>
//   "JobSpoolerFactory"         std::shared_ptr<IJobSpoolerFactory> (packers)
//   "RemoteAddress"             AddressPtr, set by build
//
// A missing property or one of another type throws the property
// exceptions (ZelGeneral/util/PropertyExceptions.h); the sender's own
// checks follow (EventSenderFsmData.h).
#ifndef QUORNET_EVENT_DETAIL_EVENTSENDERBUILDER_H
#define QUORNET_EVENT_DETAIL_EVENTSENDERBUILDER_H

#include <memory>

#include "QuorNet/event/detail/IEventSender.h"
#include "ZelGeneral/quornet/service/Address.h"
#include "ZelGeneral/util/Properties.h"

namespace zel::events::detail {

class IEventSenderFactory {
public:
    virtual std::unique_ptr<IEventSender> build(const zel::quornet::service::AddressPtr& address) = 0;
    virtual ~IEventSenderFactory() = default;
};

class EventSenderBuilder : public IEventSenderFactory, public zel::util::Properties {
public:
    std::unique_ptr<IEventSender> build(const zel::quornet::service::AddressPtr& address) override;
};

} // namespace zel::events::detail

#endif
