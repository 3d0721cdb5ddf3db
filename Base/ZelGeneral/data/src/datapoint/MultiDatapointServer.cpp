/*
 * Forwards datapoint and group requests to the first added server that supports the config.
 * Servers are kept as plain pointers and are not deleted here. Each request walks a copy of the
 * list taken under the lock, so no server is called while m_lock is held.
 */
#include "ZelGeneral/datapoint/MultiDatapointServer.h"

#include <algorithm>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"

namespace zel::datapoint {

IDatapointServer::~IDatapointServer() = default;

MultiDatapointServer::MultiDatapointServer() : m_servers(), m_lock("MultiDatapointServer") {}

MultiDatapointServer::~MultiDatapointServer() = default;

void MultiDatapointServer::addServer(IDatapointServer* server)
{
    // Null is reported and not stored, since the searches call each entry without a test.
    if (server == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    PolicyLock lock(m_lock);
    // Adding a server twice keeps its first position, which decides its priority.
    if (std::find(m_servers.begin(), m_servers.end(), server) == m_servers.end()) {
        m_servers.push_back(server);
    }
}

void MultiDatapointServer::removeServer(IDatapointServer* server)
{
    PolicyLock lock(m_lock);
    const auto found = std::find(m_servers.begin(), m_servers.end(), server);
    if (found != m_servers.end()) {
        m_servers.erase(found);
    }
}

// Because requests work on a copy, one that began before removeServer may still call the removed
// server.
MultiDatapointServer::ServerList MultiDatapointServer::snapshot() const
{
    PolicyLock lock(m_lock);
    return m_servers;
}

bool MultiDatapointServer::supports(const GroupConfig& config) const
{
    for (IDatapointServer* server : snapshot()) {
        if (server->supports(config)) {
            return true;
        }
    }
    return false;
}

bool MultiDatapointServer::supports(const DatapointConfig& config) const
{
    for (IDatapointServer* server : snapshot()) {
        if (server->supports(config)) {
            return true;
        }
    }
    return false;
}

IDatapointServer& MultiDatapointServer::findServer(const DatapointConfig& config) const
{
    const ServerList servers = snapshot();
    IDatapointServer* chosen = nullptr;
    // Walks backwards and lets later hits overwrite earlier ones, so the server added first wins.
    // With A and B added in that order and both fitting, chosen is B, then A.
    for (auto it = servers.rbegin(); it != servers.rend(); ++it) {
        if ((*it)->supports(config)) {
            chosen = *it;
        }
    }
    if (chosen == nullptr) {
        throw NotSupportedConfigException(__FILE__, __LINE__, config);
    }
    return *chosen;
}

template <class K, class Config>
K& MultiDatapointServer::datapointOf(const Config& config)
{
    // findServer throws when no server fits, so a reference is always at hand here.
    return getDatapointOf<K>(findServer(config), config);
}

// Every kind's request, instantiated here where the template is defined:
// the getters that call it are inline and may be compiled in any file.
#define ZEL_MULTI_SERVER_KIND(Kind, Config) template Kind& MultiDatapointServer::datapointOf<Kind, Config>(const Config&);
ZEL_DATAPOINT_KINDS(ZEL_MULTI_SERVER_KIND)
#undef ZEL_MULTI_SERVER_KIND

IGroup* MultiDatapointServer::getGroup(const GroupConfig& config)
{
    const ServerList servers = snapshot();
    IGroup* group = nullptr;
    for (auto it = servers.rbegin(); it != servers.rend(); ++it) {
        if ((*it)->supports(config)) {
            // Same order as in findServer, but getGroup is called on each supporting server and
            // the result of the first added one is kept.
            group = (*it)->getGroup(config);
        }
    }
    if (group == nullptr) {
        throw NotSupportedConfigException(__FILE__, __LINE__, config);
    }
    return group;
}

SingletonMultiDatapointServer* SingletonMultiDatapointServer::instance()
{
    return Singleton<SingletonMultiDatapointServer>::getInstance();
}

} // namespace zel::datapoint
