// An auxiliary valve that records each call as (true: request, false:
// release, user), for the tests of the functions that hold the valve.
#ifndef GEARBOXTEST_RECORDINGAUXVALVE_H
#define GEARBOXTEST_RECORDINGAUXVALVE_H

#include <mutex>
#include <utility>
#include <vector>

#include "Gearbox/IAuxValve.h"

namespace gearboxtest {

class RecordingAuxValve : public IAuxValve {
public:
    void request(long user) override { record(true, user); }
    void release(long user) override { record(false, user); }
    // The calls since the last take.
    std::vector<std::pair<bool, long>> take()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<std::pair<bool, long>> calls;
        calls.swap(m_calls);
        return calls;
    }

private:
    void record(bool request, long user)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_calls.emplace_back(request, user);
    }
    std::mutex m_lock;
    std::vector<std::pair<bool, long>> m_calls;
};

} // namespace gearboxtest

#endif
