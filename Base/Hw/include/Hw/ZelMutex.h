// ZelMutex: the framework's mutex over an OS-shell mutex. Recursive for its
// owner; usable from any thread. The process-wide named mutexes of the
// framework ("DebugInfoMutex", "SingletonMutex", "ZelPoolMutex", ...) are
// ZelMutex objects that start-up creates and installs.
#ifndef HW_ZELMUTEX_H
#define HW_ZELMUTEX_H

#include <cstdint>

#include "Hw/os_shell_sync.h"
#include "ZelBasic/ZelMutexBase.h"

class ZelMutex : public ZelMutexBase {
public:
    ZelMutex();
    // The name is handed to the OS shell, which does not use it.
    explicit ZelMutex(const char* name);
    ~ZelMutex() override;
    ZelMutex(const ZelMutex&) = delete;
    ZelMutex& operator=(const ZelMutex&) = delete;

    void lock() override;
    // True when locked within the time-out.
    bool lock(std::uint32_t timeoutMs) override;
    void unlock() override;

private:
    OSH_Mutex m_handle = nullptr;
};

// Creates the process-wide mutexes of the failed-check reports, the memory
// pools and the singletons, and installs them; once per process, after
// OSH_init.
void installProcessMutexes();

#endif
