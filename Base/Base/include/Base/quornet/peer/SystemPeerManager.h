// zel::quornet::peer::SystemPeerManager: the program's one peer manager.
//
//     SystemPeerManager::init(TaskPriority::kSystemPeerManager, peerContextId, getSystemLog());  // start-up
//     IPeerManager* peers = SystemPeerManager::instance();
//
// init stores the parameters of the manager's context (checks in
// detail/SystemManagerSettings.h); initDummy declares the network off
// (always true). The first instance makes the manager under the singleton
// mutex: a DummyPeerManager when the network is off, otherwise the peer
// manager on the active context "SystemPeerManager context" (stack 16384,
// mailbox 500, its thread runs with the system) over the system network
// service's proxy, with peers made by an InternalPeerBuilder on that
// context (stop watches from a pool of 100 up to 1000, the program's own
// guid) and a connect tick of 2000 ms. instance before init or initDummy
// throws IllegalStateException "Not initialized". The manager and its
// context live to the end of the program.
#ifndef BASE_QUORNET_PEER_SYSTEMPEERMANAGER_H
#define BASE_QUORNET_PEER_SYSTEMPEERMANAGER_H

#include <cstdint>

#include "Hw/TaskPriorities.h"
#include "QuorNet/quornet/peer/IPeerManager.h"

namespace zel {
namespace datapoint {
class IGroup;
}
namespace quornet::peer {

class SystemPeerManager {
public:
    static void init(TaskPriority threadPrio, const std::int32_t& processId, zel::datapoint::IGroup* pEventLogGroup);
    static bool initDummy();
    static IPeerManager* instance();

    SystemPeerManager() = delete;
};

} // namespace quornet::peer
} // namespace zel

#endif
