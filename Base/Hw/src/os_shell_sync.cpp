#include "Hw/os_shell_sync.h"

#include <new>

#include "CountingSemaphore.h"
#include "ManualResetEvent.h"
#include "RecursiveMutex.h"
#include "ShellChecks.h"
#include "ZelBasic/DebugInfo.h"

using zel::os::CountingSemaphore;
using zel::os::ManualResetEvent;
using zel::os::RecursiveMutex;
using zel::os::WaitResult;
namespace checks = zel::os::checks;

namespace {

// A set-up object, or null when it could not be set up.
template <class T, class... Args>
T* makeReady(Args... args)
{
    T* object = new (std::nothrow) T();
    if (object != nullptr && !object->init(args...)) {
        delete object;
        object = nullptr;
    }
    return object;
}

bool timedResult(WaitResult result, std::int32_t line)
{
    if (result == WaitResult::Failed) {
        checks::reportShellCheck(line);
    }
    return result == WaitResult::Obtained;
}

// Sets *handle to a new set-up object; a missing handle or a failed set-up
// is a failed check under the line.
template <class T>
void createChecked(T** handle, std::int32_t line)
{
    if (handle == nullptr) {
        checks::reportShellCheck(line);
        return;
    }
    *handle = makeReady<T>();
    if (*handle == nullptr) {
        checks::reportShellCheck(line);
    }
}

// Deletes the object; a missing one is a failed check under the line.
template <class T>
void deleteChecked(T* handle, std::int32_t line)
{
    if (handle == nullptr) {
        checks::reportShellCheck(line);
        return;
    }
    delete handle;
}

// Whether the timed wait, wait(object), obtained the object; a missing
// object or a failed wait is a failed check under the line.
template <class T, class Wait>
bool waitChecked(T* handle, std::int32_t line, Wait wait)
{
    if (handle == nullptr) {
        checks::reportShellCheck(line);
        return false;
    }
    return timedResult(wait(*handle), line);
}

} // namespace

void OSH_createCriticalSection(OSH_CriticalSection* handle)
{
    if (handle == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    *handle = makeReady<RecursiveMutex>();
    if (*handle == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void OSH_deleteCriticalSection(OSH_CriticalSection* handle)
{
    if (handle == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    delete *handle;
    *handle = nullptr;
}

void OSH_enterCriticalSection(OSH_CriticalSection handle)
{
    if (handle == nullptr || !handle->lock()) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void OSH_leaveCriticalSection(OSH_CriticalSection handle)
{
    if (handle == nullptr || !handle->unlock()) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void OSH_createMutex(OSH_Mutex* handle, const char* /*name*/)
{
    createChecked(handle, checks::kCreateMutex);
}

void OSH_deleteMutex(OSH_Mutex handle)
{
    deleteChecked(handle, checks::kDeleteMutex);
}

void OSH_lockMutex(OSH_Mutex handle)
{
    if (handle == nullptr || !handle->lock()) {
        checks::reportShellCheck(checks::kLockMutex);
    }
}

bool OSH_lockMutexTimeout(OSH_Mutex handle, std::uint32_t milliseconds)
{
    return waitChecked(handle, checks::kLockMutexTimeout,
                       [milliseconds](RecursiveMutex& mutex) { return mutex.lock(milliseconds); });
}

void OSH_unlockMutex(OSH_Mutex handle)
{
    if (handle == nullptr || !handle->unlock()) {
        checks::reportShellCheck(checks::kUnlockMutex);
    }
}

void OSH_createSemaphore(OSH_Semaphore* handle, std::int32_t initialCount)
{
    if (handle == nullptr) {
        checks::reportShellCheck(checks::kCreateSemaphore);
        return;
    }
    if (initialCount < 0 || initialCount > OSH_MAX_SEMAPHORE_COUNT) {
        checks::reportShellCheck(checks::kSemaphoreCount);
    }
    *handle = makeReady<CountingSemaphore>(initialCount, OSH_MAX_SEMAPHORE_COUNT);
    if (*handle == nullptr) {
        checks::reportShellCheck(checks::kCreateSemaphore);
    }
}

void OSH_createNamedSemaphore(OSH_Semaphore* handle, std::int32_t initialCount,
                              const char* /*name*/)
{
    OSH_createSemaphore(handle, initialCount);
}

void OSH_deleteSemaphore(OSH_Semaphore handle)
{
    deleteChecked(handle, checks::kDeleteSemaphore);
}

void OSH_waitSemaphore(OSH_Semaphore handle)
{
    if (handle == nullptr || handle->wait(OSH_INFINITE) != WaitResult::Obtained) {
        checks::reportShellCheck(checks::kWaitSemaphore);
    }
}

bool OSH_waitSemaphoreTimeout(OSH_Semaphore handle, std::uint32_t milliseconds)
{
    return waitChecked(handle, checks::kWaitSemaphoreTimeout,
                       [milliseconds](CountingSemaphore& semaphore) { return semaphore.wait(milliseconds); });
}

void OSH_signalSemaphore(OSH_Semaphore handle)
{
    if (handle == nullptr || !handle->signal()) {
        checks::reportShellCheck(checks::kSignalSemaphore);
    }
}

void OSH_createEvent(OSH_Event* handle, const char* /*name*/)
{
    createChecked(handle, checks::kCreateEvent);
}

void OSH_deleteEvent(OSH_Event handle)
{
    deleteChecked(handle, checks::kDeleteEvent);
}

void OSH_waitEvent(OSH_Event handle)
{
    if (handle == nullptr || handle->wait(OSH_INFINITE) != WaitResult::Obtained) {
        checks::reportShellCheck(checks::kWaitEvent);
    }
}

bool OSH_waitEventTimeout(OSH_Event handle, std::uint32_t milliseconds)
{
    return waitChecked(handle, checks::kWaitEventTimeout,
                       [milliseconds](ManualResetEvent& event) { return event.wait(milliseconds); });
}

bool OSH_isEventSet(OSH_Event handle)
{
    return waitChecked(handle, checks::kIsEventSet, [](ManualResetEvent& event) { return event.wait(0); });
}

void OSH_setEvent(OSH_Event handle)
{
    if (handle == nullptr || !handle->set()) {
        checks::reportShellCheck(checks::kSetEvent);
    }
}

void OSH_resetEvent(OSH_Event handle)
{
    if (handle == nullptr || !handle->reset()) {
        checks::reportShellCheck(checks::kResetEvent);
    }
}

void OSH_pulseEvent(OSH_Event handle)
{
    if (handle == nullptr || !handle->pulse()) {
        checks::reportShellCheck(checks::kPulseEvent);
    }
}
