// Task: the base of the program's plain threads, OS-shell tasks that are
// not mail-server processes. A derived task creates its thread in its own
// constructor and registers the task index:
//
//     ConsoleTask::ConsoleTask()
//         : Task(nullptr, SafetyActuationSettings::getConfiguration())
//     {
//         registerTask(OSH_createTask("ZelConsoleTask", &Task::taskEntry, TaskPriority::kZelConsoleTask, StackSize{16384}, this, false));
//     }
//
// The thread body follows the thread exception policy: with catching on, an
// escaped exception goes to the exception handler (the default one when none
// was given, made on the first run) and afterRun parks the thread; with it
// off, the crash-dump marker is written and the exception passed on, which
// ends the program. A task destroyed before the end of the program leaves
// the task table.
#ifndef ZELGENERAL_TASK_TASK_H
#define ZELGENERAL_TASK_TASK_H

#include <cstdint>

#include "Hw/TaskPriorities.h"
#include "Hw/os_shell_mailbox.h"

namespace zel::exception {
class IExceptionHandler;
class ISafetyActuationConfiguration;
} // namespace zel::exception

class Task {
public:
    static constexpr long kTableCapacity = 128;

    // The handler is not owned; null lets the thread body use the default.
    Task(zel::exception::IExceptionHandler* handler,
         const zel::exception::ISafetyActuationConfiguration& configuration);
    virtual ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The thread's work.
    virtual void run() = 0;
    // After run when exceptions are caught: sleeps for ever, 10 s at a time.
    virtual void afterRun();

    // Keeps the index and enters the task in the task table under it (a
    // second task under one index replaces the first; a full table is the
    // table's failed check).
    void registerTask(std::int32_t taskIndex);
    std::int32_t getTaskIndex() const { return m_taskIndex; }
    // Nothing before registerTask.
    void setPriority(TaskPriority priority);
    OSH_Mailbox getMailbox() const { return m_mailbox; }

    // The entry every task hands to OSH_createTask, with the task as data.
    static void taskEntry(void* data);
    // The task registered under an index; null when none.
    static Task* findTask(std::int32_t taskIndex);

protected:
    void setMailbox(OSH_Mailbox mailbox) { m_mailbox = mailbox; }
    // Whether an exception that escapes run goes to the handler and then to
    // afterRun (else it ends the program).
    bool catchesExceptions() const { return m_catchExceptions; }

private:
    void threadBody();

    std::int32_t m_taskIndex;
    OSH_Mailbox m_mailbox;
    zel::exception::IExceptionHandler* m_handler;
    bool m_catchExceptions;
};

#endif
