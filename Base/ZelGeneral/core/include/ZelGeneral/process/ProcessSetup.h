// ProcessSetup: what a process's task and mailbox are created with. Each
// process class keeps its own as one constant,
//
//     static constexpr ProcessSetup kSetup{27, 16384, 50};
//
// and hands it to ZelProcess (or, for a task of its own, hands the fields
// to the OS shell and its mailbox). A task without a mailbox of its own
// gives the first two only.
#ifndef ZELGENERAL_PROCESS_PROCESSSETUP_H
#define ZELGENERAL_PROCESS_PROCESSSETUP_H

#include <cstdint>

struct ProcessSetup {
    // The task's priority.
    std::int32_t priority;
    // The task's stack, in bytes.
    std::uint32_t stackSize;
    // How many mails the mailbox holds (0: no mailbox of its own).
    std::int32_t mailboxSize = 0;
};

#endif
