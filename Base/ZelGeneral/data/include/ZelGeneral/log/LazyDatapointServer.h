// zel::datapoint::LazyDatapointServer: the stand-in of a datapoint server
// that does not exist yet. It serves every scalar configuration at once with
// a new LazyDatapoint<K>, a datapoint proxy that keeps a copy of the
// configuration and finds its subject on its first forwarded use by asking
// the process-wide MultiDatapointServer (SingletonMultiDatapointServer) for
// the same configuration. The log datapoint server registers one there while
// it builds its own active contexts (SingletonLogDatapointServer.h).
//
// Every request makes a new lazy datapoint, owned by the server until it is
// destroyed; getConfig and accept do not resolve one. Vector and group
// requests throw zel::exception::NotSupportedOperationException ("Vector
// datapoint are currently not supported by this server.", "Groups are
// currently not supported by this server.").
//
// A lazy datapoint resolves only once the real server is asked ahead of the
// lazy one. Until then its uses fail with zel::assert::AssertNotNullFailure
// "m_pRealSubject" (the answer is another lazy datapoint, which is not
// taken), or with the process-wide server's NotSupportedConfigException, and
// leave it unresolved, so that a later use tries again. Resolution is not
// locked: the first use of one lazy datapoint happens on one thread.
#ifndef ZELGENERAL_LOG_LAZYDATAPOINTSERVER_H
#define ZELGENERAL_LOG_LAZYDATAPOINTSERVER_H

#include <memory>
#include <vector>

#include "ZelGeneral/datapoint/DatapointProxy.h"
#include "ZelGeneral/datapoint/DatapointServerKinds.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"

namespace zel::datapoint {

template <class K>
class LazyDatapoint : public DatapointProxy<K, zel::structure::NoDelete<K>> {
public:
    explicit LazyDatapoint(const DatapointConfig& config)
        : DatapointProxy<K, zel::structure::NoDelete<K>>(nullptr), m_pConfig(config.clone())
    {
    }

    // The copy of the configuration it was asked with.
    const DatapointConfig& getConfig() const override { return *m_pConfig; }

protected:
    K* createRealSubject() const override
    {
        K& answer = getDatapointOf<K>(*SingletonMultiDatapointServer::instance(), *m_pConfig);
        return dynamic_cast<LazyDatapoint*>(&answer) != nullptr ? nullptr : &answer;
    }

private:
    std::unique_ptr<const DatapointConfig> m_pConfig;
};

class LazyDatapointServer : public DatapointServerKinds<LazyDatapointServer> {
public:
    LazyDatapointServer();
    LazyDatapointServer(const LazyDatapointServer&) = delete;
    LazyDatapointServer& operator=(const LazyDatapointServer&) = delete;
    ~LazyDatapointServer() override;

    bool supports(const GroupConfig& config) const override;
    bool supports(const DatapointConfig& config) const override;

    IGroup* getGroup(const GroupConfig& config) override;

private:
    friend class DatapointServerKinds<LazyDatapointServer>;

    // A new lazy datapoint of a scalar kind; a vector kind throws.
    template <class K>
    K& datapointOf(const DatapointConfig& config);
    template <class V>
    V& datapointOf(const VectorDatapointConfig& config);

    std::vector<std::shared_ptr<Datapoint>> m_datapoints;
};

} // namespace zel::datapoint

#endif
