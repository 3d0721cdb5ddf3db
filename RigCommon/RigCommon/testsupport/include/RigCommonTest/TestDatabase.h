// The program's database for tests: the program's DataBaseTable filled
// with the real base items (BaseDbTable) and rig-common items
// (RigCommonDbItems, flag false, 5 drill-bit sets) and whatever further
// catalogs the first caller adds, over an NV-RAM in memory, registered as
// the program's database. Built once per test program at the first call;
// values persist between the tests of one program, so a test sets the
// items it reads. Limits clamp as in the program. The first call also
// installs the module information of the rig's main module (type 0, index
// 0), where the drilling functions run.
//
//     DataBaseAccess& db = rigc::test::TestDatabase::access();
//     db.setFloat(DataBaseIdent(DBI_LEVER_V_X, -3, 2), 50.0);
#ifndef RIGCOMMONTEST_TESTDATABASE_H
#define RIGCOMMONTEST_TESTDATABASE_H

#include <functional>

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/IDataBaseTable.h"

namespace rigc::test {

class TestDatabase {
public:
    // Builds the database at the first call; further catalogs go into the
    // table after the rig-common items. Later calls only answer.
    static DataBaseAccess& install(const std::function<void(IDataBaseTable&)>& moreItems = {});
    static DataBaseAccess& access() { return install(); }
};

} // namespace rigc::test

#endif
