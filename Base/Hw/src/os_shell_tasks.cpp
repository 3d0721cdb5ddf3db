#include "Hw/os_shell_tasks.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "Hw/OsTimeStampProvider.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_sync.h"
#include "ManualResetEvent.h"
#include "ShellChecks.h"
#include "ShellLock.h"
#include "TaskTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelBasic/PrintHooks.h"

using zel::os::ManualResetEvent;
using zel::os::ShellLock;
using zel::os::TaskEntry;
using zel::os::taskEntry;
using zel::os::nextFreeTaskIndex;
namespace checks = zel::os::checks;

namespace {

std::atomic<bool> g_initialised{false};
std::atomic<bool> g_quiet{false};

// Handed to the new thread; the thread owns it once it runs.
struct StartRecord {
    OSH_TaskEntry entry;
    void* data;
    std::int32_t index;
    ManualResetEvent* gate;
    // Set by the thread before it waits at the gate.
    ManualResetEvent born;
    std::uint32_t threadId;
};

// The calling thread's id, asked of the kernel once per thread: the
// threads compare it on every hand-over to learn whether they are already
// on the thread they hand to, and each gettid is a system call. A forked
// child goes on with the forking thread under a new id, so the cache of that
// thread is cleared in the child.
thread_local std::uint32_t t_threadId = 0;

[[maybe_unused]] const int g_forgetThreadIdInChild = pthread_atfork(nullptr, nullptr, [] { t_threadId = 0; });

std::uint32_t currentThreadId()
{
    if (t_threadId == 0) {
        t_threadId = static_cast<std::uint32_t>(gettid());
    }
    return t_threadId;
}

// Best effort: a nice value the process may not take is left as it is, and
// a thread that has just ended needs none.
bool applyNice(std::uint32_t threadId, int nice)
{
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(threadId), nice) == 0) {
        return true;
    }
    return errno == EPERM || errno == EACCES || errno == ESRCH;
}

void* taskStart(void* argument)
{
    StartRecord* record = static_cast<StartRecord*>(argument);
    const OSH_TaskEntry entry = record->entry;
    void* const data = record->data;
    const std::int32_t index = record->index;
    ManualResetEvent* const gate = record->gate;

    char shortName[16] = {};
    const char* name = taskEntry(index).name;
    std::memcpy(shortName, name, std::min(std::strlen(name), sizeof shortName - 1));
    pthread_setname_np(pthread_self(), shortName);

    record->threadId = currentThreadId();
    record->born.set();
    // From here the creator may delete the record.
    gate->wait(OSH_INFINITE);

    entry(data);
    taskEntry(index).ended.store(true);
    if (!g_quiet.load()) {
        printHook("<<<<OSH>>>> Process:\"%s\" exits\n", taskEntry(index).name);
    }
    return nullptr;
}

// Creates the thread and waits until it is held at its gate.
bool createHeldThread(StartRecord& record, std::uint32_t stackSize, pthread_t& thread)
{
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) {
        return false;
    }
    bool ok = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED) == 0 &&
              pthread_attr_setstacksize(&attr, std::max(stackSize, OSH_MIN_STACK_SIZE)) == 0 &&
              pthread_create(&thread, &attr, taskStart, &record) == 0;
    pthread_attr_destroy(&attr);
    // Once the thread exists it uses the record until it has set born, so
    // the record must outlive that moment whatever the wait says.
    while (ok && record.born.wait(OSH_INFINITE) != zel::os::WaitResult::Obtained) {
    }
    return ok;
}

bool isTaskIndex(std::int32_t index)
{
    return index >= 1 && index < nextFreeTaskIndex();
}

} // namespace

int OSH_init(const char* applicationName, bool createFolders)
{
    OSH_initDisks(applicationName, createFolders);
    // Made before the shell lock is taken: singletons are made under the
    // singleton mutex, and some make tasks and mailboxes there, which take
    // the shell lock after it.
    zel::time::PerformanceCounter& counter = zel::time::PerformanceCounter::instance();
    ShellLock lock;
    if (g_initialised.load()) {
        checks::reportShellCheck(checks::kInitAgain);
    }
    // Never destroyed: time stamps may be taken until the very end.
    static zel::os::OsTimeStampProvider* const timeStamps = new zel::os::OsTimeStampProvider();
    counter.setSource(timeStamps);
    g_initialised.store(true);
    return 1;
}

bool OSH_isInitialised()
{
    return g_initialised.load();
}

std::int32_t OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority taskPriority, StackSize stackSize,
                            void* data, bool startLater)
{
    const std::int32_t priority = static_cast<std::int32_t>(taskPriority);
    ShellLock lock;
    if (!g_initialised.load()) {
        checks::reportShellCheck(checks::kCreateNotInitialised);
    }
    const std::int32_t index = nextFreeTaskIndex();
    if (index >= OSH_MAX_TASKS) {
        checks::reportShellCheck(checks::kCreateTableFull);
        return 0;
    }
    if (entry == nullptr) {
        checks::reportShellCheck(checks::kCreateThread);
        return 0;
    }
    if (name == nullptr) {
        name = "";
    }
    TaskEntry& task = taskEntry(index);
    if (std::strlen(name) > static_cast<std::size_t>(OSH_MAX_TASK_NAME)) {
        DebugInfo::reportAssertFormatted(checks::kShell, checks::kNameTooLong, "%s",
                                         "Process name to long:");
        DebugInfo::reportAssertFormatted(checks::kShell, checks::kNameTooLongName, "%s", name);
    }
    std::snprintf(task.name, sizeof task.name, "%s", name);

    ManualResetEvent* gate = new (std::nothrow) ManualResetEvent();
    StartRecord* record = new (std::nothrow) StartRecord{entry, data, index, gate, {}, 0};
    pthread_t thread{};
    if (gate == nullptr || record == nullptr || !gate->init() || !record->born.init() ||
        !createHeldThread(*record, stackSize.bytes, thread)) {
        checks::reportShellCheck(checks::kCreateThread);
        delete record;
        delete gate;
        task.name[0] = '\0';
        return 0;
    }
    if (priority == 0 &&
        !applyNice(record->threadId, OSH_getBandNice(OSH_BAND_BELOW_NORMAL))) {
        checks::reportShellCheck(checks::kCreateBelowNormal);
    }
    task.thread = thread;
    task.priority = priority;
    task.threadId = record->threadId;
    task.startLater = startLater ? 1 : 0;
    task.gate = gate;
    delete record;
    zel::os::appendTaskEntry();
    return index;
}

void OSH_start()
{
    ShellLock lock;
    const std::int32_t next = nextFreeTaskIndex();
    if (!g_quiet.load()) {
        printHook("Processes = %d, mailboxes = %d", static_cast<int>(next - 1),
                  static_cast<int>(OSH_getMailboxCount()));
    }
    for (std::int32_t index = 1; index < next; ++index) {
        TaskEntry& task = taskEntry(index);
        if (task.startLater == 0 && !task.gate->set()) {
            checks::reportShellCheck(checks::kStartResume);
        }
    }
}

void OSH_resumeTask(std::int32_t taskIndex)
{
    ShellLock lock;
    if (!isTaskIndex(taskIndex)) {
        checks::reportShellCheck(checks::kResumeUnknown);
        return;
    }
    if (!taskEntry(taskIndex).gate->set()) {
        checks::reportShellCheck(checks::kResume);
    }
}

void OSH_setQuiet(bool quiet)
{
    g_quiet.store(quiet);
}

const char* OSH_getTaskName(std::int32_t taskIndex)
{
    return isTaskIndex(taskIndex) ? taskEntry(taskIndex).name : "NoName";
}

const char* OSH_getCurrentTaskName()
{
    const std::uint32_t self = currentThreadId();
    const std::int32_t next = nextFreeTaskIndex();
    for (std::int32_t index = 1; index < next; ++index) {
        if (taskEntry(index).threadId == self && !taskEntry(index).ended.load()) {
            return taskEntry(index).name;
        }
    }
    return "main";
}

std::uint32_t OSH_getCurrentThreadId()
{
    return currentThreadId();
}

std::int32_t OSH_getTaskPriority(std::int32_t taskIndex)
{
    return isTaskIndex(taskIndex) ? taskEntry(taskIndex).priority : -1;
}

std::int32_t OSH_getTaskCount()
{
    return nextFreeTaskIndex() - 1;
}

OSH_PriorityBand OSH_getPriorityBand(TaskPriority taskPriority)
{
    const std::int32_t priority = static_cast<std::int32_t>(taskPriority);
    if (priority <= 9) {
        return OSH_BAND_LOWEST;
    }
    if (priority <= 26) {
        return OSH_BAND_BELOW_NORMAL;
    }
    if (priority <= 38) {
        return OSH_BAND_NORMAL;
    }
    if (priority <= 48) {
        return OSH_BAND_ABOVE_NORMAL;
    }
    return OSH_BAND_TIME_CRITICAL;
}

int OSH_getBandNice(OSH_PriorityBand band)
{
    static const int kNice[] = {10, 5, 0, -5, -10};
    return kNice[band];
}

void OSH_setOwnPriority(TaskPriority priority)
{
    if (!applyNice(currentThreadId(), OSH_getBandNice(OSH_getPriorityBand(priority)))) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void OSH_setTaskPriority(std::int32_t taskIndex, TaskPriority priority)
{
    if (!isTaskIndex(taskIndex) || taskEntry(taskIndex).ended.load()) {
        return;
    }
    if (!applyNice(taskEntry(taskIndex).threadId, OSH_getBandNice(OSH_getPriorityBand(priority)))) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void OSH_setTaskPriorityByName(const char* name, TaskPriority priority)
{
    if (name == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    const std::int32_t next = nextFreeTaskIndex();
    for (std::int32_t index = 1; index < next; ++index) {
        if (std::strncmp(taskEntry(index).name, name, OSH_MAX_TASK_NAME) == 0) {
            OSH_setTaskPriority(index, priority);
        }
    }
}

void OSH_getTaskStatistics(char* buffer, std::int32_t bufferSize)
{
    static const char kHeader[] = "Name      MStack   TaskSw   CT%\n------------------------------\n";
    if (buffer == nullptr || bufferSize < static_cast<std::int32_t>(sizeof kHeader)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    std::memcpy(buffer, kHeader, sizeof kHeader);
    std::size_t length = sizeof kHeader - 1;
    const std::int32_t next = nextFreeTaskIndex();
    for (std::int32_t index = 0; index < next; ++index) {
        char line[64];
        const int lineLength =
            std::snprintf(line, sizeof line, "%.15s X 2000 100000 59.1 \n", taskEntry(index).name);
        if (length + static_cast<std::size_t>(lineLength) + 1 > static_cast<std::size_t>(bufferSize)) {
            break;
        }
        std::memcpy(buffer + length, line, static_cast<std::size_t>(lineLength) + 1);
        length += static_cast<std::size_t>(lineLength);
    }
}

void OSH_getResourceFigures(std::int32_t& freeHandles, std::int32_t& freeObjects,
                            std::int32_t& freeTypes)
{
    freeHandles = 350;
    freeObjects = 350;
    freeTypes = 32;
}
