// Helpers of the OS-shell tests: the recorder of failed-check reports, a
// text sink that keeps its lines, and the one-time shell initialisation.
#ifndef HW_TESTS_SHELLTESTSUPPORT_H
#define HW_TESTS_SHELLTESTSUPPORT_H

#include "Hw/os_shell_tasks.h"
#include "HwTest/LineSink.h"
#include "ZelBasicTest/FailedChecks.h"

namespace hwtest {

inline void ensureShell()
{
    if (!OSH_isInitialised()) {
        OSH_init("HwTests", false);
    }
    OSH_setQuiet(true);
}

} // namespace hwtest

#endif
