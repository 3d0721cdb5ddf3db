// Test helpers for processes: the OS shell set up once, process ids made
// known to the program's process map as processes of this node, and bounded
// waits.
#ifndef ZELGENERAL_TESTS_PROCESS_PROCESSTESTSUPPORT_H
#define ZELGENERAL_TESTS_PROCESS_PROCESSTESTSUPPORT_H

#include <atomic>
#include <cstdint>
#include <functional>

#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace proctest {

inline void ensureShell()
{
    OSH_setQuiet(true);
    if (!OSH_isInitialised()) {
        OSH_init("ProcTests", false);
    }
}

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

// Polls the condition every millisecond for at most the limit; true when it
// held.
inline bool waitFor(const std::function<bool()>& condition, std::uint32_t limitMs = 5000)
{
    for (std::uint32_t waited = 0; waited < limitMs; ++waited) {
        if (condition()) {
            return true;
        }
        OSH_sleep(1);
    }
    return condition();
}

} // namespace proctest

#endif
