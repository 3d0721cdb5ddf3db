// zel::quornet::service::detail::AcceptedPeerFilter: the end points a
// network service talks to; datagrams from anywhere else never reach ENet.
//
// install puts the filter in front of a host: the host's datagram
// intercept asks the filter about the sender of every datagram before ENet
// handles it. A datagram from an end point outside the list is dropped and
// counted, and the first drop from each end point is reported once through
// the text output ("QuorNetService: dropped datagrams from <end point>, not
// a configured peer"). The service peer registry also refuses outgoing
// connections to end points outside the list (refuseConnection).
//
// The filter is used on the network worker thread; the drop count may be
// read from any thread.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_ACCEPTEDPEERFILTER_H
#define QUORNET_QUORNET_SERVICE_DETAIL_ACCEPTEDPEERFILTER_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "QuorNet/enet/ENetHostApi.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"

namespace zel::quornet::service::detail {

class AcceptedPeerFilter {
public:
    explicit AcceptedPeerFilter(const std::vector<EndPointIp4>& accepted);

    bool accepts(const EndPointIp4& endPoint) const;
    // Whether ENet may handle a datagram from the sender; counts and reports
    // the refused ones.
    bool admit(const EndPointIp4& sender);
    // Reports a refused outgoing connection ("QuorNetService: refused
    // connection to <end point>, not a configured peer").
    void refuseConnection(const EndPointIp4& endPoint) const;

    std::uint64_t getDropCount() const { return m_drops.load(); }

    // Puts the filter in front of the host, until uninstall (which must come
    // before the host is destroyed).
    static void install(ENetHost* host, zel::enet::IENetHostApi& hostApi, const std::shared_ptr<AcceptedPeerFilter>& filter);
    static void uninstall(ENetHost* host, zel::enet::IENetHostApi& hostApi);

private:
    using Key = std::pair<std::uint32_t, std::uint16_t>;

    std::set<Key> m_accepted;
    std::set<Key> m_reported;
    std::atomic<std::uint64_t> m_drops;
};

} // namespace zel::quornet::service::detail

#endif
