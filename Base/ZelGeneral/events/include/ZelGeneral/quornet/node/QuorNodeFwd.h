// The node manager, declared for the headers that take it by pointer only.
#ifndef ZELGENERAL_QUORNET_NODE_QUORNODEFWD_H
#define ZELGENERAL_QUORNET_NODE_QUORNODEFWD_H

namespace zel {
namespace quornet {
namespace node {
class IQuorNodeManager;
} // namespace node
} // namespace quornet
} // namespace zel

#endif
