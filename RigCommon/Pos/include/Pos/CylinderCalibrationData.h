// CylinderCalibrationData: what the automatic calibration has learnt of one
// cylinder, per direction (negative < 0 < positive): the start current at
// which it begins to move and up to 20 points current -> measured velocity
// magnitude, in ascending current.
//
// getCurrent (direction, velocity) follows the piecewise linear curve
// through the start point (start current, 0) and the points, extrapolated
// beyond the last point along its last segment and never below the start
// of the segment that holds the velocity; velocity <= 0 answers the start
// current, no points answer 0, direction 0 is a failed check and 0.
// getNextCurrent is the highest point's current + 30, or the start current.
// addPoint ignores velocity <= 0 and currents below the start current, and
// replaces every point within 0.0001 of the new velocity.
//
// MeasurementsBuffer: the moving window of the measured velocities, with
// its running sum.
#ifndef POS_CYLINDERCALIBRATIONDATA_H
#define POS_CYLINDERCALIBRATIONDATA_H

#include <cstdint>

#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelVector.h"

class CylinderCalibrationData {
public:
    static constexpr long kMaxPoints = 20;

    CylinderCalibrationData();

    bool hasStartCurrent(int direction) const;
    // Answers whether the positive one was set.
    bool setStartCurrent(int direction, int current);
    int getStartCurrent(int direction) const { return direction < 0 ? m_negativeStart : m_positiveStart; }
    std::int32_t getCurrent(int direction, double velocity) const;
    std::int32_t getNextCurrent(int direction) const;
    void addPoint(int direction, int current, double velocity);
    // direction >= 0 clears the positive, <= 0 the negative direction.
    void clear(int direction);
    // Below 1 the negative direction.
    bool isComplete(double velocity, int currentLimit, int direction) const;

    const ZelMap<long, double>& getPoints(int direction) const
    {
        return direction < 0 ? m_negativePoints : m_positivePoints;
    }

private:
    ZelMap<long, double>& points(int direction) { return direction < 0 ? m_negativePoints : m_positivePoints; }

    std::int32_t m_negativeStart = 0;
    std::int32_t m_positiveStart = 0;
    ZelMap<long, double> m_negativePoints;
    ZelMap<long, double> m_positivePoints;
};

class MeasurementsBuffer {
public:
    // A window of 10 values.
    MeasurementsBuffer() { init(10); }

    void init(int n);
    void reset();
    void add(double x);
    double getMean() const { return m_size > 0 ? m_sum / m_size : 0.0; }
    double getStdDev() const;
    void resize(int n);

    int getSize() const { return m_size; }
    double getSum() const { return m_sum; }
    double getValue(int i) const { return m_values[i]; }

private:
    int m_capacity = 0;
    int m_size = 0;
    ZelVector<double> m_values;
    double m_sum = 0.0;
    int m_next = 0;
};

#endif
