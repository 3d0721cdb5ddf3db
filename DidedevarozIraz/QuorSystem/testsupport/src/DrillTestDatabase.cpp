#include "DrillTest/DrillTestDatabase.h"

#include "RBInterface/RigDataPointCatalog.h"
#include "RigCommonTest/TestDatabase.h"

namespace rb {
namespace test {

DataBaseAccess& DrillTestDatabase::access()
{
    return rigc::test::TestDatabase::install([](IDataBaseTable& table) {
        RigDataPointCatalog(table, false, true, true, true, true, true, true, true, true, true, true);
    });
}

} // namespace test
} // namespace rb
