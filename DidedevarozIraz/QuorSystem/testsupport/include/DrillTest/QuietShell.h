// The OS shell of a drill test program: quiet, and started once, under the
// program's name, by the first test that needs it.
#ifndef DRILLTEST_QUIETSHELL_H
#define DRILLTEST_QUIETSHELL_H

#include "Hw/os_shell_tasks.h"

namespace rb::test {

inline void startQuietShell(const char* program)
{
    OSH_setQuiet(true);
    if (!OSH_isInitialised()) {
        OSH_init(program, false);
    }
}

} // namespace rb::test

#endif
