/*
 * Moves CAN mails from the task's mailbox to the state machine, one at a time and in order of
 * receipt.
 */
#include "IoFsm/IOCanTask.h"

#include "Hw/os_shell_tasks.h"
#include "IoFsm/IOFSM.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

IOCanTask::IOCanTask()
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_mailbox(kSetup.mailboxSize, MailboxName{"IOCanTaskMbx"}),
      m_fsm(nullptr)
{
    registerTask(OSH_createTask("IOCanTask", &Task::taskEntry, kSetup.priority, kSetup.stackSize, this, false));
}

void IOCanTask::run()
{
    for (;;) {
        CanMail mail;
        m_mailbox.receive(mail);
        // Without a state machine the mail is dropped, so the mailbox still drains.
        if (m_fsm != nullptr) {
            m_fsm->onCanMail(mail);
        }
    }
}
