// The node manager, declared for the headers that take it by pointer only.
#ifndef ZELGENERAL_QUORNET_NODE_QUORNODEFWD_H
#define ZELGENERAL_QUORNET_NODE_QUORNODEFWD_H

namespace zel::quornet::node {
class IQuorNodeManager;
} // namespace zel::quornet::node

#endif
