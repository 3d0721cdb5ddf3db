/*
 * Averages the last samples with a ring buffer and a running sum. Until the ring has filled once,
 * the sum is divided by the samples added so far.
 */
#include "RigCommon/MeanFilter.h"

#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kMeanFilterSource = "RigCommon/RigCommon/Source/MeanFilter";

} // namespace

MeanFilter::MeanFilter(std::int32_t length)
    : m_length(length), m_buffer(length > 0 ? length : 0, 0.0), m_position(0), m_full(false), m_sum(0.0)
{
    if (length <= 0) {
        DebugInfo::reportAssert(kMeanFilterSource, 23);
    }
    reset();
}

void MeanFilter::reset()
{
    m_sum = 0.0;
    m_full = false;
    m_position = 0;
    m_buffer.fill(0.0);
}

void MeanFilter::add(double x)
{
    if (m_length <= 0) {
        // No slot to keep the sample in.
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    // The slot holds the sample from one round ago, or zero in the first. With length 4, adding 5
    // after 1, 2, 3, 4 gives 10 + 5 - 1 = 14.
    m_sum = m_sum + x - m_buffer[m_position];
    m_buffer[m_position] = x;
    ++m_position;
    if (m_position >= m_length) {
        m_position = 0;
        m_full = true;
    }
}

double MeanFilter::mean() const
{
    if (m_length <= 0) {
        return 0.0;
    }
    if (m_full) {
        return m_sum / m_length;
    }
    if (m_position > 0) {
        return m_sum / m_position;
    }
    return 0.0;
}
