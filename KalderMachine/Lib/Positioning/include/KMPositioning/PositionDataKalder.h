// PositionDataKalder: reads the Kalder machine's sensors into its three
// link positions once per cycle: 0 the slide (DBI_INP_V_TRAVERSE_POS), 1
// the swing yoke angle (DBI_INP_V_SWING_YOKE_ANGLE, degrees to radians)
// and 2 the real derrick tilt: the derrick inclination minus the tilt that
// the rig inclinations give along the swing yoke, written to
// DBI_REAL_DERRICK_TILT_ANGLE and smoothed by the exponential filter on
// DBI_POS_DERRICK_TILT_ANGLE_FILTER_K.
//
// The sensors form one chain (swing yoke, slide, rig angle X, rig angle Y,
// derrick): after an invalid one no later OK item is read and the status is
// 0 (sensors not valid), else 2. Each link of the chain writes a
// developer-log line when its validity changes; all start valid.
#ifndef KMPOSITIONING_POSITIONDATAKALDER_H
#define KMPOSITIONING_POSITIONDATAKALDER_H

#include "Pos/IPositionData.h"
#include "RigCommon/ExponentialFilter.h"

class KalderPositioningImpl;

class PositionDataKalder : public IPositionData {
public:
    PositionDataKalder(const ZelVector<PosLinkData*>& links, long cylinderCount, std::int32_t cycleTimeMs,
                       IGeometryTransformations* geometry, KalderPositioningImpl& owner,
                       ZelStopWatch::TickSource ticks = nullptr);

    bool isPositionDataValid() override { return getPositionStatus() == kValid; }
    // The filter factor's orders; the developer commands of the base are
    // not taken here.
    bool handleOrder(const DbParamOrder& order) override;
    void readPositions() override;

    // Y then X, in radians.
    void getRigAngles(double& inclinationY, double& inclinationX) const
    {
        inclinationY = m_inclinationY;
        inclinationX = m_inclinationX;
    }

private:
    bool readValid(std::int32_t item, bool previous);
    void logChange(bool& logged, bool valid, const ZelString& text);
    // Reads the angle item in degrees and, when the items before were valid,
    // its OK item into valid; logs a change of valid with the angle under
    // its name and answers the angle in radians.
    double readAngle(std::int32_t item, std::int32_t okItem, const char* name, bool& logged, bool& valid);

    double m_inclinationY = 0.0;
    double m_inclinationX = 0.0;
    ExponentialFilter m_tiltFilter;
    bool m_swingYokeLogged = true;
    bool m_slideLogged = true;
    bool m_rigAngleXLogged = true;
    bool m_rigAngleYLogged = true;
    bool m_derrickLogged = true;
};

#endif
