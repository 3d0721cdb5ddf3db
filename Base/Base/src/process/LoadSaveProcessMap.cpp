#include "Base/process/LoadSaveProcessMap.h"

#include "Base/module/CurrentModule.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

constexpr const char* kLoadSaveProcessMapSource = "LoadSaveProcessMap";
constexpr std::int32_t kFirstBoom = 0;

} // namespace

LoadSaveProcessMap* LoadSaveProcessMap::instance()
{
    return Singleton<LoadSaveProcessMap>::getInstance();
}

LoadSaveProcessMap::LoadSaveProcessMap()
    : m_database(nullptr),
      m_ownDatabase(std::make_unique<DataBaseAccess>()),
      m_processes(ProcessMap::instance()),
      m_fileBoxes(kFileBoxCapacity),
      m_buttons(kButtonCapacity)
{
    m_database = m_ownDatabase.get();
}

LoadSaveProcessMap::LoadSaveProcessMap(DataBaseAccess& database, const IfaceProcessMap& processes)
    : m_database(&database), m_processes(&processes), m_fileBoxes(kFileBoxCapacity), m_buttons(kButtonCapacity)
{
}

LoadSaveProcessMap::~LoadSaveProcessMap() = default;

void LoadSaveProcessMap::addStorageUnit(const DataBaseIdent& selector, const ZelVector<long>& moduleTypes)
{
    auto unit = std::make_unique<LoadSaveStorageUnit>();
    unit->selector = selector;
    unit->moduleTypes = moduleTypes;
    m_storageUnits.push_back(std::move(unit));
}

void LoadSaveProcessMap::addProcessList(std::int32_t buttonCode, const DataBaseIdent& selector, std::int32_t kind)
{
    if (m_buttons.contains(buttonCode)) {
        DebugInfo::reportAssertValue(kLoadSaveProcessMapSource, __LINE__, buttonCode);
        return;
    }
    for (const auto& unit : m_storageUnits) {
        if (unit->selector == selector) {
            auto list = std::make_unique<LoadSaveProcessList>();
            list->storageUnit = unit.get();
            list->kind = kind;
            m_buttons.insert(buttonCode, list.get());
            m_lists.push_back(std::move(list));
            return;
        }
    }
    DebugInfo::reportAssertValue(kLoadSaveProcessMapSource, __LINE__, buttonCode);
}

void LoadSaveProcessMap::addDbData(std::int32_t buttonCode, const LoadSaveDbData& data)
{
    LoadSaveProcessList* list = nullptr;
    if (!m_buttons.find(buttonCode, list)) {
        DebugInfo::reportAssertValue(kLoadSaveProcessMapSource, __LINE__, buttonCode);
        return;
    }
    list->data.addTail(data);
}

std::int32_t LoadSaveProcessMap::moduleNumberForType(std::int32_t moduleType)
{
    switch (moduleType) {
    case controlunit::kCciType:
        return controlunit::kCciModule;
    case controlunit::kDisplayType:
        return currentModuleType() == controlunit::kDisplayType ? currentModuleNumber()
                                                                 : controlunit::kFirstDisplayModule;
    case controlunit::kBoomType:
        return currentModuleType() == controlunit::kBoomType ? currentModuleNumber() : kFirstBoom;
    default:
        return -1;
    }
}

bool LoadSaveProcessMap::findWorker(const ZelMap<long, LoadSaveProcessList*>& table, long key,
                                    LoadSaveDbData& data, std::int32_t& moduleNumber, std::int32_t& kind,
                                    int line) const
{
    LoadSaveProcessList* list = nullptr;
    if (!table.find(key, list)) {
        DebugInfo::reportAssertValue(kLoadSaveProcessMapSource, line, static_cast<std::int32_t>(key));
        return false;
    }
    bool ok = false;
    const std::int32_t selected = m_database->getLong(list->storageUnit->selector, ok);
    const ZelVector<long>& types = list->storageUnit->moduleTypes;
    long type = -1;
    if (ok && selected >= 0 && selected < types.getSize()) {
        type = types[selected];
    } else {
        DebugInfo::reportAssertValue(kLoadSaveProcessMapSource, line, selected);
    }
    const std::int32_t module = moduleNumberForType(static_cast<std::int32_t>(type));
    if (module < 0) {
        DebugInfo::reportAssertValue(kLoadSaveProcessMapSource, line, static_cast<std::int32_t>(type));
        return false;
    }
    moduleNumber = module;
    kind = list->kind;
    for (const LoadSaveDbData& candidate : list->data) {
        if (m_processes->getModuleNumber(candidate.process) == module) {
            data = candidate;
            return true;
        }
    }
    return false;
}

bool LoadSaveProcessMap::getButtonWorker(std::int32_t buttonCode, LoadSaveDbData& data, std::int32_t& moduleNumber,
                                         std::int32_t& kind) const
{
    return findWorker(m_buttons, buttonCode, data, moduleNumber, kind, __LINE__);
}

bool LoadSaveProcessMap::getFileBoxWorker(std::int32_t selection, LoadSaveDbData& data, std::int32_t& moduleNumber,
                                          std::int32_t& kind) const
{
    return findWorker(m_fileBoxes, selection, data, moduleNumber, kind, __LINE__);
}
