// The OS shell: the thin layer through which the framework reaches the
// operating system (tasks, mailboxes, kernel objects, clocks, faults).
#ifndef HW_OS_SHELL_H
#define HW_OS_SHELL_H

#include "Hw/os_shell_faults.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"

#endif
