// zel::quornet::service::detail::QuorNetServiceProxy: the network service
// that every user holds, from before the service exists. Until setService,
// listener registrations are queued (and then replayed in their order) and
// connection requests are dropped; afterwards every call is forwarded on
// the caller's thread. A call racing with setService is either replayed or
// forwarded, never lost. A second setService throws IllegalStateException
// "The QuorNetService was already set.".
#ifndef BASE_QUORNET_SERVICE_DETAIL_QUORNETSERVICEPROXY_H
#define BASE_QUORNET_SERVICE_DETAIL_QUORNETSERVICEPROXY_H

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "QuorNet/quornet/service/IQuorNetService.h"

namespace zel::quornet::service::detail {

class QuorNetServiceProxy : public IQuorNetService {
public:
    void requestConnection(const AddressPtr& address) override;
    void addNetListener(INetListener* pListener) override;
    void removeNetListener(INetListener* pListener) noexcept override;

    void setService(const std::shared_ptr<IQuorNetService>& service);

private:
    // The service, or null after queuing the call for the replay.
    std::shared_ptr<IQuorNetService> serviceOrQueue(std::function<void(IQuorNetService&)> call);

    std::recursive_mutex m_mutex;
    std::shared_ptr<IQuorNetService> m_service;
    std::vector<std::function<void(IQuorNetService&)>> m_deferred;
};

} // namespace zel::quornet::service::detail

#endif
