#include "ZelBasic/TimeStamp.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/NotSupportedOperationException.h"
#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/throw_exception.hpp>

namespace zel::time {

TimeStamp::TimeStamp(std::uint64_t ticks, std::uint32_t ticksPerSecond, std::int32_t base)
    : m_ticks(ticks), m_ticksPerSecond(ticksPerSecond), m_base(base)
{
    if (ticksPerSecond == 0) {
        throw zel::assert::AssertNotEqualFailure<std::uint32_t>(__FILE__, __LINE__, "ticksPerSecond", ticksPerSecond,
                                                                0u);
    }
}

void TimeStamp::refuseLoadedZeroRate()
{
    m_ticksPerSecond = 1;
    boost::serialization::throw_exception(
        boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error,
                                          "ticksPerSecond of 0"));
}

TimeStamp operator-(const TimeStamp& t1, const TimeStamp& t2)
{
    if (t1.m_ticksPerSecond != t2.m_ticksPerSecond) {
        throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__,
                                                             "t1 and t2 must have equal ticks per second.");
    }
    const std::int64_t baseSeconds = static_cast<std::int64_t>(t1.m_base) - static_cast<std::int64_t>(t2.m_base);
    const std::uint64_t baseTicks =
        static_cast<std::uint64_t>(baseSeconds) * static_cast<std::uint64_t>(t1.m_ticksPerSecond);
    TimeStamp result;
    result.m_ticks = t1.m_ticks - t2.m_ticks + baseTicks;
    result.m_ticksPerSecond = t1.m_ticksPerSecond;
    result.m_base = t1.m_base;
    return result;
}

} // namespace zel::time

BOOST_CLASS_EXPORT_IMPLEMENT(zel::time::TimeStamp)
