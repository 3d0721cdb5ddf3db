#include "ZelGeneral/event/QuorNodeEvent.h"

namespace zel::quornet::node {

QuorNodeEvent::~QuorNodeEvent() = default;
EvQuorNodeAvailable::~EvQuorNodeAvailable() = default;
EvQuorNodeUnavailable::~EvQuorNodeUnavailable() = default;

} // namespace zel::quornet::node
