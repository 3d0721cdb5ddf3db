// The test database of the drill functions: the base and rig-common items
// of rigc::test::TestDatabase and the rig interface items
// (RigDataPointCatalog with every option and no second display).
#ifndef DRILLTEST_DRILLTESTDATABASE_H
#define DRILLTEST_DRILLTESTDATABASE_H

#include "ZelGeneral/database/DataBaseAccess.h"

namespace rb::test {

class DrillTestDatabase {
public:
    // Builds the program's database at the first call of the test program.
    static DataBaseAccess& access();
};

} // namespace rb::test

#endif
