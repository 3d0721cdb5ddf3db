// Values recorded on one thread and awaited on another: the test thread
// waits, bounded by the recorder's patience, until enough have come.
#ifndef ZELGENERALTEST_RECORDER_H
#define ZELGENERALTEST_RECORDER_H

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace zeltest {

template <class T>
class Recorder {
public:
    explicit Recorder(std::chrono::milliseconds patience = std::chrono::seconds(5)) : m_patience(patience) {}

    void add(const T& value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values.push_back(value);
        m_changed.notify_all();
    }
    // True when at least count values came within the patience.
    bool waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return waitHolding(lock, count);
    }
    // The values once there are at least count of them, or those that came
    // within the patience: what met the wait, taken under the same lock.
    std::vector<T> valuesOnce(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        waitHolding(lock, count);
        return m_values;
    }
    std::vector<T> values() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values.clear();
    }

private:
    bool waitHolding(std::unique_lock<std::mutex>& lock, std::size_t count)
    {
        return m_changed.wait_for(lock, m_patience, [&] { return m_values.size() >= count; });
    }

    const std::chrono::milliseconds m_patience;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<T> m_values;
};

} // namespace zeltest

#endif
