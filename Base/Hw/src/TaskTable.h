// The OS shell's task table: OSH_MAX_TASKS entries, index 0 never used.
// Entries are only appended (under the shell lock); an entry below the next
// free index is complete and never changes again (but for its ended flag), so
// readers need no lock.
#ifndef HW_TASKTABLE_H
#define HW_TASKTABLE_H

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "Hw/os_shell_tasks.h"

namespace zel::os {

class ManualResetEvent;

struct TaskEntry {
    char name[OSH_MAX_TASK_NAME + 1];
    pthread_t thread;
    std::int32_t priority;
    std::uint32_t threadId;
    std::uint8_t startLater;
    // The start gate the thread waits at until it is resumed.
    ManualResetEvent* gate;
    // Set by the thread when its entry has returned: its OS thread id may
    // then belong to another thread.
    std::atomic<bool> ended;
};

// Entry 0..OSH_MAX_TASKS-1.
TaskEntry& taskEntry(std::int32_t index);
// 1 while the table is empty.
std::int32_t nextFreeTaskIndex();
// Publishes a filled entry at the next free index.
void appendTaskEntry();

} // namespace zel::os

#endif
