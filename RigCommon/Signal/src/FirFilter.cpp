/*
 * Runs a finite impulse response filter by keeping partial sums of future outputs instead of past
 * samples. Both constructors check the length before sizing the vectors, and preset simply feeds
 * filter repeatedly. The two spare state values let filter read z[1] even for length 1.
 */
#include "Signal/FirFilter.h"

#include "ZelBasic/AssertionFailure.h"

namespace rigc::signal {

namespace {

// The coefficient constructor reports its length check under the header's
// name, where that constructor was first written.
constexpr const char* kFirFilterHeader = "FirFilter.h";
// The length constructor reports its check under the source's own name.
constexpr const char* kFirFilterSource = "FirFilter.cpp";

std::uint32_t checkedFirLength(std::uint32_t length, const char* file, int line)
{
    if (!(length > 0u)) {
        throw zel::assert::AssertGreaterFailure<std::uint32_t>(file, line, "length", length, 0u);
    }
    return length;
}

} // namespace

FirFilter::FirFilter(std::uint32_t length)
    : m_length(checkedFirLength(length, kFirFilterSource, 29)),
      m_b(m_length, 0.0),
      m_z(m_length + 2u, 0.0),
      m_y(0.0)
{
    m_b[0] = 1.0;
}

FirFilter::FirFilter(const std::vector<double>& b, std::uint32_t length)
    : m_length(checkedFirLength(length, kFirFilterHeader, 26)),
      m_b(m_length, 0.0),
      m_z(m_length + 2u, 0.0),
      m_y(0.0)
{
    // Needed before the copy loop, which would otherwise read past the end of b; surplus values
    // are ignored.
    if (b.size() < m_length) {
        throw zel::assert::AssertLessEqualFailure<std::uint32_t>(__FILE__, __LINE__, "length", m_length,
                                                                 static_cast<std::uint32_t>(b.size()));
    }
    for (std::uint32_t i = 0; i < m_length; ++i) {
        m_b[i] = b[i];
    }
}

double FirFilter::filter(const double& x)
{
    const double input = x;
    const double y = m_b[0] * input + m_z[1];
    // Must run upwards: each step reads z[i + 1] from the previous sample before the next step
    // overwrites it. The last one reads z[length], which stays 0.
    for (std::uint32_t i = 1; i < m_length; ++i) {
        m_z[i] = m_b[i] * input + m_z[i + 1];
    }
    m_y = y;
    return y;
}

void FirFilter::preset(const double& x)
{
    const double input = x;
    // The state is settled after length - 1 equal samples, so this count suffices from any earlier
    // history.
    for (std::uint32_t i = 0; i < 2u * m_length; ++i) {
        filter(input);
    }
}

} // namespace rigc::signal
