// zel::hw::OsShell: the process-wide facade of the OS shell. The framework's
// classes call the OS shell through a pointer to this interface, so that
// another platform (or a test) can supply another implementation. Each
// operation forwards to the OSH_ function of the same name, except the slot
// and disk mappings, which the facade does itself, and the places kept for
// services of other platforms, which have no effect here. The facade holds
// no state; a test may derive from it and replace single operations (disk
// folders, slot media, the clock).
#ifndef HW_OSSHELL_H
#define HW_OSSHELL_H

#include <cstdint>

#include "Hw/OshApplicationFolders.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"

namespace zel::hw {

// OSH_reserved1 to OSH_reserved19 keep the places of services that only other
// platforms have; here they have no effect and give the fixed results noted
// at them.
class IOsShell {
public:
    virtual ~IOsShell() = default;
    virtual void OSH_initDisks(const char* applicationName, bool createFolders) = 0;
    virtual void OSH_reserved1() = 0;
    virtual int OSH_init(const char* applicationName, bool createFolders) = 0;
    virtual void OSH_resumeTask(std::int32_t taskIndex) = 0;
    virtual void OSH_start() = 0;
    virtual std::int32_t OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority priority,
                                        StackSize stackSize, void* data, bool startLater) = 0;
    // Started by OSH_start.
    virtual std::int32_t OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority priority,
                                        StackSize stackSize, void* data) = 0;
    virtual OSH_LocalTime& OSH_getLocalTime(OSH_LocalTime& time) = 0;
    virtual void OSH_setLocalTime(const OSH_LocalTime& time) = 0;
    virtual std::uint32_t OSH_getTickCount() = 0;
    virtual double OSH_getPerformanceCounter() = 0;
    virtual std::int32_t OSH_getElapsedMicroseconds(double storedCounter) = 0;
    virtual void OSH_sleep(std::uint32_t milliseconds) = 0;
    virtual zel::time::TimeStamp& OSH_getTimeStamp(zel::time::TimeStamp& stamp) = 0;

    // Names of kernel objects are ignored.
    virtual void OSH_createCriticalSection(OSH_CriticalSection* handle, const char* name) = 0;
    virtual void OSH_createCriticalSection(OSH_CriticalSection* handle) = 0;
    virtual void OSH_deleteCriticalSection(OSH_CriticalSection* handle) = 0;
    virtual void OSH_enterCriticalSection(OSH_CriticalSection handle) = 0;
    virtual void OSH_leaveCriticalSection(OSH_CriticalSection handle) = 0;
    virtual void OSH_createMutex(OSH_Mutex* handle, const char* name) = 0;
    virtual void OSH_createMutex(OSH_Mutex* handle) = 0;
    virtual void OSH_deleteMutex(OSH_Mutex handle) = 0;
    virtual void OSH_lockMutex(OSH_Mutex handle) = 0;
    virtual bool OSH_lockMutexTimeout(OSH_Mutex handle, std::uint32_t milliseconds) = 0;
    virtual void OSH_unlockMutex(OSH_Mutex handle) = 0;
    virtual void OSH_createNamedSemaphore(OSH_Semaphore* handle, std::int32_t initialCount,
                                          const char* name) = 0;
    virtual void OSH_createSemaphore(OSH_Semaphore* handle, std::int32_t initialCount) = 0;
    virtual void OSH_deleteSemaphore(OSH_Semaphore handle) = 0;
    virtual void OSH_waitSemaphore(OSH_Semaphore handle) = 0;
    virtual bool OSH_waitSemaphoreTimeout(OSH_Semaphore handle, std::uint32_t milliseconds) = 0;
    virtual void OSH_signalSemaphore(OSH_Semaphore handle) = 0;
    virtual void OSH_createEvent(OSH_Event* handle, const char* name) = 0;
    virtual void OSH_createEvent(OSH_Event* handle) = 0;
    virtual void OSH_deleteEvent(OSH_Event handle) = 0;
    virtual void OSH_waitEvent(OSH_Event handle) = 0;
    virtual bool OSH_waitEventTimeout(OSH_Event handle, std::uint32_t milliseconds) = 0;
    virtual bool OSH_isEventSet(OSH_Event handle) = 0;
    virtual void OSH_setEvent(OSH_Event handle) = 0;
    virtual void OSH_resetEvent(OSH_Event handle) = 0;
    virtual void OSH_pulseEvent(OSH_Event handle) = 0;

    virtual OSH_Mailbox OSH_createMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount,
                                          MailboxName name) = 0;
    virtual OSH_Mailbox OSH_createNamedMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount,
                                               MailboxName firstName, MailboxName secondName) = 0;
    virtual void OSH_sendMail(OSH_Mailbox box, const void* message) = 0;
    virtual void OSH_sendUrgentMail(OSH_Mailbox box, const void* message) = 0;
    virtual bool OSH_sendMailTimeout(OSH_Mailbox box, const void* message, std::uint32_t milliseconds) = 0;
    virtual bool OSH_sendUrgentMailTimeout(OSH_Mailbox box, const void* message,
                                           std::uint32_t milliseconds) = 0;
    virtual bool OSH_trySendMail(OSH_Mailbox box, const void* message) = 0;
    virtual bool OSH_trySendUrgentMail(OSH_Mailbox box, const void* message) = 0;
    virtual void OSH_receiveMail(OSH_Mailbox box, void* buffer) = 0;
    virtual bool OSH_receiveMailTimeout(OSH_Mailbox box, void* buffer, std::uint32_t milliseconds) = 0;
    virtual bool OSH_tryReceiveMail(OSH_Mailbox box, void* buffer) = 0;
    virtual std::int32_t OSH_getMailCount(OSH_Mailbox box) = 0;
    virtual std::int32_t OSH_getMaxMailCount(OSH_Mailbox box) = 0;
    virtual std::int32_t OSH_getMailboxSize(OSH_Mailbox box) = 0;
    virtual std::int32_t OSH_printMailboxInfo(ZelText* sink) = 0;
    virtual std::int32_t OSH_getMailboxInfo(char* buffer, std::int32_t bufferSize) = 0;
    // 0 here.
    virtual std::int32_t OSH_reserved2(std::int32_t value) = 0;
    virtual void OSH_reserved3(std::int32_t value) = 0;
    virtual void OSH_setMailboxLimitWarning(bool on) = 0;

    virtual double OSH_getCpuLoad() = 0;
    virtual void OSH_printTasks(ZelText* sink, bool tabbed) = 0;
    virtual const char* OSH_getApplicationName() = 0;
    virtual void OSH_getTaskStatistics(char* buffer, std::int32_t bufferSize) = 0;
    virtual void OSH_reserved4() = 0;
    virtual void OSH_getResourceFigures(std::int32_t& freeHandles, std::int32_t& freeObjects,
                                        std::int32_t& freeTypes) = 0;
    virtual void OSH_setQuiet(bool quiet) = 0;
    virtual void OSH_setTaskPriority(std::int32_t taskIndex, TaskPriority priority) = 0;
    virtual void OSH_setOwnPriority(TaskPriority priority) = 0;
    virtual void OSH_setTaskPriorityByName(const char* name, TaskPriority priority) = 0;
    virtual OSH_MemoryStatus& OSH_getMemoryStatus(OSH_MemoryStatus& status) = 0;
    // -1, -1 and 100.0 here.
    virtual std::int32_t OSH_reserved5() = 0;
    virtual std::int32_t OSH_reserved6() = 0;
    virtual double OSH_reserved7() = 0;
    virtual void OSH_printStackTable(ZelText* sink, bool tabbed) = 0;
    virtual bool OSH_startProcess(OSH_ProcessInfo& info, const char* programPath, const char* commandLine,
                                  bool hidden) = 0;
    virtual bool OSH_stopProcess(OSH_ProcessInfo& info) = 0;
    virtual const char* OSH_getTaskName(std::int32_t taskIndex) = 0;
    virtual std::int32_t OSH_ping(std::uint32_t address, std::uint32_t timeoutMs) = 0;

    virtual bool OSH_hasDataDisk() = 0;
    virtual const char* OSH_getApplicationDiskPath() = 0;
    virtual const char* OSH_getSlot1Path() = 0;
    virtual const char* OSH_getSlot2Path() = 0;
    virtual const char* OSH_getDataDiskPath() = 0;
    // Disk 1 application folder, 2 Slot1, 3 Slot2, 4 data disk, each with a
    // trailing backslash; an empty text for any other number.
    virtual const char* OSH_getDiskPath(int disk) = 0;
    // Slot 0 -> disk 2, slot 1 -> disk 3; another slot: failed check, 0.
    virtual int OSH_slotToDisk(int slot) = 0;
    // Disk 2 -> slot 0, disk 3 -> slot 1; another disk: failed check, -1.
    virtual int OSH_diskToSlot(int disk) = 0;
    virtual bool OSH_isSlotMediumPresent(int slot) = 0;
    virtual void OSH_setSlotMediumPresent(int slot, bool present) = 0;
    virtual void OSH_reserved8() = 0;
    virtual void OSH_clearText(char* buffer) = 0;
    virtual void OSH_reserved9() = 0;
    virtual void OSH_reserved10() = 0;
    virtual std::uint32_t OSH_getVolumeSerial(const char* rootPath) = 0;
    virtual bool OSH_getDriveSerial(const char* path, char* buffer) = 0;
    // False here.
    virtual bool OSH_reserved11(std::int32_t first, std::int32_t second) = 0;
    virtual void OSH_openConsoleInput() = 0;
    virtual bool OSH_readConsoleKey(OSH_ConsoleKey& key) = 0;
    virtual std::uint32_t OSH_getCurrentThreadId() = 0;
    // 0 on this platform.
    virtual int OSH_getPlatformMode() = 0;
    virtual void OSH_writeDiskMarkerFile(int disk, const char* name) = 0;
    virtual void OSH_reserved12(std::int32_t first, std::int32_t second) = 0;
    virtual void OSH_reserved13(std::int32_t value) = 0;
    virtual void OSH_reserved14() = 0;
    virtual void OSH_reserved15() = 0;
    virtual void OSH_reserved16(std::int32_t first, std::int32_t second) = 0;
    virtual void OSH_reserved17(std::int32_t first, std::int32_t second) = 0;
    // 1 and 0 here.
    virtual std::int32_t OSH_reserved18() = 0;
    virtual std::int32_t OSH_reserved19(std::int32_t value) = 0;
    // 1 while a data-disk error is pending, and once for one that arose and
    // cleared since the last call (FSH_takeWriteError); else 0.
    virtual std::int32_t OSH_getDataDiskError() = 0;
};

class OsShell : public IOsShell {
public:
    // The facade, created on first use under the singleton mutex; never
    // destroyed.
    static OsShell* instance();

    void OSH_initDisks(const char* applicationName, bool createFolders) override;
    void OSH_reserved1() override;
    int OSH_init(const char* applicationName, bool createFolders) override;
    void OSH_resumeTask(std::int32_t taskIndex) override;
    void OSH_start() override;
    std::int32_t OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority priority, StackSize stackSize,
                                void* data, bool startLater) override;
    std::int32_t OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority priority, StackSize stackSize,
                                void* data) override;
    OSH_LocalTime& OSH_getLocalTime(OSH_LocalTime& time) override;
    void OSH_setLocalTime(const OSH_LocalTime& time) override;
    std::uint32_t OSH_getTickCount() override;
    double OSH_getPerformanceCounter() override;
    std::int32_t OSH_getElapsedMicroseconds(double storedCounter) override;
    void OSH_sleep(std::uint32_t milliseconds) override;
    zel::time::TimeStamp& OSH_getTimeStamp(zel::time::TimeStamp& stamp) override;

    void OSH_createCriticalSection(OSH_CriticalSection* handle, const char* name) override;
    void OSH_createCriticalSection(OSH_CriticalSection* handle) override;
    void OSH_deleteCriticalSection(OSH_CriticalSection* handle) override;
    void OSH_enterCriticalSection(OSH_CriticalSection handle) override;
    void OSH_leaveCriticalSection(OSH_CriticalSection handle) override;
    void OSH_createMutex(OSH_Mutex* handle, const char* name) override;
    void OSH_createMutex(OSH_Mutex* handle) override;
    void OSH_deleteMutex(OSH_Mutex handle) override;
    void OSH_lockMutex(OSH_Mutex handle) override;
    bool OSH_lockMutexTimeout(OSH_Mutex handle, std::uint32_t milliseconds) override;
    void OSH_unlockMutex(OSH_Mutex handle) override;
    void OSH_createNamedSemaphore(OSH_Semaphore* handle, std::int32_t initialCount,
                                  const char* name) override;
    void OSH_createSemaphore(OSH_Semaphore* handle, std::int32_t initialCount) override;
    void OSH_deleteSemaphore(OSH_Semaphore handle) override;
    void OSH_waitSemaphore(OSH_Semaphore handle) override;
    bool OSH_waitSemaphoreTimeout(OSH_Semaphore handle, std::uint32_t milliseconds) override;
    void OSH_signalSemaphore(OSH_Semaphore handle) override;
    void OSH_createEvent(OSH_Event* handle, const char* name) override;
    void OSH_createEvent(OSH_Event* handle) override;
    void OSH_deleteEvent(OSH_Event handle) override;
    void OSH_waitEvent(OSH_Event handle) override;
    bool OSH_waitEventTimeout(OSH_Event handle, std::uint32_t milliseconds) override;
    bool OSH_isEventSet(OSH_Event handle) override;
    void OSH_setEvent(OSH_Event handle) override;
    void OSH_resetEvent(OSH_Event handle) override;
    void OSH_pulseEvent(OSH_Event handle) override;

    OSH_Mailbox OSH_createMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount,
                                  MailboxName name) override;
    OSH_Mailbox OSH_createNamedMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount,
                                       MailboxName firstName, MailboxName secondName) override;
    void OSH_sendMail(OSH_Mailbox box, const void* message) override;
    void OSH_sendUrgentMail(OSH_Mailbox box, const void* message) override;
    bool OSH_sendMailTimeout(OSH_Mailbox box, const void* message, std::uint32_t milliseconds) override;
    bool OSH_sendUrgentMailTimeout(OSH_Mailbox box, const void* message,
                                   std::uint32_t milliseconds) override;
    bool OSH_trySendMail(OSH_Mailbox box, const void* message) override;
    bool OSH_trySendUrgentMail(OSH_Mailbox box, const void* message) override;
    void OSH_receiveMail(OSH_Mailbox box, void* buffer) override;
    bool OSH_receiveMailTimeout(OSH_Mailbox box, void* buffer, std::uint32_t milliseconds) override;
    bool OSH_tryReceiveMail(OSH_Mailbox box, void* buffer) override;
    std::int32_t OSH_getMailCount(OSH_Mailbox box) override;
    std::int32_t OSH_getMaxMailCount(OSH_Mailbox box) override;
    std::int32_t OSH_getMailboxSize(OSH_Mailbox box) override;
    std::int32_t OSH_printMailboxInfo(ZelText* sink) override;
    std::int32_t OSH_getMailboxInfo(char* buffer, std::int32_t bufferSize) override;
    std::int32_t OSH_reserved2(std::int32_t value) override;
    void OSH_reserved3(std::int32_t value) override;
    void OSH_setMailboxLimitWarning(bool on) override;

    double OSH_getCpuLoad() override;
    void OSH_printTasks(ZelText* sink, bool tabbed) override;
    const char* OSH_getApplicationName() override;
    void OSH_getTaskStatistics(char* buffer, std::int32_t bufferSize) override;
    void OSH_reserved4() override;
    void OSH_getResourceFigures(std::int32_t& freeHandles, std::int32_t& freeObjects,
                                std::int32_t& freeTypes) override;
    void OSH_setQuiet(bool quiet) override;
    void OSH_setTaskPriority(std::int32_t taskIndex, TaskPriority priority) override;
    void OSH_setOwnPriority(TaskPriority priority) override;
    void OSH_setTaskPriorityByName(const char* name, TaskPriority priority) override;
    OSH_MemoryStatus& OSH_getMemoryStatus(OSH_MemoryStatus& status) override;
    std::int32_t OSH_reserved5() override;
    std::int32_t OSH_reserved6() override;
    double OSH_reserved7() override;
    void OSH_printStackTable(ZelText* sink, bool tabbed) override;
    bool OSH_startProcess(OSH_ProcessInfo& info, const char* programPath, const char* commandLine,
                          bool hidden) override;
    bool OSH_stopProcess(OSH_ProcessInfo& info) override;
    const char* OSH_getTaskName(std::int32_t taskIndex) override;
    std::int32_t OSH_ping(std::uint32_t address, std::uint32_t timeoutMs) override;

    bool OSH_hasDataDisk() override;
    const char* OSH_getApplicationDiskPath() override;
    const char* OSH_getSlot1Path() override;
    const char* OSH_getSlot2Path() override;
    const char* OSH_getDataDiskPath() override;
    const char* OSH_getDiskPath(int disk) override;
    int OSH_slotToDisk(int slot) override;
    int OSH_diskToSlot(int disk) override;
    bool OSH_isSlotMediumPresent(int slot) override;
    void OSH_setSlotMediumPresent(int slot, bool present) override;
    void OSH_reserved8() override;
    void OSH_clearText(char* buffer) override;
    void OSH_reserved9() override;
    void OSH_reserved10() override;
    std::uint32_t OSH_getVolumeSerial(const char* rootPath) override;
    bool OSH_getDriveSerial(const char* path, char* buffer) override;
    bool OSH_reserved11(std::int32_t first, std::int32_t second) override;
    void OSH_openConsoleInput() override;
    bool OSH_readConsoleKey(OSH_ConsoleKey& key) override;
    std::uint32_t OSH_getCurrentThreadId() override;
    int OSH_getPlatformMode() override;
    void OSH_writeDiskMarkerFile(int disk, const char* name) override;
    void OSH_reserved12(std::int32_t first, std::int32_t second) override;
    void OSH_reserved13(std::int32_t value) override;
    void OSH_reserved14() override;
    void OSH_reserved15() override;
    void OSH_reserved16(std::int32_t first, std::int32_t second) override;
    void OSH_reserved17(std::int32_t first, std::int32_t second) override;
    std::int32_t OSH_reserved18() override;
    std::int32_t OSH_reserved19(std::int32_t value) override;
    std::int32_t OSH_getDataDiskError() override;
};

} // namespace zel::hw

#endif
