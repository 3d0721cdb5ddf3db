// rb::drillControl::leverRegionCode: the region of a two-axis lever's
// deflection, one of fifteen codes (0 to 14, 7 neutral). From y: 6 above the
// y dead band, 8 below its negative, else 7; then x takes 6 off above the
// fast limit, 3 above the x dead band, and adds 6 below the negative fast
// limit, 3 below the negative x dead band. The pipe loader's levers and the
// radio remote's levers each have their own bands.
#ifndef DRILLCONTROL_LEVERREGIONCODE_H
#define DRILLCONTROL_LEVERREGIONCODE_H

namespace rb::drillControl {

// The code of a lever within both dead bands.
constexpr int kNeutralLeverCode = 7;

struct LeverBands {
    double yDeadBand;
    double xDeadBand;
    double xFast;
};

inline int leverRegionCode(double x, double y, const LeverBands& bands)
{
    int code = y > bands.yDeadBand ? 6 : (y < -bands.yDeadBand ? 8 : kNeutralLeverCode);
    if (x > bands.xFast) {
        code -= 6;
    } else if (x > bands.xDeadBand) {
        code -= 3;
    } else if (x < -bands.xFast) {
        code += 6;
    } else if (x < -bands.xDeadBand) {
        code += 3;
    }
    return code;
}

} // namespace rb::drillControl

#endif
