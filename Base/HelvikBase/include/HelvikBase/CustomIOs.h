// CustomIOs: the custom I/O nodes of one net, by unit number (capacity 50).
// A node is registered only when its masks fit the simulator configuration
// (SimConf): its machine-type mask meets the machine type, and its boom
// option mask is all-ones or meets the configuration's entry of its net
// (net 0 the machine-type mask, net n the options of boom n - 1).
// Registering creates the database items of the node's control variables;
// a second node of a unit number is a failed check (source
// "HelvikBase/Source/CustomIOs", line 53) and the first stays. Filled during
// start-up, read by the net's task afterwards.
#ifndef HELVIKBASE_CUSTOMIOS_H
#define HELVIKBASE_CUSTOMIOS_H

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/database/ZelDataBase.h"

class CustomIO;

class CustomIOs {
public:
    static constexpr long kCapacity = 50;

    CustomIOs();
    CustomIOs(const CustomIOs&) = delete;
    CustomIOs& operator=(const CustomIOs&) = delete;

    void add(CustomIO* customIo);
    // Appends every registered node, ascending by unit number; true when the
    // list is not empty afterwards.
    bool getAll(ZelList<CustomIO*>& list) const;

private:
    ZelMap<HwUnitNo, CustomIO*> m_nodes;
};

#endif
