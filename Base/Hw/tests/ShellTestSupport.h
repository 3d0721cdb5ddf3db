// Helpers of the OS-shell tests: the recorder of failed-check reports, a
// text sink that keeps its lines, and the one-time shell initialisation
// (hwtest::ensureShell, which these tests call with the name "HwTests").
#ifndef HW_TESTS_SHELLTESTSUPPORT_H
#define HW_TESTS_SHELLTESTSUPPORT_H

#include "HwTest/LineSink.h"
#include "HwTest/Shell.h"
#include "ZelBasicTest/FailedChecks.h"

#endif
