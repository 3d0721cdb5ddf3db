// zel::quornet::service::detail::ChannelBuilder: makes the channels of the
// service peers from its properties:
//   "ServiceEventProcessor"    IServiceEventProcessor*
//   "TransmissionManager"      ITransmissionManager*
//   "TransmissionIdGenerator"  std::shared_ptr<TransmissionIdGenerator>
//   "StopWatchFactory"         std::shared_ptr<IStopWatchFactory>
//   "ChannelId"                ChannelId (written by create itself)
// A missing or mistyped property throws the property exceptions and no
// channel is made.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_CHANNELBUILDER_H
#define QUORNET_QUORNET_SERVICE_DETAIL_CHANNELBUILDER_H

#include "QuorNet/quornet/service/detail/Channel.h"
#include "ZelGeneral/util/Properties.h"

namespace zel::quornet::service::detail {

class ChannelBuilder : public IChannelFactory, public zel::util::Properties {
public:
    std::unique_ptr<IInternalChannel> create(ChannelId id) override;
};

} // namespace zel::quornet::service::detail

#endif
