// TaskPriority: the priority of every task of the programs, ranked in one
// table, TaskPriorities.def, highest first. A task names its entry, the OS
// shell's own tasks as well as the processes of the layers above,
//
//     OSH_createTask("NvRamUpdater", &entry, TaskPriority::kNvRamUpdater, StackSize{16384}, this);
//     static constexpr ProcessSetup kSetup{TaskPriority::kLogProcess, StackSize{16384}, MailboxSize{100}};
//
// so the order in which the tasks run is read in one place. A priority is
// no number: a bare one does not convert to it. A line out of rank stops
// the build.
#ifndef HW_TASKPRIORITIES_H
#define HW_TASKPRIORITIES_H

#include <cstddef>
#include <cstdint>

enum class TaskPriority : std::int32_t {
#define TASK_PRIORITY(task, priority) task = priority,
#include "Hw/TaskPriorities.def"
#undef TASK_PRIORITY
};

namespace taskpriorities {

constexpr TaskPriority kRanked[] = {
#define TASK_PRIORITY(task, priority) TaskPriority::task,
#include "Hw/TaskPriorities.def"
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

// A number of steps above a line of the ranking, for a family of tasks that
// share one line and rank among themselves by a number of their own (the
// CAN nets: net n runs n steps above its line). A bare number is no step.
struct PriorityStep {
    explicit constexpr PriorityStep(std::int32_t count) : steps(count) {}
    std::int32_t steps;
};

constexpr TaskPriority operator+(TaskPriority line, PriorityStep step)
{
    return static_cast<TaskPriority>(static_cast<std::int32_t>(line) + step.steps);
}

#endif
