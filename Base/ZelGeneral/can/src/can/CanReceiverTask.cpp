#include "ZelGeneral/can/CanReceiverTask.h"

#include <utility>

#include "ZelGeneral/can/CanMail.h"

CanReceiverTask::CanReceiverTask(const Setup& setup, std::function<void()> onStart, std::function<void(CanMail&)> take)
    : m_onStart(std::move(onStart)),
      m_take(std::move(take)),
      m_mailbox(setup.process.mailboxSize, setup.mailboxName),
      m_task(setup.taskName.text, setup.process.priority, setup.process.stackSize, [this] { run(); })
{
}

CanReceiverTask::~CanReceiverTask()
{
    // A full mailbox wakes the task by itself.
    m_task.stop([this] { m_mailbox.trySend(CanMail()); });
}

void CanReceiverTask::run()
{
    if (m_task.isStopping()) {
        return;
    }
    if (m_onStart) {
        m_onStart();
    }
    CanMail mail;
    for (;;) {
        m_mailbox.receive(mail);
        if (m_task.isStopping()) {
            return;
        }
        m_take(mail);
    }
}
