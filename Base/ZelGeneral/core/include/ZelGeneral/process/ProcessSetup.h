// ProcessSetup: what a process's task and mailbox are created with. Each
// process class keeps its own as one constant, every value named by its
// type:
//
//     static constexpr ProcessSetup kSetup{TaskPriority::kAidProcess, StackSize{16384}, MailboxSize{50}};
//
// and hands it to ZelProcess (or, for a task of its own, hands the fields
// to the OS shell and its mailbox). A task without a mailbox of its own
// gives the first two only. The priority is the task's entry in the one
// ranking of TaskPriorities.h; stack and mailbox sizes are wrapped so that
// a bare number, or two values in each other's place, do not compile.
#ifndef ZELGENERAL_PROCESS_PROCESSSETUP_H
#define ZELGENERAL_PROCESS_PROCESSSETUP_H

#include <cstdint>

#include "ZelGeneral/process/TaskPriorities.h"

// The task's stack, in bytes.
struct StackSize {
    explicit constexpr StackSize(std::uint32_t size) : bytes(size) {}
    std::uint32_t bytes;
};

// How many mails the mailbox holds.
struct MailboxSize {
    explicit constexpr MailboxSize(std::int32_t size) : mails(size) {}
    std::int32_t mails;
};

struct ProcessSetup {
    constexpr ProcessSetup(TaskPriority taskPriority, StackSize stack, MailboxSize mailbox = MailboxSize{0})
        : priority(static_cast<std::int32_t>(taskPriority)),
          stackSize(stack.bytes),
          mailboxSize(mailbox.mails)
    {
    }

    // The task's priority.
    std::int32_t priority;
    // The task's stack, in bytes.
    std::uint32_t stackSize;
    // How many mails the mailbox holds (0: no mailbox of its own).
    std::int32_t mailboxSize;
};

#endif
