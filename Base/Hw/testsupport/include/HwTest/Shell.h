// Test helper: the OS shell initialised once per program under the name the
// program's tests give it (no application folders; the NV-RAM file is named
// after it), and quiet: no start message and no task-exit messages.
#ifndef HWTEST_SHELL_H
#define HWTEST_SHELL_H

#include "Hw/os_shell_tasks.h"

namespace hwtest {

inline void ensureShell(const char* applicationName)
{
    OSH_setQuiet(true);
    if (!OSH_isInitialised()) {
        OSH_init(applicationName, false);
    }
}

} // namespace hwtest

#endif
