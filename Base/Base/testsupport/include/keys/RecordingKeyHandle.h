// Test helper of the key maps: a key handler that records every key it is
// handed (number, state, panel) and accepts it.
#ifndef BASE_TESTSUPPORT_KEYS_RECORDINGKEYHANDLE_H
#define BASE_TESTSUPPORT_KEYS_RECORDINGKEYHANDLE_H

#include <cstdint>
#include <tuple>
#include <vector>

#include "Base/keys/IKeyHandle.h"

namespace basetest {

typedef std::tuple<std::int32_t, std::int32_t, std::int32_t> KeyCall;

class RecordingKeyHandle : public IKeyHandle {
public:
    std::int32_t handleKey(std::int32_t number, std::int32_t state, std::int32_t panel) override
    {
        m_calls.emplace_back(number, state, panel);
        return 1;
    }
    // The keys handled since the last take, oldest first.
    std::vector<KeyCall> take()
    {
        std::vector<KeyCall> out;
        out.swap(m_calls);
        return out;
    }

private:
    std::vector<KeyCall> m_calls;
};

} // namespace basetest

#endif
