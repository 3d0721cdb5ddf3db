/*
 * Keeps a start current and a table of measured current and velocity points for each direction of
 * a cylinder, and interpolates in it to find the current for a wanted velocity. A start current of
 * 0 counts as not set, and points below it are refused, so it has to be set before points are
 * added. The last table entry decides both the next current to try and whether a direction is
 * done. A separate ring buffer gives the spread of the latest samples.
 */
#include "Pos/CylinderCalibrationData.h"

#include <algorithm>
#include <cmath>

#include "ZelBasic/DebugInfo.h"

CylinderCalibrationData::CylinderCalibrationData() : m_negativePoints(kMaxPoints), m_positivePoints(kMaxPoints) {}

bool CylinderCalibrationData::hasStartCurrent(int direction) const
{
    if (direction > 0) {
        return m_positiveStart != 0;
    }
    if (direction < 0) {
        return m_negativeStart != 0;
    }
    return m_positiveStart != 0 && m_negativeStart != 0;
}

// The return value tells which side was written, not success: true for the positive side, which
// direction 0 also uses.
bool CylinderCalibrationData::setStartCurrent(int direction, int current)
{
    if (direction < 0) {
        m_negativeStart = current;
        return false;
    }
    m_positiveStart = current;
    return true;
}

std::int32_t CylinderCalibrationData::getCurrent(int direction, double velocity) const
{
    if (direction == 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    const std::int32_t start = getStartCurrent(direction);
    if (velocity <= 0.0) {
        return start;
    }
    const ZelMap<long, double>& map = getPoints(direction);
    const long count = map.getCount();
    if (count == 0) {
        return 0;
    }
    double previousCurrent = start;
    double previousVelocity = 0.0;
    // Interpolates from the start current at velocity 0 through the points. With 230 at 0.25 and
    // 260 at 0.5, velocity 0.375 gives 230 + 15 = 245. Beyond the last point its segment is
    // extended, so 0.75 gives 230 + 60 = 290.
    for (long i = 0; i < count; ++i) {
        const double current = static_cast<double>(map.getKeyAt(i));
        const double pointVelocity = map.getValueAt(i);
        if (i == count - 1 || velocity <= pointVelocity) {
            const double fraction =
                std::max(0.0, (velocity - previousVelocity) / (pointVelocity - previousVelocity));
            return static_cast<std::int32_t>(previousCurrent +
                                             std::trunc(fraction * (current - previousCurrent)));
        }
        previousCurrent = current;
        previousVelocity = pointVelocity;
    }
    return 0;
}

std::int32_t CylinderCalibrationData::getNextCurrent(int direction) const
{
    const ZelMap<long, double>& map = getPoints(direction);
    if (map.getCount() == 0) {
        return getStartCurrent(direction);
    }
    return static_cast<std::int32_t>(map.getKeyAt(map.getCount() - 1) + 30);
}

void CylinderCalibrationData::addPoint(int direction, int current, double velocity)
{
    if (velocity <= 0.0 || current < getStartCurrent(direction)) {
        return;
    }
    ZelMap<long, double>& map = points(direction);
    bool close = false;
    for (long i = 0; i < map.getCount(); ++i) {
        close = close || std::fabs(map.getValueAt(i) - velocity) < 0.0001;
    }
    // Old points within 0.0001 of the new velocity are not put back, because getCurrent divides by
    // the velocity difference of neighbouring points. The copy is read while the map is rebuilt.
    if (close) {
        const ZelMap<long, double> copy(map);
        map.reserve(kMaxPoints);
        for (long i = 0; i < copy.getCount(); ++i) {
            if (!(std::fabs(copy.getValueAt(i) - velocity) < 0.0001)) {
                map.insert(copy.getKeyAt(i), copy.getValueAt(i));
            }
        }
    }
    map.insert(current, velocity);
}

void CylinderCalibrationData::clear(int direction)
{
    // Direction 0 passes both tests and so clears both sides.
    if (direction >= 0) {
        m_positivePoints.reserve(kMaxPoints);
        m_positiveStart = 0;
    }
    if (direction <= 0) {
        m_negativePoints.reserve(kMaxPoints);
        m_negativeStart = 0;
    }
}

bool CylinderCalibrationData::isComplete(double velocity, int currentLimit, int direction) const
{
    const ZelMap<long, double>& map = direction < 1 ? m_negativePoints : m_positivePoints;
    const long count = map.getCount();
    if (count == 0) {
        return false;
    }
    // Done at 90 percent of the velocity, at the current limit or with a full table, whichever
    // comes first.
    return map.getValueAt(count - 1) >= 0.9 * velocity || map.getKeyAt(count - 1) >= currentLimit ||
           count > kMaxPoints - 1;
}

void MeasurementsBuffer::init(int n)
{
    m_capacity = m_size = n > 0 ? n : 0;
    m_values.setSize(m_capacity);
    reset();
}

void MeasurementsBuffer::reset()
{
    for (int i = 0; i < m_size; ++i) {
        m_values[i] = 0.0;
    }
    m_sum = 0.0;
    m_next = 0;
}

void MeasurementsBuffer::add(double x)
{
    if (m_size <= 0) {
        return;
    }
    // Taking out the overwritten sample keeps the sum right without adding up the whole window.
    m_sum -= m_values[m_next];
    m_values[m_next] = x;
    m_sum += x;
    m_next = (m_next + 1) % m_size;
}

double MeasurementsBuffer::getStdDev() const
{
    if (m_size <= 0) {
        return 0.0;
    }
    const double mean = m_sum / m_size;
    double squares = 0.0;
    for (int i = 0; i < m_size; ++i) {
        squares += (m_values[i] - mean) * (m_values[i] - mean);
    }
    // Divides by the window size even before it is full, so unfilled places count as 0: a single
    // 4.0 in a window of four gives sqrt(12 / 4), about 1.73.
    return std::sqrt(squares / m_size);
}

void MeasurementsBuffer::resize(int n)
{
    // Earlier samples are lost. The capacity only grows, so m_size stays within the storage.
    reset();
    if (n > m_capacity) {
        m_capacity = n;
        m_values.setSize(n);
    }
    m_size = n > 0 ? n : 0;
    m_values.setSize(m_capacity);
    reset();
}
