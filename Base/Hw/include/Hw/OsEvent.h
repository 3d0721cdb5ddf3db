// OsEvent: one manual-reset OS event of the OS shell, created not signalled
// and closed with the object. set leaves it signalled until reset and wakes
// every waiter; pulse wakes exactly the threads waiting at that moment.
#ifndef HW_OSEVENT_H
#define HW_OSEVENT_H

#include <cstdint>

#include "Hw/os_shell_sync.h"

class OsEvent {
public:
    // The name is handed to the OS shell, which does not use it.
    explicit OsEvent(const char* name = nullptr);
    ~OsEvent();
    OsEvent(const OsEvent&) = delete;
    OsEvent& operator=(const OsEvent&) = delete;

    void set();
    void reset();
    void pulse();
    void wait();
    // True when signalled within the time-out.
    bool waitTimeout(std::uint32_t milliseconds);
    // True when signalled now, without waiting.
    bool isSet();

private:
    OSH_Event m_handle = nullptr;
};

#endif
