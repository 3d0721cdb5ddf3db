#include "DrillTest/DrillTestDatabase.h"

#include "Hw/NvRam.h"
#include "RBInterface/RigDataPointCatalog.h"
#include "RigCommonTest/TestDatabase.h"

namespace rb::test {

DataBaseAccess& DrillTestDatabase::access()
{
    // The rig interface catalogue keeps more items in NV-RAM than the NV-RAM
    // table's default of 500 entries: without room for them those items
    // could be neither written nor read.
    static const bool s_nvRamItems = [] {
        NvRam::setMaxItems(4000);
        return true;
    }();
    (void)s_nvRamItems;
    return rigc::test::TestDatabase::install([](IDataBaseTable& table) {
        RigDataPointCatalog(table, false, true, true, true, true, true, true, true, true, true, true);
    });
}

} // namespace rb::test
