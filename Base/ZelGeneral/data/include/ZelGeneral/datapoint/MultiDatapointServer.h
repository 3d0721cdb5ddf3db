// zel::datapoint::MultiDatapointServer: one datapoint server in front of
// several (not owned), in order of registration, without duplicates. A
// request goes to the earliest-registered server that supports the
// configuration; none gives NotSupportedConfigException. A group request
// asks every supporting server for the group (the latest-registered first)
// and answers the earliest one's group; a null group, or none, gives
// NotSupportedConfigException. Exceptions of the chosen server pass
// through.
//
// The list is meant to be filled while the system is built. It is guarded
// by a critical section of its own, which is released before a server is
// called, so servers may be added or removed from any thread.
//
// SingletonMultiDatapointServer::instance() is the process-wide one, created
// empty on first use under the singleton mutex; the log datapoint server
// registers itself there, and every active context's server stands for it.
#ifndef ZELGENERAL_DATAPOINT_MULTIDATAPOINTSERVER_H
#define ZELGENERAL_DATAPOINT_MULTIDATAPOINTSERVER_H

#include <vector>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/datapoint/DatapointServerKinds.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace zel::datapoint {

class MultiDatapointServer : public DatapointServerKinds<MultiDatapointServer> {
public:
    MultiDatapointServer();
    MultiDatapointServer(const MultiDatapointServer&) = delete;
    MultiDatapointServer& operator=(const MultiDatapointServer&) = delete;
    // Forgets the list; the servers are not deleted.
    ~MultiDatapointServer() override;

    // Appends a server not yet listed (a null server is ignored).
    void addServer(IDatapointServer* server);
    // Removes a listed server, keeping the order of the others.
    void removeServer(IDatapointServer* server);

    bool supports(const GroupConfig& config) const override;
    bool supports(const DatapointConfig& config) const override;

    IGroup* getGroup(const GroupConfig& config) override;

private:
    friend class DatapointServerKinds<MultiDatapointServer>;
    using ServerList = std::vector<IDatapointServer*>;

    ServerList snapshot() const;
    // The earliest-registered server that supports the configuration.
    IDatapointServer& findServer(const DatapointConfig& config) const;
    // A request of kind K goes to that server.
    template <class K, class Config>
    K& datapointOf(const Config& config);

    ServerList m_servers;
    mutable zel::thread::CriticalSection m_lock;
};

class SingletonMultiDatapointServer : public MultiDatapointServer {
public:
    static SingletonMultiDatapointServer* instance();
};

} // namespace zel::datapoint

#endif
