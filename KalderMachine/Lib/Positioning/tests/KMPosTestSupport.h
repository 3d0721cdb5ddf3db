// Helpers of the positioning tests: the program's database with the rig
// data points and the machine's items, a manual clock, a recording aux
// valve and the program's event reports taken from a listener.
#ifndef KMPOSITIONING_TESTS_KMPOSTESTSUPPORT_H
#define KMPOSITIONING_TESTS_KMPOSTESTSUPPORT_H

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "GearboxTest/RecordingAuxValve.h"
#include "KMInterface/KMItemTable.h"
#include "RBInterface/RigDataPointCatalog.h"
#include "RigCommonTest/ReportListener.h"
#include "Base/items/BaseDbTable.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "RigCommon/RigCommonDbItems.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ProcessMapEntry.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/IDataBaseTable.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace kmpostest {

// The main module of the rig (type 0, index 0).
class MainModule : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleType() const override { return 0; }
    std::int32_t getModuleIndex() const override { return 0; }
    std::int32_t getModuleNumber() const override { return 0; }
    std::int32_t getModuleIndexOrZero() const override { return 0; }
};

// The program's database with the base, rig-common, rig data point and
// machine items over an NV-RAM in memory large enough for all of them;
// built at the first call.
inline DataBaseAccess& database()
{
    static DataBaseAccess* s_access = [] {
        static MainModule mainModule;
        ModuleInfoProvider::instance()->setModuleInfo(&mainModule);
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("KMPositioningTest", false);
        }
        DataBaseTable* table = DataBaseTable::instance();
        BaseDbTable base(*table);
        RigCommonDbItems(*table, false, 5);
        RigDataPointCatalog(*table, false, false, false, false, false, false, false, false, false, false, false);
        std::size_t count = 0;
        const KMItemRow* rows = getKMItemRows(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (!rows[i].engineType2Only) {
                table->addItem(rows[i].row.toTableItem());
            }
        }
        NvRam::setMaxItems(2000);
        auto* device = new zel::memory::BufferMemoryDevice(32, 1 << 20);
        auto* db = new StandAloneDataBase(table, new NvRam(device));
        GlobalDataBaseFactory::instance()->setDataBase(db);
        return new DataBaseAccess(db);
    }();
    return *s_access;
}

// Enters a process of the own module in the program's process map.
inline void knownProcess(std::int32_t id)
{
    database();
    ProcessMap* map = ProcessMap::instance();
    if (!map->isKnownProcess(id, 0)) {
        map->add(ProcessMapEntry(id, 0, "KMPositioningTest"));
    }
}

// The watches' clock of the tests.
using Ticks = ManualTickCount;

using gearboxtest::RecordingAuxValve;

using Report = rigc::test::ReportedState;

// The event reports since the last call.
inline std::vector<Report> takeReports()
{
    database();
    return rigc::test::takeReportedStates();
}

inline DbParamOrder makeOrder(std::int32_t id, std::int32_t kind, std::uint32_t value, std::int32_t index = 0)
{
    DbParamOrder order;
    // The unit the database gives the own module.
    order.initShort(id, DataBaseIdent(id, -3, index).unit, value, 0, kind, index, 1);
    return order;
}
inline DbParamOrder longOrder(std::int32_t id, std::int32_t value)
{
    return makeOrder(id, DB_KIND_LONG, static_cast<std::uint32_t>(value));
}
inline DbParamOrder boolOrder(std::int32_t id, bool value)
{
    return makeOrder(id, DB_KIND_BOOL, value ? 1u : 0u);
}
inline DbParamOrder floatOrder(std::int32_t id, float value)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value, "float bits");
    __builtin_memcpy(&bits, &value, sizeof bits);
    return makeOrder(id, DB_KIND_FLOAT, bits);
}

// The values of the three links (traverse, swing yoke, tilt) in order, as
// positions, velocities or output currents.
template <class T>
ZelVector<T> linkValues(T traverse, T swingYoke, T tilt)
{
    ZelVector<T> values(3, T());
    values[0] = traverse;
    values[1] = swingYoke;
    values[2] = tilt;
    return values;
}

} // namespace kmpostest

#endif
