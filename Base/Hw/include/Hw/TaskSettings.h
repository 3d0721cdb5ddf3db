// The settings a task and its mailbox are made with, each a type of its
// own, so that a bare number or text does not convert to one and two of
// them given in each other's place do not compile:
//
//     OSH_createTask("ZelConsoleTask", &entry, TaskPriority::kZelConsoleTask, StackSize{16384}, this);
//     CanService service(MailboxSize{100}, MailboxName{"DataBaseMbx"});
//     OSH_createMailbox(&box, MessageSize{sizeof(Frame)}, MailboxSize{4}, MailboxName{"Frames"});
//
// The priority is the task's line of the ranking (TaskPriorities.h). The
// framework's ProcessSetup holds a task's three numbers in these types.
#ifndef HW_TASKSETTINGS_H
#define HW_TASKSETTINGS_H

#include <cstdint>

#include "Hw/TaskPriorities.h"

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

// The size of one mail of a mailbox (one slot), in bytes.
struct MessageSize {
    explicit constexpr MessageSize(std::int32_t size) : bytes(size) {}
    std::int32_t bytes;
};

// The task's name.
struct TaskName {
    explicit constexpr TaskName(const char* name) : text(name) {}
    const char* text;
};

// The name of a mailbox.
struct MailboxName {
    explicit constexpr MailboxName(const char* name) : text(name) {}
    const char* text;
};

#endif
