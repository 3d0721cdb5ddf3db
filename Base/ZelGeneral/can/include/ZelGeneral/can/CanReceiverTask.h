// CanReceiverTask: a task that serves the CAN mails of its own mailbox, the
// body of the receivers that take frames off a net (heartbeats, emergency
// frames, relays).
//
// The task is created held and starts with all other tasks. When it starts
// it calls onStart (where the owner registers the mailbox for its frames; may
// be empty), then hands every mail it receives to take, until it is stopped.
// Destruction stops it and returns when the task no longer calls back; the
// registrations stay with the net (mailboxes are never removed).
//
// Its set-up names every value by its type (Hw/TaskSettings.h), so the two
// names cannot be given bare or in each other's place:
//
//     {TaskName{"EmergencyReceiver"}, kSetup, MailboxName{"EmergencyReceiverMbx"}}
#ifndef ZELGENERAL_CAN_CANRECEIVERTASK_H
#define ZELGENERAL_CAN_CANRECEIVERTASK_H

#include <cstdint>
#include <functional>

#include "Hw/TaskSettings.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/StoppableTask.h"

class CanMail;

class CanReceiverTask {
public:
    struct Setup {
        TaskName taskName;
        ProcessSetup process;
        MailboxName mailboxName;
    };

    CanReceiverTask(const Setup& setup, std::function<void()> onStart, std::function<void(CanMail&)> take);
    ~CanReceiverTask();
    CanReceiverTask(const CanReceiverTask&) = delete;
    CanReceiverTask& operator=(const CanReceiverTask&) = delete;

    OSH_Mailbox getMailbox() const { return m_mailbox.getHandle(); }
    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_task.getTaskIndex(); }

private:
    void run();

    const std::function<void()> m_onStart;
    const std::function<void(CanMail&)> m_take;
    CanMailbox m_mailbox;
    StoppableTask m_task;
};

#endif
