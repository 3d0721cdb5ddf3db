#include "ZelGeneral/event/QuorNodeEvent.h"

namespace zel {
namespace quornet {
namespace node {

QuorNodeEvent::~QuorNodeEvent() = default;
EvQuorNodeAvailable::~EvQuorNodeAvailable() = default;
EvQuorNodeUnavailable::~EvQuorNodeUnavailable() = default;

} // namespace node
} // namespace quornet
} // namespace zel
