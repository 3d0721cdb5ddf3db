// zel::quornet::node::SystemQuorNodeManager: the program's one node manager.
//
//     SystemQuorNodeManager::init(TaskPriority::kSystemQuorNodeManager, nodeContextId, getSystemLog());  // start-up
//     IQuorNodeManager* nodes = SystemQuorNodeManager::instance();
//
// init stores the parameters of the manager's context (checks in
// detail/SystemManagerSettings.h); initDummy declares the network off
// (always true). The first instance makes the manager under the singleton
// mutex: a DummyQuorNodeManager when the network is off, otherwise the node
// manager on the active context "SystemQuorNodeManager context" (stack
// 16384, mailbox 500, its thread runs with the system) over the system peer
// manager (made now when it was not), the system address resolver and the
// local node, with nodes made by an InternalQuorNodeBuilder over the system
// event registry; it becomes the manager that node proxies read from a
// stream bind to. instance before init or initDummy throws
// IllegalStateException "Not initialized". The manager and its context live
// to the end of the program.
#ifndef BASE_QUORNET_NODE_SYSTEMQUORNODEMANAGER_H
#define BASE_QUORNET_NODE_SYSTEMQUORNODEMANAGER_H

#include <cstdint>

#include "Hw/TaskPriorities.h"
#include "ZelGeneral/quornet/node/IQuorNodeManager.h"

namespace zel {
namespace datapoint {
class IGroup;
}
namespace quornet::node {

class SystemQuorNodeManager {
public:
    static void init(TaskPriority threadPrio, const std::int32_t& processId, zel::datapoint::IGroup* pEventLogGroup);
    static bool initDummy();
    static IQuorNodeManager* instance();

    SystemQuorNodeManager() = delete;
};

} // namespace quornet::node
} // namespace zel

#endif
