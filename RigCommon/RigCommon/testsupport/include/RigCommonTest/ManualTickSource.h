// A millisecond tick source for the watches of the code under test (a
// ZelStopWatch::TickSource): one for the test program, starting at 1,
// moved only by the tests.
//
//     ManualPosFSM manual(rig, &rigc::test::ManualTickSource::ticks);
//     rigc::test::ManualTickSource::advance(50);
#ifndef RIGCOMMONTEST_MANUALTICKSOURCE_H
#define RIGCOMMONTEST_MANUALTICKSOURCE_H

#include <atomic>
#include <cstdint>

namespace rigc {
namespace test {

class ManualTickSource {
public:
    static std::uint32_t ticks() { return s_ticks.load(); }
    static void advance(std::uint32_t ms) { s_ticks += ms; }

private:
    static inline std::atomic<std::uint32_t> s_ticks{1};
};

} // namespace test
} // namespace rigc

#endif
