/*
 * Interpolates a step percentage linearly over the speed's magnitude, in two segments that meet at
 * the midpoint, and returns it as a multiplier.
 */
#include "RotationMotorFSM/RpmStep.h"

#include <cmath>

namespace rb::application::rotmotor {

namespace {

double segmentStepFactor(double rpm, double lo, double hi, double pLow, double pHigh)
{
    const double width = hi - lo;
    // A zero-width segment gets slope 0, which makes c equal pLow and avoids a division by zero.
    const double k = width != 0.0 ? (pHigh - pLow) / width : 0.0;
    const double c = pLow - k * lo;
    return (k * std::fabs(rpm) + c) / 100.0 + 1.0;
}

} // namespace

double rpmStepFactor(double rpm, double startRpm, double maxRpm, double pMin, double pMid, double pMax)
{
    const double mid = (startRpm + maxRpm) / 2.0;
    return std::fabs(rpm) < mid ? segmentStepFactor(rpm, startRpm, mid, pMin, pMid)
                                : segmentStepFactor(rpm, mid, maxRpm, pMid, pMax);
}

} // namespace rb::application::rotmotor
