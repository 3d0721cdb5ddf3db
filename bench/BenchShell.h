// The OS shell of a benchmark program: initialised once under the program's
// name (no application folders), and quiet, so that no task-exit message
// lands among the figures.
#ifndef BENCH_BENCHSHELL_H
#define BENCH_BENCHSHELL_H

#include "Hw/os_shell_tasks.h"

inline void ensureShell(const char* applicationName)
{
    if (!OSH_isInitialised()) {
        OSH_init(applicationName, false);
        OSH_setQuiet(true);
    }
}

#endif
