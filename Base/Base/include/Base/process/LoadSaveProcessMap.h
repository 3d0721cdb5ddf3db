// LoadSaveProcessMap: which process on which control unit carries out a
// load or save started by a command button (or a file box) of the GUI. A
// storage unit is a local long item (the selector) whose value indexes a
// list of module types (0 boom module, 1 display, 6 CCI); a button's
// process list names the storage unit, the kind handed back to the caller
// and the candidate worker processes, typically the same service on a
// display, a boom module and the CCI. The query reads the selector, turns
// its module type into the module number that serves it and answers the
// candidate whose process lives on that module.
//
// Filled during start-up through the three add operations, then only read
// (by the load/save GUI process); no lock. Every failure is a failed check
// (source "LoadSaveProcessMap") that changes nothing and, for a query,
// answers false.
#ifndef BASE_PROCESS_LOADSAVEPROCESSMAP_H
#define BASE_PROCESS_LOADSAVEPROCESSMAP_H

#include <cstdint>
#include <memory>
#include <vector>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DataBaseAccess;
class IfaceProcessMap;

struct LoadSaveStorageUnit {
    DataBaseIdent selector = DataBaseIdent::own(-1);
    ZelVector<long> moduleTypes;
};

// One candidate worker: its process and the two local items through which
// the GUI follows the work (-1: none).
struct LoadSaveDbData {
    ProcessIdent process;
    std::int32_t firstItemId = -1;
    std::int32_t secondItemId = -1;
};

struct LoadSaveProcessList {
    const LoadSaveStorageUnit* storageUnit = nullptr;
    std::int32_t kind = 0;
    ZelList<LoadSaveDbData> data;
};

class LoadSaveProcessMap {
public:
    static constexpr long kFileBoxCapacity = 20;
    static constexpr long kButtonCapacity = 50;

    // The program's map, created on first use under the singleton lock.
    static LoadSaveProcessMap* instance();

    // Over the program's database and process map; or over the given ones
    // (not owned).
    LoadSaveProcessMap();
    LoadSaveProcessMap(DataBaseAccess& database, const IfaceProcessMap& processes);
    ~LoadSaveProcessMap();
    LoadSaveProcessMap(const LoadSaveProcessMap&) = delete;
    LoadSaveProcessMap& operator=(const LoadSaveProcessMap&) = delete;

    void addStorageUnit(const DataBaseIdent& selector, const ZelVector<long>& moduleTypes);
    // A second list for the code, or a selector without storage unit, is
    // refused.
    void addProcessList(std::int32_t buttonCode, const DataBaseIdent& selector, std::int32_t kind);
    void addDbData(std::int32_t buttonCode, const LoadSaveDbData& data);

    bool getButtonWorker(std::int32_t buttonCode, LoadSaveDbData& data, std::int32_t& moduleNumber,
                         std::int32_t& kind) const;
    bool getFileBoxWorker(std::int32_t selection, LoadSaveDbData& data, std::int32_t& moduleNumber,
                          std::int32_t& kind) const;

    std::int32_t getStorageUnitCount() const { return static_cast<std::int32_t>(m_storageUnits.size()); }
    std::int32_t getButtonCount() const { return static_cast<std::int32_t>(m_buttons.getCount()); }

    // The module number that serves the module type: the CCI is 7; a
    // display or boom module is the current module when it is of that type,
    // else display 1 (10) or boom 1 (0); -1 for another type.
    static std::int32_t moduleNumberForType(std::int32_t moduleType);

private:
    bool findWorker(const ZelMap<long, LoadSaveProcessList*>& table, long key, LoadSaveDbData& data,
                    std::int32_t& moduleNumber, std::int32_t& kind, int line) const;

    DataBaseAccess* m_database;
    std::unique_ptr<DataBaseAccess> m_ownDatabase;
    const IfaceProcessMap* m_processes;
    ZelMap<long, LoadSaveProcessList*> m_fileBoxes;
    std::vector<std::unique_ptr<LoadSaveStorageUnit>> m_storageUnits;
    ZelMap<long, LoadSaveProcessList*> m_buttons;
    std::vector<std::unique_ptr<LoadSaveProcessList>> m_lists;
};

#endif
