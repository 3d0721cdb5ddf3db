// Test helpers: process ids made known to the program's process map as
// processes of this node.
#ifndef ZELGENERAL_TESTS_PROCESS_LOCALPROCESSIDS_H
#define ZELGENERAL_TESTS_PROCESS_LOCALPROCESSIDS_H

#include <cstdint>

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace proctest {

inline std::int32_t getModuleInfoType()
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
}

// Makes the id a process of this node's module type in the program's map
// and returns it.
inline std::int32_t localId(std::int32_t processId)
{
    ProcessMap* map = ProcessMap::instance();
    if (!map->isKnownProcess(processId, 0)) {
        map->add(ProcessMapEntry(processId, getModuleInfoType(), "TestProcess"));
    }
    return processId;
}

} // namespace proctest

#endif
