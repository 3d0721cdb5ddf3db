// LinearApproximationCurve: a piecewise linear curve through a fixed number
// of points whose abscissae rise strictly. Left of the first point getY
// answers by the below mode, right of the last one by the above mode:
//
//     0  the ordinate of the nearest end point (the curve is held flat)
//     1  0.0
//
// Any other mode, a point on a segment of width 0 and a lookup at a
// non-number are failed checks answered with 0.0. A point exactly on an
// inner abscissa is taken from the segment that ends there.
//
// A curve of fewer than 3 points, or with Y values of another count, is a
// failed check at construction and is built all the same; isValid tells a
// usable curve.
//
//     LinearApproximationCurve curve(x, y, 0, 0);   // X 0, 10, 20 / Y 0, 100, 400
//     curve.getY(15);                               // 250
#ifndef TOOLS_LINEARAPPROXIMATIONCURVE_H
#define TOOLS_LINEARAPPROXIMATIONCURVE_H

#include <cstdint>

#include "ZelBasic/ZelVector.h"

class LinearApproximationCurve {
public:
    static constexpr std::int32_t kHoldEndValue = 0;
    static constexpr std::int32_t kZeroOutside = 1;

    // xCount and yCount elements, filled in later with setX and setY.
    LinearApproximationCurve(std::int32_t xCount, std::int32_t yCount, std::int32_t belowMode,
                             std::int32_t aboveMode);
    LinearApproximationCurve(const ZelVector<double>& x, const ZelVector<double>& y, std::int32_t belowMode,
                             std::int32_t aboveMode);

    // Replace the values when exactly point-count values are given; any
    // other count is a failed check and leaves the curve unchanged.
    void setX(const ZelVector<double>& values);
    void setY(const ZelVector<double>& values);

    bool isValid() const;
    double getY(double x) const;

    const ZelVector<double>& getXValues() const { return m_x; }
    const ZelVector<double>& getYValues() const { return m_y; }
    std::int32_t getPointCount() const { return m_pointCount; }

private:
    void checkSizes(int line) const;

    ZelVector<double> m_x;
    ZelVector<double> m_y;
    std::int32_t m_belowMode;
    std::int32_t m_aboveMode;
    std::int32_t m_pointCount;
    std::int32_t m_lastIndex;
};

#endif
