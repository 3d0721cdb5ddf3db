// Test helpers for active contexts: test events, a log group that records
// its datapoints, a recorder that lets the test thread wait (bounded) for
// what happened on a context's thread, and fresh process ids.
#ifndef ZELGENERAL_TESTS_ACTIVECXT_CONTEXTTESTSUPPORT_H
#define ZELGENERAL_TESTS_ACTIVECXT_CONTEXTTESTSUPPORT_H

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ZelGeneral/activecxt/StateLog.h"
#include "ZelGeneral/event/Event.h"
#include "process/ProcessTestSupport.h"

namespace actxtest {

class NumberEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(NumberEvent, zel::events::Event)
public:
    explicit NumberEvent(int number, std::int32_t priority = 2) : Event(priority, 0), m_number(number) {}
    NumberEvent(const NumberEvent& other) = default;
    int getNumber() const { return m_number; }

private:
    int m_number;
};

class OtherEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(OtherEvent, zel::events::Event)
public:
    OtherEvent() : Event(2, 0) {}
    OtherEvent(const OtherEvent& other) = default;
};

inline boost::intrusive_ptr<zel::events::Event> number(int n, std::int32_t priority = 2)
{
    return boost::intrusive_ptr<zel::events::Event>(new NumberEvent(n, priority));
}

class RecordingLogGroup : public zel::activecxt::IStateLogGroup {
public:
    void add(zel::activecxt::StateDatapoint& datapoint) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_names.push_back(datapoint.getName());
    }
    void remove(zel::activecxt::StateDatapoint& datapoint) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_names.erase(std::remove(m_names.begin(), m_names.end(), datapoint.getName()), m_names.end());
    }
    std::vector<std::string> names()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_names;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_names;
};

// Values recorded on one thread and awaited on another.
template <class T>
class Recorder {
public:
    void add(const T& value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values.push_back(value);
        m_changed.notify_all();
    }
    // True when at least count values came within 5 s.
    bool waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_values.size() >= count; });
    }
    std::vector<T> values()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<T> m_values;
};

// A process id of this node not used by any earlier context of the run.
inline std::int32_t freshProcessId()
{
    static std::atomic<std::int32_t> next{3100};
    proctest::ensureShell();
    return proctest::localId(next++);
}

} // namespace actxtest

#endif
