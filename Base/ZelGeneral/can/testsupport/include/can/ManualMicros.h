// Test helper: a microsecond counter for the unit watchdogs that moves only
// when a test moves it (never back).
#ifndef ZELGENERAL_TESTS_CAN_MANUALMICROS_H
#define ZELGENERAL_TESTS_CAN_MANUALMICROS_H

#include <atomic>
#include <cstdint>

namespace cantest {

class ManualMicros {
public:
    static constexpr double kFrequency = 1.0e6;

    static double counter() { return static_cast<double>(s_micros.load()); }
    static void passMs(std::int64_t milliseconds) { s_micros += milliseconds * 1000; }
    static void passUs(std::int64_t microseconds) { s_micros += microseconds; }

private:
    static inline std::atomic<std::int64_t> s_micros{0};
};

} // namespace cantest

#endif
