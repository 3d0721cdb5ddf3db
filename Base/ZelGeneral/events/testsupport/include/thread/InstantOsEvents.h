// Test helper: OS events that never wait, so that a call that is not
// answered times out at once. Each wait records its time-out, runs the hook
// and answers whether the event was set; the pool hands out its one event
// and counts the check-outs and check-ins.
#ifndef ZELGENERAL_TESTS_THREAD_INSTANTOSEVENTS_H
#define ZELGENERAL_TESTS_THREAD_INSTANTOSEVENTS_H

#include <cstdint>
#include <functional>

#include "Hw/OsEventPool.h"

namespace threadtest {

class InstantOsEvent : public zel::thread::IOsEvent {
public:
    void set() override { m_set = true; }
    void reset() override { m_set = false; }
    void pulse() override {}
    void wait() override {}
    bool wait(std::uint32_t milliseconds) override
    {
        waitedFor = milliseconds;
        if (duringWait) {
            duringWait();
        }
        return m_set;
    }
    bool isSet() override { return m_set; }

    std::uint32_t waitedFor = 0;
    std::function<void()> duringWait;

private:
    bool m_set = false;
};

class InstantPool : public zel::thread::IOsEventPool {
public:
    zel::thread::IOsEvent* checkOut() override
    {
        ++checkedOut;
        return &event;
    }
    void checkIn(zel::thread::IOsEvent* /*event*/) override { ++checkedIn; }
    unsigned getMaxSize() const override { return 1; }
    unsigned getSize() const override { return 1; }
    unsigned getCheckedOutCount() const override { return checkedOut - checkedIn; }

    InstantOsEvent event;
    unsigned checkedOut = 0;
    unsigned checkedIn = 0;
};

} // namespace threadtest

#endif
