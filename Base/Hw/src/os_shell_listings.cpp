/*
 * Writes the task table and a stack table as text lines to a sink, in tabbed form or in a form for
 * reading. Both listings walk the indexes from 1 up to the next free one, which is read once at
 * the start, so tasks added meanwhile are left out. A null sink is reported as a failed shell
 * check and nothing is written.
 */
#include <cstdio>

#include "Hw/os_shell_tasks.h"
#include "ShellChecks.h"
#include "TaskTable.h"
#include "ZelBasic/ZelText.h"

using zel::os::TaskEntry;
using zel::os::taskEntry;
using zel::os::nextFreeTaskIndex;
namespace checks = zel::os::checks;

void OSH_printTasks(ZelText* sink, bool tabbed)
{
    if (sink == nullptr) {
        checks::reportShellCheck(checks::kPrintTasksSink);
        return;
    }
    const char* format = tabbed ? "%3d: Name:\t%s\tPriority:\t%ld\tId:\t%#X, %lu"
                                : "%3d: Name: %s Priority: %ld Id: %#X, %lu";
    const std::int32_t next = nextFreeTaskIndex();
    for (std::int32_t index = 1; index < next; ++index) {
        const TaskEntry& task = taskEntry(index);
        char line[100];
        // The id appears twice: in hex cut to an unsigned, then in full as decimal. A 64-bit id
        // 0x7F00000010 shows as 0X10, 545460846608.
        std::snprintf(line, sizeof line, format, static_cast<int>(index), task.name,
                      static_cast<long>(task.priority), static_cast<unsigned>(task.threadId),
                      static_cast<unsigned long>(task.threadId));
        sink->writeLine(line, true);
    }
}

void OSH_printStackTable(ZelText* sink, bool tabbed)
{
    if (sink == nullptr) {
        checks::reportShellCheck(checks::kPrintStackSink);
        return;
    }
    char line[100];
    if (tabbed) {
        std::snprintf(line, sizeof line, "%s", "Index\tName\tStack_Size\tMin_Stack");
    } else {
        std::snprintf(line, sizeof line, "%6s%20s%12s%12s", "Index", "Name", "Stack_Size",
                      "Min_Stack");
    }
    sink->writeLine(line, true);
    const std::int32_t next = nextFreeTaskIndex();
    // Stack figures are not measured; both columns show 4294967295 for every task.
    const unsigned long unknown = 0xFFFFFFFFul;
    for (std::int32_t index = 1; index < next; ++index) {
        std::snprintf(line, sizeof line, tabbed ? "%ld\t%s\t%lu\t%lu" : "%6ld%20s%12lu%12lu",
                      static_cast<long>(index), taskEntry(index).name, unknown, unknown);
        sink->writeLine(line, true);
    }
}
