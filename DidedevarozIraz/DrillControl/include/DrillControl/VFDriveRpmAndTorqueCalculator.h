// rb::drillControl::rpmAndTorqueCalc::drives::VFDriveRpmAndTorqueCalculator:
// string speed and torque of an electric drive from its frequency
// converter's raw speed and raw torque (3000 is the maximum torque).
#ifndef DRILLCONTROL_VFDRIVERPMANDTORQUECALCULATOR_H
#define DRILLCONTROL_VFDRIVERPMANDTORQUECALCULATOR_H

#include "DrillControl/IGeneralDriveRpmAndTorqueCalculations.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl::rpmAndTorqueCalc::drives {

// Turns a converter's raw speed and raw torque into string values, using the gear ratio passed
// with each call. It is itself a datapoint subscriber and keeps references to the three
// datapoints, so they must outlive it.
class VFDriveRpmAndTorqueCalculator : public zel::datapoint::IDatapointSubscriber,
                                      public IGeneralDriveRpmAndTorqueCalculations {
public:
    VFDriveRpmAndTorqueCalculator(zel::datapoint::LongDatapoint& rawRpm, zel::datapoint::LongDatapoint& rawTorque,
                                  zel::datapoint::FloatDatapoint& maxTorque);
    // m_followed is built with a pointer to this object, so a copy would not have a follower of
    // its own.
    VFDriveRpmAndTorqueCalculator(const VFDriveRpmAndTorqueCalculator&) = delete;
    VFDriveRpmAndTorqueCalculator& operator=(const VFDriveRpmAndTorqueCalculator&) = delete;

    double calculateRpm(double gearRatio) override;
    // Never negative.
    double calculateTorque(double gearRatio) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    zel::datapoint::LongDatapoint& m_rawRpm;
    zel::datapoint::LongDatapoint& m_rawTorque;
    zel::datapoint::FloatDatapoint& m_maxTorqueDp;
    // Starts at 0, beside the datapoint m_maxTorqueDp.
    double m_maxTorque = 0.0;
    // Declared last and so destroyed first, while the other members still exist.
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl::rpmAndTorqueCalc::drives

#endif
