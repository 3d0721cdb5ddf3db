// Forwarding of the OS-shell facade.
#include "Hw/OsShell.h"

#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace zel::hw {

OsShell* OsShell::instance()
{
    return Singleton<OsShell>::getInstance();
}

void OsShell::OSH_initDisks(const char* applicationName, bool createFolders)
{
    ::OSH_initDisks(applicationName, createFolders);
}

void OsShell::OSH_reserved1()
{
}

int OsShell::OSH_init(const char* applicationName, bool createFolders)
{
    return ::OSH_init(applicationName, createFolders);
}

void OsShell::OSH_resumeTask(std::int32_t taskIndex)
{
    ::OSH_resumeTask(taskIndex);
}

void OsShell::OSH_start()
{
    ::OSH_start();
}

std::int32_t OsShell::OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority priority, StackSize stackSize,
                                     void* data, bool startLater)
{
    return ::OSH_createTask(name, entry, priority, stackSize, data, startLater);
}

std::int32_t OsShell::OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority priority, StackSize stackSize,
                                     void* data)
{
    return ::OSH_createTask(name, entry, priority, stackSize, data, false);
}

OSH_LocalTime& OsShell::OSH_getLocalTime(OSH_LocalTime& time)
{
    return ::OSH_getLocalTime(time);
}

void OsShell::OSH_setLocalTime(const OSH_LocalTime& time)
{
    ::OSH_setLocalTime(time);
}

std::uint32_t OsShell::OSH_getTickCount()
{
    return ::OSH_getTickCount();
}

double OsShell::OSH_getPerformanceCounter()
{
    return ::OSH_getPerformanceCounter();
}

std::int32_t OsShell::OSH_getElapsedMicroseconds(double storedCounter)
{
    return ::OSH_getElapsedMicroseconds(storedCounter);
}

void OsShell::OSH_sleep(std::uint32_t milliseconds)
{
    ::OSH_sleep(milliseconds);
}

zel::time::TimeStamp& OsShell::OSH_getTimeStamp(zel::time::TimeStamp& stamp)
{
    return ::OSH_getTimeStamp(stamp);
}

void OsShell::OSH_createCriticalSection(OSH_CriticalSection* handle, const char* /*name*/)
{
    ::OSH_createCriticalSection(handle);
}

void OsShell::OSH_createCriticalSection(OSH_CriticalSection* handle)
{
    ::OSH_createCriticalSection(handle);
}

void OsShell::OSH_deleteCriticalSection(OSH_CriticalSection* handle)
{
    ::OSH_deleteCriticalSection(handle);
}

void OsShell::OSH_enterCriticalSection(OSH_CriticalSection handle)
{
    ::OSH_enterCriticalSection(handle);
}

void OsShell::OSH_leaveCriticalSection(OSH_CriticalSection handle)
{
    ::OSH_leaveCriticalSection(handle);
}

void OsShell::OSH_createMutex(OSH_Mutex* handle, const char* name)
{
    ::OSH_createMutex(handle, name);
}

void OsShell::OSH_createMutex(OSH_Mutex* handle)
{
    ::OSH_createMutex(handle);
}

void OsShell::OSH_deleteMutex(OSH_Mutex handle)
{
    ::OSH_deleteMutex(handle);
}

void OsShell::OSH_lockMutex(OSH_Mutex handle)
{
    ::OSH_lockMutex(handle);
}

bool OsShell::OSH_lockMutexTimeout(OSH_Mutex handle, std::uint32_t milliseconds)
{
    return ::OSH_lockMutexTimeout(handle, milliseconds);
}

void OsShell::OSH_unlockMutex(OSH_Mutex handle)
{
    ::OSH_unlockMutex(handle);
}

void OsShell::OSH_createNamedSemaphore(OSH_Semaphore* handle, std::int32_t initialCount, const char* name)
{
    ::OSH_createNamedSemaphore(handle, initialCount, name);
}

void OsShell::OSH_createSemaphore(OSH_Semaphore* handle, std::int32_t initialCount)
{
    ::OSH_createSemaphore(handle, initialCount);
}

void OsShell::OSH_deleteSemaphore(OSH_Semaphore handle)
{
    ::OSH_deleteSemaphore(handle);
}

void OsShell::OSH_waitSemaphore(OSH_Semaphore handle)
{
    ::OSH_waitSemaphore(handle);
}

bool OsShell::OSH_waitSemaphoreTimeout(OSH_Semaphore handle, std::uint32_t milliseconds)
{
    return ::OSH_waitSemaphoreTimeout(handle, milliseconds);
}

void OsShell::OSH_signalSemaphore(OSH_Semaphore handle)
{
    ::OSH_signalSemaphore(handle);
}

void OsShell::OSH_createEvent(OSH_Event* handle, const char* name)
{
    ::OSH_createEvent(handle, name);
}

void OsShell::OSH_createEvent(OSH_Event* handle)
{
    ::OSH_createEvent(handle);
}

void OsShell::OSH_deleteEvent(OSH_Event handle)
{
    ::OSH_deleteEvent(handle);
}

void OsShell::OSH_waitEvent(OSH_Event handle)
{
    ::OSH_waitEvent(handle);
}

bool OsShell::OSH_waitEventTimeout(OSH_Event handle, std::uint32_t milliseconds)
{
    return ::OSH_waitEventTimeout(handle, milliseconds);
}

bool OsShell::OSH_isEventSet(OSH_Event handle)
{
    return ::OSH_isEventSet(handle);
}

void OsShell::OSH_setEvent(OSH_Event handle)
{
    ::OSH_setEvent(handle);
}

void OsShell::OSH_resetEvent(OSH_Event handle)
{
    ::OSH_resetEvent(handle);
}

void OsShell::OSH_pulseEvent(OSH_Event handle)
{
    ::OSH_pulseEvent(handle);
}

OSH_Mailbox OsShell::OSH_createMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount,
                                       MailboxName name)
{
    return ::OSH_createMailbox(handle, mailSize, slotCount, name);
}

OSH_Mailbox OsShell::OSH_createNamedMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount,
                                            MailboxName firstName, MailboxName secondName)
{
    return ::OSH_createNamedMailbox(handle, mailSize, slotCount, firstName, secondName);
}

void OsShell::OSH_sendMail(OSH_Mailbox box, const void* message)
{
    ::OSH_sendMail(box, message);
}

void OsShell::OSH_sendUrgentMail(OSH_Mailbox box, const void* message)
{
    ::OSH_sendUrgentMail(box, message);
}

bool OsShell::OSH_sendMailTimeout(OSH_Mailbox box, const void* message, std::uint32_t milliseconds)
{
    return ::OSH_sendMailTimeout(box, message, milliseconds);
}

bool OsShell::OSH_sendUrgentMailTimeout(OSH_Mailbox box, const void* message, std::uint32_t milliseconds)
{
    return ::OSH_sendUrgentMailTimeout(box, message, milliseconds);
}

bool OsShell::OSH_trySendMail(OSH_Mailbox box, const void* message)
{
    return ::OSH_trySendMail(box, message);
}

bool OsShell::OSH_trySendUrgentMail(OSH_Mailbox box, const void* message)
{
    return ::OSH_trySendUrgentMail(box, message);
}

void OsShell::OSH_receiveMail(OSH_Mailbox box, void* buffer)
{
    ::OSH_receiveMail(box, buffer);
}

bool OsShell::OSH_receiveMailTimeout(OSH_Mailbox box, void* buffer, std::uint32_t milliseconds)
{
    return ::OSH_receiveMailTimeout(box, buffer, milliseconds);
}

bool OsShell::OSH_tryReceiveMail(OSH_Mailbox box, void* buffer)
{
    return ::OSH_tryReceiveMail(box, buffer);
}

std::int32_t OsShell::OSH_getMailCount(OSH_Mailbox box)
{
    return ::OSH_getMailCount(box);
}

std::int32_t OsShell::OSH_getMaxMailCount(OSH_Mailbox box)
{
    return ::OSH_getMaxMailCount(box);
}

std::int32_t OsShell::OSH_getMailboxSize(OSH_Mailbox box)
{
    return ::OSH_getMailboxSize(box);
}

std::int32_t OsShell::OSH_printMailboxInfo(ZelText* sink)
{
    return ::OSH_printMailboxInfo(sink);
}

std::int32_t OsShell::OSH_getMailboxInfo(char* buffer, std::int32_t bufferSize)
{
    return ::OSH_getMailboxInfo(buffer, bufferSize);
}

std::int32_t OsShell::OSH_reserved2(std::int32_t)
{
    return 0;
}

void OsShell::OSH_reserved3(std::int32_t)
{
}

void OsShell::OSH_setMailboxLimitWarning(bool on)
{
    ::OSH_setMailboxLimitWarning(on);
}

double OsShell::OSH_getCpuLoad()
{
    return ::OSH_getCpuLoad();
}

void OsShell::OSH_printTasks(ZelText* sink, bool tabbed)
{
    ::OSH_printTasks(sink, tabbed);
}

const char* OsShell::OSH_getApplicationName()
{
    return ::OSH_getApplicationName();
}

void OsShell::OSH_getTaskStatistics(char* buffer, std::int32_t bufferSize)
{
    ::OSH_getTaskStatistics(buffer, bufferSize);
}

void OsShell::OSH_reserved4()
{
}

void OsShell::OSH_getResourceFigures(std::int32_t& freeHandles, std::int32_t& freeObjects,
                                     std::int32_t& freeTypes)
{
    ::OSH_getResourceFigures(freeHandles, freeObjects, freeTypes);
}

void OsShell::OSH_setQuiet(bool quiet)
{
    ::OSH_setQuiet(quiet);
}

void OsShell::OSH_setTaskPriority(std::int32_t taskIndex, TaskPriority priority)
{
    ::OSH_setTaskPriority(taskIndex, priority);
}

void OsShell::OSH_setOwnPriority(TaskPriority priority)
{
    ::OSH_setOwnPriority(priority);
}

void OsShell::OSH_setTaskPriorityByName(const char* name, TaskPriority priority)
{
    ::OSH_setTaskPriorityByName(name, priority);
}

OSH_MemoryStatus& OsShell::OSH_getMemoryStatus(OSH_MemoryStatus& status)
{
    return ::OSH_getMemoryStatus(status);
}

std::int32_t OsShell::OSH_reserved5()
{
    return -1;
}

std::int32_t OsShell::OSH_reserved6()
{
    return -1;
}

double OsShell::OSH_reserved7()
{
    return 100.0;
}

void OsShell::OSH_printStackTable(ZelText* sink, bool tabbed)
{
    ::OSH_printStackTable(sink, tabbed);
}

bool OsShell::OSH_startProcess(OSH_ProcessInfo& info, const char* programPath, const char* commandLine,
                               bool hidden)
{
    return ::OSH_startProcess(info, programPath, commandLine, hidden);
}

bool OsShell::OSH_stopProcess(OSH_ProcessInfo& info)
{
    return ::OSH_stopProcess(info);
}

const char* OsShell::OSH_getTaskName(std::int32_t taskIndex)
{
    return ::OSH_getTaskName(taskIndex);
}

std::int32_t OsShell::OSH_ping(std::uint32_t address, std::uint32_t timeoutMs)
{
    return ::OSH_ping(address, timeoutMs);
}

bool OsShell::OSH_hasDataDisk()
{
    return ::OSH_hasDataDisk();
}

const char* OsShell::OSH_getApplicationDiskPath()
{
    return ::OSH_getApplicationDiskPath();
}

const char* OsShell::OSH_getSlot1Path()
{
    return ::OSH_getSlot1Path();
}

const char* OsShell::OSH_getSlot2Path()
{
    return ::OSH_getSlot2Path();
}

const char* OsShell::OSH_getDataDiskPath()
{
    return ::OSH_getDataDiskPath();
}

const char* OsShell::OSH_getDiskPath(int disk)
{
    return ::OSH_getDiskPath(disk);
}

int OsShell::OSH_slotToDisk(int slot)
{
    switch (slot) {
    case 0:
        return 2;
    case 1:
        return 3;
    default:
        DebugInfo::reportAssertValue(__FILE__, __LINE__, slot);
        return 0;
    }
}

int OsShell::OSH_diskToSlot(int disk)
{
    switch (disk) {
    case 2:
        return 0;
    case 3:
        return 1;
    default:
        DebugInfo::reportAssertValue(__FILE__, __LINE__, disk);
        return -1;
    }
}

bool OsShell::OSH_isSlotMediumPresent(int slot)
{
    return ::OSH_isSlotMediumPresent(slot);
}

void OsShell::OSH_setSlotMediumPresent(int slot, bool present)
{
    ::OSH_setSlotMediumPresent(slot, present);
}

void OsShell::OSH_reserved8()
{
}

void OsShell::OSH_clearText(char* buffer)
{
    ::OSH_clearText(buffer);
}

void OsShell::OSH_reserved9()
{
}

void OsShell::OSH_reserved10()
{
}

std::uint32_t OsShell::OSH_getVolumeSerial(const char* rootPath)
{
    return ::OSH_getVolumeSerial(rootPath);
}

bool OsShell::OSH_getDriveSerial(const char* path, char* buffer)
{
    return ::OSH_getDriveSerial(path, buffer);
}

bool OsShell::OSH_reserved11(std::int32_t, std::int32_t)
{
    return false;
}

void OsShell::OSH_openConsoleInput()
{
    ::OSH_openConsoleInput();
}

bool OsShell::OSH_readConsoleKey(OSH_ConsoleKey& key)
{
    return ::OSH_readConsoleKey(key);
}

std::uint32_t OsShell::OSH_getCurrentThreadId()
{
    return ::OSH_getCurrentThreadId();
}

int OsShell::OSH_getPlatformMode()
{
    return 0;
}

void OsShell::OSH_writeDiskMarkerFile(int disk, const char* name)
{
    ::OSH_writeDiskMarkerFile(disk, name);
}

void OsShell::OSH_reserved12(std::int32_t, std::int32_t)
{
}

void OsShell::OSH_reserved13(std::int32_t)
{
}

void OsShell::OSH_reserved14()
{
}

void OsShell::OSH_reserved15()
{
}

void OsShell::OSH_reserved16(std::int32_t, std::int32_t)
{
}

void OsShell::OSH_reserved17(std::int32_t, std::int32_t)
{
}

std::int32_t OsShell::OSH_reserved18()
{
    return 1;
}

std::int32_t OsShell::OSH_reserved19(std::int32_t)
{
    return 0;
}

std::int32_t OsShell::OSH_getDataDiskError()
{
    return FSH_takeWriteError();
}

} // namespace zel::hw
