// The key LEDs of the machine functions' tests: the last state each LED
// was switched to (-1 while never), and the number of calls.
#ifndef MISCTEST_RECORDINGKEYLEDS_H
#define MISCTEST_RECORDINGKEYLEDS_H

#include <map>
#include <mutex>

#include "Gearbox/IKeyLed.h"

namespace misctest {

class RecordingKeyLeds : public rb::gearbox::IKeyLed {
public:
    void ledOn(long key) override { record(key, 1); }
    void ledOff(long key) override { record(key, 0); }
    void setLed(long key, long value) override { record(key, value); }
    long state(long key) const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_states.find(key);
        return found == m_states.end() ? -1 : found->second;
    }
    int calls(long key) const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_calls.find(key);
        return found == m_calls.end() ? 0 : found->second;
    }

private:
    void record(long key, long value)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states[key] = value;
        ++m_calls[key];
    }
    mutable std::mutex m_lock;
    std::map<long, long> m_states;
    std::map<long, int> m_calls;
};

} // namespace misctest

#endif
