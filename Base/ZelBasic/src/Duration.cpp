/*
 * Splits a tick count into whole milliseconds and the nanoseconds left over. The split is done
 * once, by the first getter or toString() call, and kept in the object for later calls. toString()
 * builds its text from these two values, so it never goes back to the ticks.
 */
#include "ZelBasic/Duration.h"

#include "ZelBasic/ZelString.h"

namespace zel::time {

void Duration::convert() const
{
    if (m_converted) {
        return;
    }
    const std::uint64_t t = m_span.getTicks();
    const std::uint64_t rate = m_span.getTicksPerSecond();
    const std::uint64_t seconds = t / rate;
    // Only the rest below one second is scaled up, since multiplying the whole tick count by 1000
    // would overflow far sooner. With 10 ticks at a rate of 3: 3 seconds, rest 1, 3333 ms and
    // 333333 ns.
    const std::uint64_t rest = t - seconds * rate;
    const std::uint64_t extraMilliseconds = (rest * 1000u) / rate;
    m_milliseconds = seconds * 1000u + extraMilliseconds;
    // The part of the rest below one millisecond, in units of 1/(1000 rate)
    // seconds, so that rates that are not a multiple of 1000 come out right.
    const std::uint64_t belowMillisecond = rest * 1000u - extraMilliseconds * rate;
    m_nanoseconds = static_cast<std::int32_t>((belowMillisecond * 1000000u) / rate);
    m_converted = true;
}

std::uint64_t Duration::getMilliseconds() const
{
    convert();
    return m_milliseconds;
}

std::int32_t Duration::getNanoseconds() const
{
    convert();
    return m_nanoseconds;
}

ZelString& Duration::toString(ZelString& out) const
{
    convert();
    // Nanoseconds are cut down to whole microseconds. For 3723004 ms and 5000 ns the total is
    // 3723004005, written as 001:02:03,004005.
    const std::uint64_t total = m_milliseconds * 1000u + static_cast<std::uint64_t>(m_nanoseconds) / 1000u;
    const std::uint64_t hours = total / 3600000000u;
    const std::uint64_t minutes = (total - hours * 3600000000u) / 60000000u;
    const std::uint64_t seconds = (total - hours * 3600000000u - minutes * 60000000u) / 1000000u;
    const std::uint64_t micros = total % 1000000u;
    out.format("%03llu:%02llu:%02llu,%06llu", static_cast<unsigned long long>(hours),
               static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds),
               static_cast<unsigned long long>(micros));
    return out;
}

} // namespace zel::time
