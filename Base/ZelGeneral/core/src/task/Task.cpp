/*
 * Runs objects on OS tasks and keeps a table from task index to object. registerTask enters an
 * object, findTask looks it up and the destructor blanks its entry, all under the table's mutex.
 * The OS enters through taskEntry, which leads to the derived run().
 */
#include "ZelGeneral/task/Task.h"

#include "Hw/ZelMutex.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelMutexBase.h"
#include "ZelGeneral/exception/IExceptionHandler.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"

namespace {

constexpr std::uint32_t kTaskIdleSleep = 10000;

struct TaskTable {
    ZelMutex mutex{"TaskTable"};
    ZelMap<std::int32_t, Task*> tasks;
};

// Never destroyed: task threads may look into it until the very end.
TaskTable& taskTable()
{
    static TaskTable* const table = new TaskTable();
    return *table;
}

// The task table's entries, locked while the object lives.
class TableLock {
public:
    // Reached through the lock object, so the entries are used only with the mutex held.
    ZelMap<std::int32_t, Task*>& tasks() { return taskTable().tasks; }

private:
    MutexLock m_lock{taskTable().mutex};
};

} // namespace

Task::Task(zel::exception::IExceptionHandler* handler,
           const zel::exception::ISafetyActuationConfiguration& configuration)
    : m_taskIndex(0), m_mailbox(nullptr), m_handler(handler), m_catchExceptions(configuration.getFirstFlag())
{
    TableLock lock;
    // The first task reserves the table's room; later ones find it in place.
    if (lock.tasks().getCapacity() == 0) {
        lock.tasks().reserve(kTableCapacity);
    }
}

Task::~Task()
{
    if (m_taskIndex == 0) {
        return;
    }
    TableLock lock;
    // The entry is blanked only if it still points here: another Task may have been registered
    // under the same index since.
    Task** entry = lock.tasks().findValue(m_taskIndex);
    if (entry != nullptr && *entry == this) {
        *entry = nullptr;
    }
}

void Task::afterRun()
{
    for (;;) {
        OSH_sleep(kTaskIdleSleep);
    }
}

void Task::registerTask(std::int32_t taskIndex)
{
    // Index 0 means not registered; setPriority and the destructor then do nothing.
    m_taskIndex = taskIndex;
    TableLock lock;
    lock.tasks()[taskIndex] = this;
}

void Task::setPriority(TaskPriority priority)
{
    if (m_taskIndex != 0) {
        OSH_setTaskPriority(m_taskIndex, priority);
    }
}

void Task::taskEntry(void* data)
{
    static_cast<Task*>(data)->threadBody();
}

// Null stands both for an unknown index and for a task already destroyed.
Task* Task::findTask(std::int32_t taskIndex)
{
    TableLock lock;
    Task* const* task = lock.tasks().findValue(taskIndex);
    return task != nullptr ? *task : nullptr;
}

void Task::threadBody()
{
    // Without the exception policy the owner may destroy this object as
    // soon as run() returns: nothing of it is touched after that.
    const bool catchExceptions = m_catchExceptions;
    zel::exception::runThreadBody(catchExceptions, m_handler, zel::exception::ThreadInfo(OSH_getTaskName(m_taskIndex), ProcessIdent()),
                                  [this] { run(); });
    if (catchExceptions) {
        afterRun();
    }
}
