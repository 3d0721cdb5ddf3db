#ifndef ZELBASIC_TIMESTAMP_H
#define ZELBASIC_TIMESTAMP_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>

namespace zel::time {

// A monotonic tick count with its tick rate, as the OS shell's
// performance-counter time delivers it; used for FSM traces, logs, stop
// watches and event times.
//
// ticks: 64-bit count since the time base; ticksPerSecond: the rate, never
// 0; base: for time stamps of the OS shell, the local calendar second
// (seconds since 1970) at which the tick count started. The default time
// stamp is (0, 1, 0).
//
// Serialized through the framework's archive interfaces as ticks (64 bits),
// ticksPerSecond (32 bits) and base (32 bits), in this order, and exported
// under the key "zel::time::TimeStamp". Loading a ticksPerSecond of 0 throws
// boost::archive::archive_exception (input_stream_error).
class TimeStamp {
public:
    TimeStamp() = default;
    // A ticksPerSecond of 0 throws zel::assert::AssertNotEqualFailure.
    TimeStamp(std::uint64_t ticks, std::uint32_t ticksPerSecond, std::int32_t base);

    std::uint64_t getTicks() const { return m_ticks; }
    std::uint32_t getTicksPerSecond() const { return m_ticksPerSecond; }
    std::int32_t getBase() const { return m_base; }

    // The span t1 - t2: ticks (t1.ticks - t2.ticks) + ticksPerSecond x
    // (t1.base - t2.base) in 64-bit arithmetic, the common rate and t1's
    // base. Rates that differ throw
    // zel::exception::NotSupportedOperationException.
    friend TimeStamp operator-(const TimeStamp& t1, const TimeStamp& t2);

private:
    friend class boost::serialization::access;

    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        archive & m_ticks;
        archive & m_ticksPerSecond;
        archive & m_base;
        if (Archive::is_loading::value && m_ticksPerSecond == 0) {
            refuseLoadedZeroRate();
        }
    }

    // A loaded rate of 0 passes no constructor check: the time stamp is left
    // at rate 1 and the archive error input_stream_error is thrown.
    [[noreturn]] void refuseLoadedZeroRate();

    std::uint64_t m_ticks = 0;
    std::uint32_t m_ticksPerSecond = 1;
    std::int32_t m_base = 0;
};

} // namespace zel::time

BOOST_CLASS_EXPORT_KEY2(zel::time::TimeStamp, "zel::time::TimeStamp")

#endif
