/*
 * Lets a host take datagrams only from a fixed list of end points. ENet calls the intercept for
 * each datagram before handling it; the intercept looks up the filter of the host in a
 * process-wide table and asks admit() about the sender. install() and uninstall() keep that table
 * and the host's intercept in step.
 */
#include "QuorNet/quornet/service/detail/AcceptedPeerFilter.h"

#include <enet/enet.h>

#include <map>
#include <mutex>

#include "ZelBasic/PrintHooks.h"

namespace zel::quornet::service::detail {

namespace {

// The filters of the hosts of this process. The intercept has no context
// of its own, so it finds its filter by the host.
struct Installed {
    std::mutex lock;
    std::map<ENetHost*, std::shared_ptr<AcceptedPeerFilter>> filters;
};

Installed& installed()
{
    // Allocated once and not deleted, so the table is still there for an intercept that runs while
    // static objects are destroyed.
    static Installed* const table = new Installed();
    return *table;
}

int interceptDatagram(ENetHost* host, ENetEvent* /*event*/)
{
    // The copy of the pointer keeps the filter alive after the lock is released, even if
    // uninstall() removes it from the table meanwhile.
    std::shared_ptr<AcceptedPeerFilter> filter;
    {
        std::lock_guard<std::mutex> lock(installed().lock);
        const auto found = installed().filters.find(host);
        if (found == installed().filters.end()) {
            return 0;
        }
        filter = found->second;
    }
    // For ENet, 0 means go on with the datagram and 1 means it has been dealt with, which drops
    // it.
    return filter->admit(EndPointIp4(host->receivedAddress.host, host->receivedAddress.port)) ? 0 : 1;
}

} // namespace

AcceptedPeerFilter::AcceptedPeerFilter(const std::vector<EndPointIp4>& accepted) : m_drops(0)
{
    for (const EndPointIp4& endPoint : accepted) {
        m_accepted.emplace(endPoint.getAddress(), endPoint.getPort());
    }
}

bool AcceptedPeerFilter::accepts(const EndPointIp4& endPoint) const
{
    // Address and port must both match, so a listed address with another port is refused. An empty
    // list accepts nobody.
    return m_accepted.count(Key(endPoint.getAddress(), endPoint.getPort())) != 0;
}

bool AcceptedPeerFilter::admit(const EndPointIp4& sender)
{
    if (accepts(sender)) {
        return true;
    }
    ++m_drops;
    // insert() reports true only for a new key, so a sender is printed once while m_drops counts
    // each of its datagrams.
    if (m_reported.insert(Key(sender.getAddress(), sender.getPort())).second) {
        printHook("QuorNetService: dropped datagrams from %s, not a configured peer", sender.toString().c_str());
    }
    return false;
}

void AcceptedPeerFilter::refuseConnection(const EndPointIp4& endPoint) const
{
    printHook("QuorNetService: refused connection to %s, not a configured peer", endPoint.toString().c_str());
}

void AcceptedPeerFilter::install(ENetHost* host, zel::enet::IENetHostApi& hostApi,
                                 const std::shared_ptr<AcceptedPeerFilter>& filter)
{
    {
        // The table is filled before the intercept is set, because a host without an entry has its
        // datagrams let through. uninstall() goes the other way round for the same reason.
        std::lock_guard<std::mutex> lock(installed().lock);
        installed().filters[host] = filter;
    }
    hostApi.setIntercept(host, &interceptDatagram);
}

void AcceptedPeerFilter::uninstall(ENetHost* host, zel::enet::IENetHostApi& hostApi)
{
    hostApi.setIntercept(host, nullptr);
    std::lock_guard<std::mutex> lock(installed().lock);
    installed().filters.erase(host);
}

} // namespace zel::quornet::service::detail
