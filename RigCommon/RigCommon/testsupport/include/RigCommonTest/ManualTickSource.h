// A tick source at 1000 ticks per second that moves only when the test
// says so; starts at 0.
#ifndef RIGCOMMONTEST_MANUALTICKSOURCE_H
#define RIGCOMMONTEST_MANUALTICKSOURCE_H

#include <atomic>
#include <cstdint>

#include "ZelBasic/ITimeStampProvider.h"

namespace rigc {
namespace test {

class ManualTickSource : public zel::time::ITimeStampProvider {
public:
    zel::time::TimeStamp now() override { return zel::time::TimeStamp(m_ms.load(), 1000, 0); }
    void advance(std::uint64_t ms) { m_ms += ms; }
    void set(std::uint64_t ms) { m_ms = ms; }
    std::uint64_t nowMs() const { return m_ms.load(); }

private:
    std::atomic<std::uint64_t> m_ms{0};
};

} // namespace test
} // namespace rigc

#endif
