#ifndef ZELBASIC_DURATION_H
#define ZELBASIC_DURATION_H

#include "ZelBasic/TimeStamp.h"

#include <cstdint>

class ZelString;

namespace zel::time {

// A time span (a TimeStamp difference) converted to whole milliseconds and
// the nanoseconds beyond them, and its text form. The conversion is made
// on first use, in integer arithmetic.
class Duration {
public:
    explicit Duration(const TimeStamp& span) : m_span(span) {}

    std::uint64_t getMilliseconds() const;
    // The nanoseconds beyond the whole milliseconds, 0 to 999999.
    std::int32_t getNanoseconds() const;

    // Writes "%03d:%02d:%02d,%06d": hours (at least three digits), minutes,
    // seconds and microseconds of the span; returns out.
    ZelString& toString(ZelString& out) const;

private:
    void convert() const;

    TimeStamp m_span;
    mutable bool m_converted = false;
    mutable std::uint64_t m_milliseconds = 0;
    mutable std::int32_t m_nanoseconds = 0;
};

} // namespace zel::time

#endif
