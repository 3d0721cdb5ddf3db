// The start-up's republish filters of the network: a late subscriber gets
// the latest event of each peer and of each node, keyed by its guid. The
// caller adds the filter to the event registry, which owns it from then on.
#ifndef BASE_STARTUP_NETWORKREPUBLISHFILTERS_H
#define BASE_STARTUP_NETWORKREPUBLISHFILTERS_H

#include "ZelGeneral/event/IRepublishFilter.h"

namespace zel::events {

// A new filter keeping the latest peer event of each peer.
IRepublishFilter* newPeerRepublishFilter();

// A new filter keeping the latest node event of each node.
IRepublishFilter* newNodeRepublishFilter();

} // namespace zel::events

#endif
