// RBLever: an operator lever (lever kind 0 of LeverData) of one unit, with
// the coarse position code of its feed axis X and rotation axis Y:
//
//     code = 3 row + column
//     row     0 X > 0.8   1 X > 0.05   4 X < -0.8   3 X < -0.05   2 otherwise
//     column  0 Y > 0.05  2 Y < -0.05  1 otherwise
//
// (tested in this order, all strict: X = 0.8 is row 1). 7 is both axes
// centred, also for an invalid lever, which reads all axes 0.
//
// Scaled commands: getScaledFeed from X and getScaledRotation from Y are 0
// inside the dead band |v| < 0.05, else sign(v) (min + trunc((max - min)
// |v|)). The feed raises max to min when max < min; the rotation only when
// max < min and max > 0.
//
//     RBLever lever(1);
//     lever.update();
//     const int current = lever.getScaledFeed(100, 1000);
#ifndef MAINDRILLFSM_RBLEVER_H
#define MAINDRILLFSM_RBLEVER_H

#include <cstdint>

#include "MainDrillFSM/IRBLever.h"
#include "RigCommon/LeverData.h"

class RBLever : public IRBLever {
public:
    static constexpr int kCentred = 7;

    // A unit outside 0 .. 3 is reported and clamped by the lever data.
    explicit RBLever(std::int32_t unit);

    int getScaledZ(int min, int max) const override;
    const double& getZ() const override { return m_z; }
    bool update() override;
    int getZDirection() const override { return m_lever.zDirection(); }
    bool isValid() const override { return m_lever.isValid(); }
    bool isNeutral() const override { return m_lever.isNeutral(); }
    int getPosition() const override { return m_position; }

    const double& getX() const { return m_x; }
    const double& getY() const { return m_y; }
    int getScaledFeed(int min, int max) const;
    int getScaledRotation(int min, int max) const;

    std::int32_t getUnit() const { return m_unit; }
    // The position code of the axes.
    static int positionOf(double x, double y);

private:
    LeverData m_lever;
    std::int32_t m_unit;
    double m_x;
    double m_y;
    double m_z;
    int m_position;
};


#endif
