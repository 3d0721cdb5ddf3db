// TaskPriority: the priority of every process's task, ranked in one
// table, TaskPriorities.def, highest first. A task names its entry,
//
//     static constexpr ProcessSetup kSetup{TaskPriority::kLogProcess, StackSize{16384}, MailboxSize{100}};
//
// so the order in which the tasks run is read in one place. A priority is
// no number: a bare one does not convert to it. A line out of rank stops
// the build.
#ifndef ZELGENERAL_PROCESS_TASKPRIORITIES_H
#define ZELGENERAL_PROCESS_TASKPRIORITIES_H

#include <cstddef>
#include <cstdint>

enum class TaskPriority : std::int32_t {
#define TASK_PRIORITY(task, priority) task = priority,
#include "ZelGeneral/process/TaskPriorities.def"
#undef TASK_PRIORITY
};

namespace taskpriorities {

constexpr TaskPriority kRanked[] = {
#define TASK_PRIORITY(task, priority) TaskPriority::task,
#include "ZelGeneral/process/TaskPriorities.def"
#undef TASK_PRIORITY
};

constexpr bool rankedHighestFirst()
{
    for (std::size_t i = 1; i < sizeof(kRanked) / sizeof(kRanked[0]); ++i) {
        if (kRanked[i - 1] < kRanked[i]) {
            return false;
        }
    }
    return true;
}

static_assert(rankedHighestFirst(), "TaskPriorities.def: rank the tasks highest priority first");

} // namespace taskpriorities

#endif
