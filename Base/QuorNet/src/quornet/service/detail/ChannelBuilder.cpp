/*
 * Makes channels that differ in their id and share the other properties, which have to be set
 * before create(). The id is stored as a property too, replacing that of the call before.
 */
#include "QuorNet/quornet/service/detail/ChannelBuilder.h"

namespace zel::quornet::service::detail {

std::unique_ptr<IInternalChannel> ChannelBuilder::create(ChannelId id)
{
    set("ChannelId", id);
    Channel::Config config;
    config.id = get<ChannelId>("ChannelId");
    config.pServiceEventProcessor = get<IServiceEventProcessor*>("ServiceEventProcessor");
    config.pTransmissionManager = get<ITransmissionManager*>("TransmissionManager");
    config.spIdGenerator = get<std::shared_ptr<TransmissionIdGenerator>>("TransmissionIdGenerator");
    config.spStopWatchFactory = get<std::shared_ptr<IStopWatchFactory>>("StopWatchFactory");
    return std::make_unique<Channel>(config);
}

} // namespace zel::quornet::service::detail
