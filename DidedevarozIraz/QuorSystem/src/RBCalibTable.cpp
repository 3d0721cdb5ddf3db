/*
 * Holds a calibration curve as x/y points and converts a value along straight lines between
 * neighbouring points. Points start at 1.0 and are set one by one; an index out of range is
 * ignored on write and gives 0.0 on read. isValid is true once some x differs from the first.
 */
#include "QuorSystem/RBCalibTable.h"

#include "ZelBasic/DebugInfo.h"

namespace {

// The table was first written beside the flow actuation calculation, whose
// source and line its failed check names.
constexpr const char* kCalibTableSource = "DidedevarozIraz/DrillControl/Source/DrillFeedControl/DFCFlowActuationCalc";

} // namespace

// A negative count becomes 0. The vectors take their size from m_pointCount, so it must be
// declared before them.
RBCalibTable::RBCalibTable(int pointCount)
    : m_pointCount(pointCount > 0 ? pointCount : 0),
      m_x(static_cast<std::size_t>(m_pointCount), 1.0),
      m_y(static_cast<std::size_t>(m_pointCount), 1.0)
{
    if (pointCount < 2) {
        DebugInfo::reportAssertValue(kCalibTableSource, 29, pointCount);
    }
}

void RBCalibTable::setX(double value, int index)
{
    if (index >= 0 && index < m_pointCount) {
        m_x[static_cast<std::size_t>(index)] = value;
    }
}

void RBCalibTable::setY(double value, int index)
{
    if (index >= 0 && index < m_pointCount) {
        m_y[static_cast<std::size_t>(index)] = value;
    }
}

double RBCalibTable::getX(int index) const
{
    return index >= 0 && index < m_pointCount ? m_x[static_cast<std::size_t>(index)] : 0.0;
}

double RBCalibTable::getY(int index) const
{
    return index >= 0 && index < m_pointCount ? m_y[static_cast<std::size_t>(index)] : 0.0;
}

bool RBCalibTable::isValid() const
{
    for (int i = 1; i < m_pointCount; ++i) {
        if (m_x[static_cast<std::size_t>(i)] != m_x[0]) {
            return true;
        }
    }
    return false;
}

// Beyond the ends the first or last line is extended, and a result below 0 becomes 0. With from 0,
// 10 and to 5, 25 the slope is 2, so 4 gives 8 + (25 - 20) = 13 and 12 gives 29.
double RBCalibTable::lookup(const std::vector<double>& from, const std::vector<double>& to, double value) const
{
    if (m_pointCount < 2) {
        return 0.0;
    }
    // The last segment is the default, for a value that no segment encloses.
    std::size_t i = static_cast<std::size_t>(m_pointCount - 2);
    if (value <= from[0]) {
        i = 0;
    } else {
        for (std::size_t k = 0; k + 1 < from.size(); ++k) {
            if (from[k] <= value && value <= from[k + 1]) {
                i = k;
                break;
            }
        }
    }
    const double dx = from[i + 1] - from[i];
    // Two equal from values give slope 0, and so the to value of the second point, instead of a
    // division by zero.
    const double slope = dx == 0.0 ? 0.0 : (to[i + 1] - to[i]) / dx;
    const double result = value * slope + (to[i + 1] - slope * from[i + 1]);
    return result < 0.0 ? 0.0 : result;
}
