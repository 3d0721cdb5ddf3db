// zel::datapoint::DatapointServerProxy<Creator, D>: a datapoint server that
// stands for another server, its subject (zel::structure::Proxy), and hands
// out, in place of the subject's datapoints, proxies of them, one per key
// of the real datapoint's configuration, made by the Creator and owned by
// the server proxy for its whole life. supports and getGroup are the
// subject's (groups are not proxied).
//
// A getter first looks for a proxy under the key of the caller's
// configuration; only when there is none is the subject asked, and the
// proxy for the datapoint it returns is found or made under that
// datapoint's key (getProxy). A subject that makes a new datapoint on every
// request is therefore asked once per key. A key whose proxy is of another
// kind throws zel::assert::AssertNotNullFailure "pProxyDp" (source
// DatapointServerProxy, line 171 for the scalar kinds, 201 for the
// vectors) and changes nothing; exceptions of the subject pass through.
//
// The Creator offers, for every kind, create(real) for the scalar kinds and
// create(serverProxy, real) for the vector kinds, each returning a new
// proxy owned by the caller (detail/EventDatapointProxyCreator.h). The
// server proxy has no lock: one thread at a time uses it (its active
// context's). Destroying it deletes its proxies, never the subject or the
// real datapoints.
#ifndef ZELGENERAL_DATAPOINT_DATAPOINTSERVERPROXY_H
#define ZELGENERAL_DATAPOINT_DATAPOINTSERVERPROXY_H

#include <memory>
#include <type_traits>
#include <utility>

#include <boost/unordered_map.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/structure/Proxy.h"
#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/datapoint/DatapointKey.h"
#include "ZelGeneral/datapoint/DatapointServerKinds.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace zel::datapoint {

namespace detail {

// The server proxy's base: the kind getters over the proxy of a server.
template <class ServerProxy, class D>
using DatapointServerProxyBase =
    DatapointServerKinds<ServerProxy, zel::structure::Proxy<IDatapointServer, IDatapointServer, D>>;

} // namespace detail

template <class Creator, class D = zel::structure::NoDelete<IDatapointServer>>
class DatapointServerProxy : public detail::DatapointServerProxyBase<DatapointServerProxy<Creator, D>, D> {
public:
    DatapointServerProxy(IDatapointServer* subject, std::shared_ptr<Creator> creator)
        : detail::DatapointServerProxyBase<DatapointServerProxy<Creator, D>, D>(subject),
          m_creator(std::move(creator))
    {
    }
    ~DatapointServerProxy() override { m_cache.clear(); }

    bool supports(const GroupConfig& config) const override { return this->getRealSubject()->supports(config); }
    bool supports(const DatapointConfig& config) const override { return this->getRealSubject()->supports(config); }

    IGroup* getGroup(const GroupConfig& config) override { return this->getRealSubject()->getGroup(config); }

    // The proxy of a real datapoint of kind K, made on first request for
    // the key of its configuration.
    template <class K>
    K& getProxy(K& real)
    {
        const DatapointKey& key = real.getConfig().getKey();
        auto found = m_cache.find(key);
        if (found != m_cache.end()) {
            return checked(dynamic_cast<K*>(found->second.get()), isVector<K>());
        }
        std::unique_ptr<K> made(create(real));
        K& proxy = checked(made.get(), isVector<K>());
        m_cache.emplace(key, std::move(made));
        return proxy;
    }

private:
    friend detail::DatapointServerProxyBase<DatapointServerProxy<Creator, D>, D>;

    template <class K>
    static constexpr bool isVector()
    {
        return std::is_base_of<VectorDatapoint, K>::value;
    }

    template <class K, class Config>
    K& datapointOf(const Config& config)
    {
        auto found = m_cache.find(config.getKey());
        if (found != m_cache.end()) {
            return checked(dynamic_cast<K*>(found->second.get()), isVector<K>());
        }
        return getProxy(getDatapointOf<K>(*this->getRealSubject(), config));
    }

    template <class K>
    K* create(K& real)
    {
        if constexpr (isVector<K>()) {
            return m_creator->create(this, real);
        } else {
            return m_creator->create(real);
        }
    }

    template <class K>
    static K& checked(K* proxy, bool vector)
    {
        zel::assert::assertNotNull(proxy, "pProxyDp", "DatapointServerProxy", vector ? 201 : 171);
        return *proxy;
    }

    std::shared_ptr<Creator> m_creator;
    boost::unordered_map<DatapointKey, std::unique_ptr<Datapoint>> m_cache;
};

} // namespace zel::datapoint

#endif
