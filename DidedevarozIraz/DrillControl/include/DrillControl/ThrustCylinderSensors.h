// rb::drillControl::ThrustCylinderSensors: the cap-side and rod-side
// pressure sensors of the thrust cylinders, each with a two-stage
// exponential smoother (updateFilters, factor 0.6), and the check of their
// raw signals (usable strictly between 51 and 970).
#ifndef DRILLCONTROL_THRUSTCYLINDERSENSORS_H
#define DRILLCONTROL_THRUSTCYLINDERSENSORS_H

#include "MainDrillFSM/IThrustCylinderSensors.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

// Two exponential stages: s1 follows the input, s2 follows s1 and is the
// output. A factor outside [0, 1] sets both stages to the input.
class TwoStageSmoother {
public:
    void update(double x, double k);
    void reset() { m_s1 = m_s2 = 0.0; }
    double getFirstStage() const { return m_s1; }
    double getOutput() const { return m_s2; }

private:
    double m_s1 = 0.0;
    double m_s2 = 0.0;
};

class ThrustCylinderSensors final : public IThrustCylinderSensors {
public:
    static constexpr double kSmoothingFactor = 0.6;
    static constexpr std::int32_t kRawMin = 51;
    static constexpr std::int32_t kRawMax = 970;

    // None may be null (zel::assert::AssertNotNullFailure); none is owned.
    ThrustCylinderSensors(zel::datapoint::FloatDatapoint* dpInpVCapPressure,
                          zel::datapoint::LongDatapoint* dpInpRCapPressure,
                          zel::datapoint::FloatDatapoint* dpInpVRodPressure,
                          zel::datapoint::LongDatapoint* dpInpRRodPressure);

    double getCapPressure() override { return m_dpInpVCapPressure->get(); }
    double getRodPressure() override { return m_dpInpVRodPressure->get(); }
    double getCapPressureFiltered() override { return m_capSmoother.getOutput(); }
    double getRodPressureFiltered() override { return m_rodSmoother.getOutput(); }
    void updateFilters() override;
    void resetFilters() override;
    bool areSensorsOk() override;

private:
    zel::datapoint::FloatDatapoint* m_dpInpVCapPressure;
    zel::datapoint::LongDatapoint* m_dpInpRCapPressure;
    zel::datapoint::FloatDatapoint* m_dpInpVRodPressure;
    zel::datapoint::LongDatapoint* m_dpInpRRodPressure;
    TwoStageSmoother m_capSmoother;
    TwoStageSmoother m_rodSmoother;
};

} // namespace rb::drillControl

#endif
