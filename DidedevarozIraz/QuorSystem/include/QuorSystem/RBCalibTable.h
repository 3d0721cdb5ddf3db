// RBCalibTable: a piecewise-linear calibration table of n points (x, y),
// all 1.0 at construction.
//
// lookupY (x): segment i is 0 for x <= x[0], else the first i with
// x[i] <= x <= x[i+1], else the last one (n - 2); the result is the line
// through the segment's ends at x (extrapolated beyond the table's ends;
// slope 0 for a segment of equal x values), negative results as 0.
// lookupX (y) is the same with x and y exchanged.
//
// A table needs two points: one made with fewer is a failed check and
// answers 0 to every lookup.
#ifndef QUORSYSTEM_RBCALIBTABLE_H
#define QUORSYSTEM_RBCALIBTABLE_H

#include <vector>

class RBCalibTable {
public:
    explicit RBCalibTable(int pointCount);

    // Indexes outside 0 .. n - 1 are ignored by the setters and read as 0.
    void setX(double value, int index);
    void setY(double value, int index);
    double getX(int index) const;
    double getY(int index) const;
    int getPointCount() const { return m_pointCount; }
    // Some x value differs from the first.
    bool isValid() const;

    double lookupY(double x) const { return lookup(m_x, m_y, x); }
    double lookupX(double y) const { return lookup(m_y, m_x, y); }

private:
    double lookup(const std::vector<double>& from, const std::vector<double>& to, double value) const;

    int m_pointCount;
    std::vector<double> m_x;
    std::vector<double> m_y;
};

#endif
