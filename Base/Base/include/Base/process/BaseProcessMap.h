// BaseProcessMap: enters the processes of the base system (the base
// services, the framework, the network, log, CAN and GUI services shared by
// all programs) into the process map, 165 entries in table order
// (BaseProcessMapTable.h). A process's name is its family's stem and the
// suffix of its module type; two entries break that rule, as the table
// says: "DFTTIoMonitorLogger" has no suffix, and the simulator's peer
// manager context is "PeerManagerContext_C".
//
// The map refuses known process ids and entries beyond its capacity with a
// failed check each; building the map a second time therefore changes
// nothing.
#ifndef BASE_PROCESS_BASEPROCESSMAP_H
#define BASE_PROCESS_BASEPROCESSMAP_H

#include <cstdint>

class IfaceProcessMap;
struct BaseProcessFamily;

class BaseProcessMap {
public:
    // The logical numbers of the processes the network start-up names: the
    // event registry and its republishing, the peer manager and the node
    // manager contexts.
    static constexpr std::int32_t kEventRegistryProcess = -1008;
    static constexpr std::int32_t kEventRepublishProcess = -1015;
    static constexpr std::int32_t kPeerManagerContext = -1019;
    static constexpr std::int32_t kQuorNodeManagerContext = -1020;

    // Into the program's ProcessMap.
    BaseProcessMap();
    explicit BaseProcessMap(IfaceProcessMap& map);
};

// Enters one family's process of one module type variant, named as the base
// map names it; a variant without a process (id 0) enters nothing.
void addBaseProcess(IfaceProcessMap& map, const BaseProcessFamily& family, int variant);

#endif
