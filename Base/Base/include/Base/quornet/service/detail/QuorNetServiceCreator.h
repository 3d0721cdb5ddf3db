// zel::quornet::service::detail::QuorNetServiceCreator: builds the network
// service on its context 2500 ms after construction and, after each failure
// ("Failed to create QuorNet service at [ <end point> ]") or exception while
// starting it (reported), again 2500 ms later; a started service
// ("Created QuorNet service at [ <end point> ]") goes to the proxy. Both
// collaborators are required (AssertNotNullFailure "pTimeService",
// "pQuorNetServiceProxy"); it is a time handler of the timer service while
// it lives.
#ifndef BASE_QUORNET_SERVICE_DETAIL_QUORNETSERVICECREATOR_H
#define BASE_QUORNET_SERVICE_DETAIL_QUORNETSERVICECREATOR_H

#include <memory>
#include <vector>

#include "Base/quornet/service/detail/QuorNetServiceProxy.h"
#include "Hw/TaskPriorities.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"

namespace zel {
namespace time {
class ITimerService;
}
namespace quornet::service::detail {

class QuorNetServiceCreatorImpl;

class QuorNetServiceCreator {
public:
    QuorNetServiceCreator(zel::time::ITimerService* pTimeService, QuorNetServiceProxy* pQuorNetServiceProxy,
                          const EndPointIp4& endPoint, int maxPeerCount, TaskPriority threadPrio,
                          const std::vector<EndPointIp4>& acceptedPeers);
    ~QuorNetServiceCreator();
    QuorNetServiceCreator(const QuorNetServiceCreator&) = delete;
    QuorNetServiceCreator& operator=(const QuorNetServiceCreator&) = delete;

private:
    std::unique_ptr<QuorNetServiceCreatorImpl> m_impl;
};

} // namespace quornet::service::detail
} // namespace zel

#endif
