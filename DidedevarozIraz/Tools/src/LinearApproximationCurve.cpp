/*
 * Interpolates linearly between stored points and answers outside them by a mode chosen for each
 * side. The point count is fixed at construction from the x side, and the setters and getY measure
 * both vectors against it. Failed checks are reported and not thrown, so a curve with unusable
 * values still exists; getY tests the sizes on its own, while the strict rise of the abscissae is
 * tested only by isValid.
 */
#include "Tools/LinearApproximationCurve.h"

#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kLinearApproximationCurveSource = "DidedevarozIraz/Tools/Source/LinearApproximationCurve";

} // namespace

// A negative count gives an empty vector but stays in m_pointCount, so the sizes never match and
// getY answers 0.0.
LinearApproximationCurve::LinearApproximationCurve(std::int32_t xCount, std::int32_t yCount,
                                                   std::int32_t belowMode, std::int32_t aboveMode)
    : m_x(xCount > 0 ? xCount : 0, 0.0),
      m_y(yCount > 0 ? yCount : 0, 0.0),
      m_belowMode(belowMode),
      m_aboveMode(aboveMode),
      m_pointCount(xCount),
      m_lastIndex(xCount - 1)
{
    checkSizes(34);
}

LinearApproximationCurve::LinearApproximationCurve(const ZelVector<double>& x, const ZelVector<double>& y,
                                                   std::int32_t belowMode, std::int32_t aboveMode)
    : m_x(x),
      m_y(y),
      m_belowMode(belowMode),
      m_aboveMode(aboveMode),
      m_pointCount(static_cast<std::int32_t>(x.getSize())),
      m_lastIndex(static_cast<std::int32_t>(x.getSize()) - 1)
{
    checkSizes(51);
}

void LinearApproximationCurve::checkSizes(int line) const
{
    if (m_y.getSize() != m_pointCount || m_pointCount < 3) {
        DebugInfo::reportAssert(kLinearApproximationCurveSource, line);
    }
}

void LinearApproximationCurve::setY(const ZelVector<double>& values)
{
    // The count comes from x, so a curve built with too few y values can still be completed here.
    if (values.getSize() != m_pointCount) {
        DebugInfo::reportAssert(kLinearApproximationCurveSource, 89);
        return;
    }
    m_y = values;
}

void LinearApproximationCurve::setX(const ZelVector<double>& values)
{
    if (values.getSize() != m_pointCount) {
        DebugInfo::reportAssert(kLinearApproximationCurveSource, 103);
        return;
    }
    m_x = values;
}

bool LinearApproximationCurve::isValid() const
{
    if (m_x.getSize() != m_y.getSize() || m_x.getSize() <= 2) {
        return false;
    }
    for (long i = 1; i < m_x.getSize(); ++i) {
        // The negated comparison also rejects a NaN, for which every comparison is false.
        if (!(m_x[i] > m_x[i - 1])) {
            return false;
        }
    }
    return true;
}

double LinearApproximationCurve::getY(double x) const
{
    // A curve whose values do not match its point count answers nothing
    // rather than reading past its vectors.
    if (m_pointCount < 1 || m_x.getSize() != m_pointCount || m_y.getSize() != m_pointCount) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0.0;
    }
    if (x < m_x[0]) {
        if (m_belowMode == kHoldEndValue) {
            return m_y[0];
        }
        if (m_belowMode != kZeroOutside) {
            DebugInfo::reportAssert(kLinearApproximationCurveSource, 124);
        }
        return 0.0;
    }
    if (x > m_x[m_lastIndex]) {
        if (m_aboveMode == kHoldEndValue) {
            return m_y[m_lastIndex];
        }
        if (m_aboveMode != kZeroOutside) {
            DebugInfo::reportAssert(kLinearApproximationCurveSource, 142);
        }
        return 0.0;
    }
    for (std::int32_t i = 0; i < m_lastIndex; ++i) {
        const double x0 = m_x[i];
        const double x1 = m_x[i + 1];
        // Both ends are included and the search runs upwards, so an inner abscissa matches the
        // segment on its left first.
        if (x0 <= x && x <= x1) {
            const double width = x1 - x0;
            // Prevents 0/0 when the first two abscissae are equal, as with X 10, 10, 20 at x = 10.
            if (width == 0.0) {
                DebugInfo::reportAssert(kLinearApproximationCurveSource, 174);
                return 0.0;
            }
            // With X 0, 10, 20 and Y 0, 100, 400, x = 12 lies in the second segment: 100 + 300 *
            // 0.2 = 160.
            return m_y[i] + (m_y[i + 1] - m_y[i]) * ((x - x0) / width);
        }
    }
    // A NaN fails both range tests and every segment and ends here, as does a curve of one point
    // asked at its own abscissa.
    DebugInfo::reportAssert(kLinearApproximationCurveSource, 164);
    return 0.0;
}
