// IOCanTask: the task ("IOCanTask") that takes the CAN frames delivered to
// its mailbox "IOCanTaskMbx" (150 frames) for the headers the I/O modules
// registered, and hands each to the I/O state machine.
#ifndef IOFSM_IOCANTASK_H
#define IOFSM_IOCANTASK_H

#include <cstdint>

#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

class IOFSM;

class IOCanTask : public Task {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kIOCanTask, StackSize{16384}, MailboxSize{150}};

    // Creates the mailbox and the held task; it runs once the OS shell
    // starts the processes and the machine is set.
    IOCanTask();

    OSH_Mailbox getCanMailbox() const { return m_mailbox.getHandle(); }
    void setStateMachine(IOFSM* fsm) { m_fsm = fsm; }

    void run() override;

private:
    CanMailbox m_mailbox;
    IOFSM* m_fsm;
};

#endif
