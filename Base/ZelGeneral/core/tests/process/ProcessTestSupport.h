// Test helpers for processes: the OS shell set up once, process ids made
// known to the program's process map as processes of this node, bounded
// waits, and the end of a thread as an event.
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

// Sets the flag once the calling thread has ended: after its task entry has
// returned, so after everything the thread body still did past its work.
inline void flagThreadEnd(std::atomic<bool>& ended)
{
    struct EndFlag {
        std::atomic<bool>* flag = nullptr;
        ~EndFlag()
        {
            if (flag != nullptr) {
                flag->store(true);
            }
        }
    };
    thread_local EndFlag endFlag;
    endFlag.flag = &ended;
}

} // namespace proctest

#endif
