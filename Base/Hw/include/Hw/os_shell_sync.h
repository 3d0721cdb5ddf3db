// Kernel objects of the OS shell: critical sections, mutexes, counting
// semaphores and manual-reset events, each kept by the caller in a one-word
// handle (null: no object).
//
// - Critical sections and mutexes are recursive for their owning thread.
// - Semaphores count up to OSH_MAX_SEMAPHORE_COUNT; a signal beyond that is
//   refused with a failed-check report.
// - Events are manual-reset and created not signalled. OSH_pulseEvent wakes
//   exactly the threads waiting at that moment and leaves the event reset.
// - Timed waits run on CLOCK_MONOTONIC; OSH_INFINITE waits without limit.
// - Names are accepted and ignored (all objects are unnamed).
// - A failing system call or a null handle gives a failed-check report
//   (DebugInfo); nothing here throws.
#ifndef HW_OS_SHELL_SYNC_H
#define HW_OS_SHELL_SYNC_H

#include <cstdint>

namespace zel::os {
class RecursiveMutex;
class CountingSemaphore;
class ManualResetEvent;
} // namespace zel::os

typedef zel::os::RecursiveMutex* OSH_CriticalSection;
typedef zel::os::RecursiveMutex* OSH_Mutex;
typedef zel::os::CountingSemaphore* OSH_Semaphore;
typedef zel::os::ManualResetEvent* OSH_Event;

// Time-out value that waits without limit.
constexpr std::uint32_t OSH_INFINITE = 0xFFFFFFFFu;
constexpr std::int32_t OSH_MAX_SEMAPHORE_COUNT = 32767;

// Critical sections. Delete sets the handle to null.
void OSH_createCriticalSection(OSH_CriticalSection* handle);
void OSH_deleteCriticalSection(OSH_CriticalSection* handle);
void OSH_enterCriticalSection(OSH_CriticalSection handle);
void OSH_leaveCriticalSection(OSH_CriticalSection handle);

// Mutexes, not owned on creation.
void OSH_createMutex(OSH_Mutex* handle, const char* name = nullptr);
void OSH_deleteMutex(OSH_Mutex handle);
void OSH_lockMutex(OSH_Mutex handle);
// True when obtained within the time-out.
bool OSH_lockMutexTimeout(OSH_Mutex handle, std::uint32_t milliseconds);
void OSH_unlockMutex(OSH_Mutex handle);

// Counting semaphores. An initial count outside 0..32767 is reported, and the
// creation then fails (null handle).
void OSH_createSemaphore(OSH_Semaphore* handle, std::int32_t initialCount);
void OSH_createNamedSemaphore(OSH_Semaphore* handle, std::int32_t initialCount, const char* name);
void OSH_deleteSemaphore(OSH_Semaphore handle);
void OSH_waitSemaphore(OSH_Semaphore handle);
// True when a unit was obtained within the time-out.
bool OSH_waitSemaphoreTimeout(OSH_Semaphore handle, std::uint32_t milliseconds);
// Releases one unit.
void OSH_signalSemaphore(OSH_Semaphore handle);

// Manual-reset events.
void OSH_createEvent(OSH_Event* handle, const char* name = nullptr);
void OSH_deleteEvent(OSH_Event handle);
void OSH_waitEvent(OSH_Event handle);
// True when signalled (set, or pulsed while waiting) within the time-out.
bool OSH_waitEventTimeout(OSH_Event handle, std::uint32_t milliseconds);
// True when set, without waiting (a pulse never leaves it set).
bool OSH_isEventSet(OSH_Event handle);
void OSH_setEvent(OSH_Event handle);
void OSH_resetEvent(OSH_Event handle);
void OSH_pulseEvent(OSH_Event handle);

#endif
