/*
 * Turns the axis readings of one lever into a position number from 0 to 14 and into signed
 * integers for feed, rotation and Z. update() copies the readings from m_lever; the scaling
 * methods work on those copies, so they answer for the last update(). Deflections are fractions of
 * full scale, with 1.0 as the end stop.
 */
#include "MainDrillFSM/RBLever.h"

#include <cmath>

namespace {

constexpr double kRBLeverFullScale = 1.0;
constexpr double kRBLeverFullX = kRBLeverFullScale * 0.8;
constexpr double kRBLeverDeadBandX = kRBLeverFullScale * 0.05;
constexpr double kRBLeverDeadBandY = kRBLeverFullScale * 0.05;

// sign(v) (min + trunc((max - min) |v|)), 0 inside the dead band.
int scaleWithDeadBand(double value, int min, int max)
{
    if (std::fabs(value) < kRBLeverDeadBandX) {
        return 0;
    }
    // Taken in double, so max - min cannot overflow int. With 300 to 600, a value of 0.5 gives 300
    // + 150 = 450 and -0.5 gives -450.
    const double span = static_cast<double>(max) - static_cast<double>(min);
    if (value >= kRBLeverDeadBandX) {
        return static_cast<int>(min + std::trunc(span * value));
    }
    return -static_cast<int>(min + std::trunc(span * -value));
}

} // namespace

RBLever::RBLever(std::int32_t unit) : m_lever(0, unit), m_unit(unit), m_x(0.0), m_y(0.0), m_z(0.0), m_position(kCentred)
{
}

int RBLever::positionOf(double x, double y)
{
    int row = 2;
    if (x > kRBLeverFullX) {
        row = 0;
    } else if (x > kRBLeverDeadBandX) {
        row = 1;
    } else if (x < -kRBLeverFullX) {
        row = 4;
    } else if (x < -kRBLeverDeadBandX) {
        row = 3;
    }
    int column = 1;
    if (y > kRBLeverDeadBandY) {
        column = 0;
    } else if (y < -kRBLeverDeadBandY) {
        column = 2;
    }
    // Full x with centred y gives 3 * 0 + 1 = 1; a centred lever gives 3 * 2 + 1 = 7.
    return 3 * row + column;
}

bool RBLever::update()
{
    const bool valid = m_lever.read();
    // The axes and the position are refreshed even when read() answers false; the caller learns of
    // that from the return value.
    m_x = m_lever.getX();
    m_y = m_lever.getY();
    m_z = m_lever.getZ();
    m_position = positionOf(m_x, m_y);
    return valid;
}

int RBLever::getScaledFeed(int min, int max) const
{
    if (max < min) {
        max = min;
    }
    return scaleWithDeadBand(m_x, min, max);
}

int RBLever::getScaledRotation(int min, int max) const
{
    if (max < min && max > 0) {
        max = min;
    }
    return scaleWithDeadBand(m_y, min, max);
}

int RBLever::getScaledZ(int min, int max) const
{
    if (max < min && max > 0) {
        max = min;
    }
    const double span = static_cast<double>(max) - static_cast<double>(min);
    if (m_z > 0.0) {
        return static_cast<int>(min + std::trunc(span * m_z));
    }
    return -static_cast<int>(min + std::trunc(span * -m_z));
}

