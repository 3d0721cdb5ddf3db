// Initialisation of the OS shell and its task table.
//
// Every thread of the program is an OS-shell task: created held at a start
// gate in the task table (indices 1 to 299; index 0 is never used), and
// started together by OSH_start or one by one with OSH_resumeTask. Tasks are
// never removed; an index stays valid after its thread has ended.
//
// - Names are kept to OSH_MAX_TASK_NAME characters; a longer name is reported
//   and cut. The thread is named for debuggers with its first 15 characters.
// - A task is made with its line of the ranking, a TaskPriority, and a
//   StackSize (Hw/TaskSettings.h), never with bare numbers:
//       OSH_createTask("NvRamUpdater", &entry, TaskPriority::kNvRamUpdater, StackSize{16384}, this);
// - Priorities use the 0..63 scale (higher is more urgent) and map to five
//   bands, applied as nice values where the process may set them; the
//   priority given at creation is kept in the table for listings.
// - Stacks smaller than OSH_MIN_STACK_SIZE are raised to it.
// - Misuse and failing system calls are failed-check reports (DebugInfo);
//   the functions then answer 0, false or nothing and never throw.
#ifndef HW_OS_SHELL_TASKS_H
#define HW_OS_SHELL_TASKS_H

#include <cstdint>

#include "Hw/TaskSettings.h"

class ZelText;

typedef void (*OSH_TaskEntry)(void* data);

constexpr std::int32_t OSH_MAX_TASKS = 300;
constexpr std::int32_t OSH_MAX_TASK_NAME = 64;
constexpr std::uint32_t OSH_MIN_STACK_SIZE = 256u * 1024u;

// Initialises the shell once per process, before any other operation: sets
// up the application folders (OSH_initDisks) and installs the shell's time
// stamps as the source of zel::time::PerformanceCounter. Returns non-zero on
// success; a second call is reported and then runs again (the shell lock
// and the time stamps are made once, so nothing in use is re-made). No timer
// resolution is requested and no symbol handler set up: Linux timers need no
// resolution request, and a crash dump needs no symbol set-up.
int OSH_init(const char* applicationName, bool createFolders);
bool OSH_isInitialised();

// Creates a held task and returns its index (1..299); 0 when refused: with a
// full table, a null entry, or when the thread cannot be created. A task
// created before OSH_init is reported and created all the same. With startLater set, OSH_start leaves the task held and its owner
// resumes it with OSH_resumeTask.
std::int32_t OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority priority, StackSize stackSize,
                            void* data, bool startLater = false);
// Releases every held task created with startLater false. Unless quiet,
// prints "Processes = %d, mailboxes = %d" first.
void OSH_start();
// Releases one task (an unknown index is reported).
void OSH_resumeTask(std::int32_t taskIndex);
// Quiet: no start message and no task-exit messages.
void OSH_setQuiet(bool quiet);

// "NoName" for index 0 or an index of no task.
const char* OSH_getTaskName(std::int32_t taskIndex);
// Name of the calling task; "main" when the caller is no task.
const char* OSH_getCurrentTaskName();
// The calling thread's OS id (Linux thread id).
std::uint32_t OSH_getCurrentThreadId();
// Priority stored at creation; -1 for an index of no task.
std::int32_t OSH_getTaskPriority(std::int32_t taskIndex);
// Number of tasks created so far.
std::int32_t OSH_getTaskCount();

// The five priority bands and their nice values.
enum OSH_PriorityBand {
    OSH_BAND_LOWEST,        // up to 9:   nice 10
    OSH_BAND_BELOW_NORMAL,  // 10 to 26:  nice 5
    OSH_BAND_NORMAL,        // 27 to 38:  nice 0
    OSH_BAND_ABOVE_NORMAL,  // 39 to 48:  nice -5
    OSH_BAND_TIME_CRITICAL  // 49 and up: nice -10
};
OSH_PriorityBand OSH_getPriorityBand(TaskPriority priority);
int OSH_getBandNice(OSH_PriorityBand band);

// Apply the band of the priority (the stored priority is not changed). Where
// the process may not lower a nice value, the thread keeps its current one.
void OSH_setOwnPriority(TaskPriority priority);
void OSH_setTaskPriority(std::int32_t taskIndex, TaskPriority priority);
// Every task whose name equals the given one (first 64 characters).
void OSH_setTaskPriorityByName(const char* name, TaskPriority priority);

// One line per task to the sink: "%3d: Name: %s Priority: %ld Id: %#X, %lu"
// (tabs between the fields when tabbed). A null sink is reported.
void OSH_printTasks(ZelText* sink, bool tabbed);
// A header and one row per task (index, name; the stack figures are -1 on
// this platform).
void OSH_printStackTable(ZelText* sink, bool tabbed);

// Fills the buffer with the task statistics text (header and one line per
// table entry while it fits).
void OSH_getTaskStatistics(char* buffer, std::int32_t bufferSize);
// Fixed figures on this platform: 350, 350, 32.
void OSH_getResourceFigures(std::int32_t& freeHandles, std::int32_t& freeObjects,
                            std::int32_t& freeTypes);

#endif
