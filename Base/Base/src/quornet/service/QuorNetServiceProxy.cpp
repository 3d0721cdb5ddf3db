#include "Base/quornet/service/detail/QuorNetServiceProxy.h"

#include <string>

#include "ZelBasic/Exceptions.h"

namespace zel::quornet::service::detail {

std::shared_ptr<IQuorNetService> QuorNetServiceProxy::serviceOrQueue(std::function<void(IQuorNetService&)> call)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_service && call) {
        m_deferred.push_back(std::move(call));
    }
    return m_service;
}

void QuorNetServiceProxy::requestConnection(const AddressPtr& address)
{
    if (const auto service = serviceOrQueue(nullptr)) {
        service->requestConnection(address);
    }
}

void QuorNetServiceProxy::addNetListener(INetListener* pListener)
{
    if (const auto service = serviceOrQueue([pListener](IQuorNetService& s) { s.addNetListener(pListener); })) {
        service->addNetListener(pListener);
    }
}

void QuorNetServiceProxy::removeNetListener(INetListener* pListener) noexcept
{
    if (const auto service = serviceOrQueue([pListener](IQuorNetService& s) { s.removeNetListener(pListener); })) {
        service->removeNetListener(pListener);
    }
}

void QuorNetServiceProxy::setService(const std::shared_ptr<IQuorNetService>& service)
{
    // The replay runs under the lock: a call made meanwhile waits for it, so
    // the calls reach the service in the order they were made. The service
    // only posts them to its worker, so this never waits for another thread.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_service) {
        throw zel::exception::IllegalStateException("Base/Base/Source/quornet/service/detail/QuorNetServiceProxy",
                                                    __LINE__, std::string("The QuorNetService was already set."));
    }
    m_service = service;
    std::vector<std::function<void(IQuorNetService&)>> deferred;
    deferred.swap(m_deferred);
    for (const auto& call : deferred) {
        call(*service);
    }
}

} // namespace zel::quornet::service::detail
