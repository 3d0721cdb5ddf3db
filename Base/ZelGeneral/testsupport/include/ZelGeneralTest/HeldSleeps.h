// An OS shell whose sleeps wait until the test lets each one go, so that a
// test sees the state of the sleeper while it sleeps, and how long it asked
// to sleep, without waiting any real time.
#ifndef ZELGENERALTEST_HELDSLEEPS_H
#define ZELGENERALTEST_HELDSLEEPS_H

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "Hw/OsShell.h"

class HeldSleeps : public zel::hw::OsShell {
public:
    void OSH_sleep(std::uint32_t milliseconds) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_asked.push_back(milliseconds);
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_open || m_released > 0; });
        if (!m_open) {
            --m_released;
        }
    }
    // Waits (5 s at most) for the next sleep to be asked for; its length, 0
    // when none came.
    std::uint32_t nextSleep()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return !m_asked.empty(); });
        if (m_asked.empty()) {
            return 0;
        }
        const std::uint32_t asked = m_asked.front();
        m_asked.erase(m_asked.begin());
        return asked;
    }
    // Lets one sleep (the one asked for or the next) end.
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_released;
        m_changed.notify_all();
    }
    // Lets this and every later sleep end at once, so that no sleeper is
    // left held when the test ends.
    void releaseAll()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::uint32_t> m_asked;
    int m_released = 0;
    bool m_open = false;
};

#endif
