// The machine's process map: on which kind of node each machine process
// runs (node type 0 for the _A processes, 1 for _D, 6 for _C), 27 entries
// without names in table order (data/KMProcessMap.csv, generated into C++
// at build time). Among them are the processes that App creates itself
// (32 Process1, 40 LogProcess, 42 LeverProcess, 44 OtaTcpServer,
// 45 EvrHandlerProcess, 46 EventTcpServer, 54 the drill context's process,
// -145 LogOnSyncProcess, and 49, -136, 50 and 51 of the measure-while-
// drilling collection); the others run on the other nodes.
#ifndef KMAPP_KMPROCESSMAP_H
#define KMAPP_KMPROCESSMAP_H

#include <cstddef>
#include <cstdint>

class IfaceProcessMap;

struct KMProcessRow {
    std::int32_t processId;
    std::int32_t nodeType;
};

// Adds the machine's processes to the program's process map (created when
// it does not exist yet).
void buildKMProcessMap();
void buildKMProcessMap(IfaceProcessMap& map);

// The generated rows in registration order.
const KMProcessRow* getKMProcessRows(std::size_t& count);

#endif
