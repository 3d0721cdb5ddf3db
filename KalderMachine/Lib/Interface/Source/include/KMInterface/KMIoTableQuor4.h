// KMIoTableQuor4: fills the I/O table with every I/O point of the rig:
// which module channel carries it (type code, boom-relative flag, module
// instance, connector), its schematic marking and the items that hold its
// raw value, scaling, inversion, value and status, then the module
// initialisation records and the operator panels, and last the item index.
// The calls are data (data/KMIoTable.csv, generated into C++ at build
// time); the rows that depend on a machine option ask KMConf each time.
//
// The table's unit 0 variant set comes from the unit variant (0x1AFF00 for
// the units 0 to 2 lets every entry pass), its machine type from the
// machine type. Constructing the filler does all the work; it keeps
// nothing.
#ifndef KMINTERFACE_KMIOTABLEQUOR4_H
#define KMINTERFACE_KMIOTABLEQUOR4_H

#include <cstdint>

namespace kalder {
class IKMConfiguration;
}
namespace zel::io {
class IIoTable;
} // namespace zel::io

class KMIoTableQuor4 {
public:
    // Into the program's IoTable, with the program's KMConf.
    KMIoTableQuor4(std::int64_t unitVariant, std::int64_t machineType);
    KMIoTableQuor4(std::int64_t unitVariant, std::int64_t machineType, zel::io::IIoTable& table,
                   const kalder::IKMConfiguration& configuration);
};

// The generated calls, in filling order.
void fillKMIoTable(zel::io::IIoTable& table, const kalder::IKMConfiguration& conf);

#endif
