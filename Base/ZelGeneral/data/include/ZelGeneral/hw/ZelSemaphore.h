// ZelSemaphore: one OS-shell counting semaphore, deleted with the object.
#ifndef ZELGENERAL_HW_ZELSEMAPHORE_H
#define ZELGENERAL_HW_ZELSEMAPHORE_H

#include <cstdint>

#include "Hw/os_shell_sync.h"

class ZelSemaphore {
public:
    // The name is handed to the OS shell.
    ZelSemaphore(std::int32_t initialCount, const char* name);
    ~ZelSemaphore();
    ZelSemaphore(const ZelSemaphore&) = delete;
    ZelSemaphore& operator=(const ZelSemaphore&) = delete;

    // Waits without limit for a unit.
    void wait();
    // True when a unit was obtained within the time.
    bool waitTimeout(std::uint32_t milliseconds);
    // Releases one unit.
    void signal();

private:
    OSH_Semaphore m_handle;
};

#endif
