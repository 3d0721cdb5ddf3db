// ProcessSetup: what a process's task and mailbox are created with. Each
// process class keeps its own as one constant, every value named by its
// type:
//
//     static constexpr ProcessSetup kSetup{TaskPriority::kAidProcess, StackSize{16384}, MailboxSize{50}};
//
// and hands it to ZelProcess (or, for a task of its own, hands the fields
// to the OS shell and its mailbox). A task without a mailbox of its own
// gives the first two only. The priority is the task's entry in the one
// ranking of Hw/TaskPriorities.h; the three are the OS shell's own task
// settings (Hw/TaskSettings.h), so that a bare number, or two values in
// each other's place, do not compile, here nor at the OS shell.
#ifndef ZELGENERAL_PROCESS_PROCESSSETUP_H
#define ZELGENERAL_PROCESS_PROCESSSETUP_H

#include "Hw/TaskSettings.h"

struct ProcessSetup {
    constexpr ProcessSetup(TaskPriority taskPriority, StackSize stack, MailboxSize mailbox = MailboxSize{0})
        : priority(taskPriority),
          stackSize(stack),
          mailboxSize(mailbox)
    {
    }

    TaskPriority priority;
    StackSize stackSize;
    // 0: no mailbox of its own.
    MailboxSize mailboxSize;
};

#endif
