// rb::drillControl::HydMotorSpecificTorque: the specific torque of the two
// hydraulic drive motors per gear, s1 and s2 from their items:
//
//     gear 1: s1 + s2
//     gear 2: s1 + s2 with three gears, else s2 when motor 2 turns alone
//             in gear 2, else s1
//     gear 3: s1
#ifndef DRILLCONTROL_HYDMOTORSPECIFICTORQUE_H
#define DRILLCONTROL_HYDMOTORSPECIFICTORQUE_H

#include "DrillControl/IHydMotorSpecificTorque.h"
#include "Gearbox/IGearControl.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

class HydMotorSpecificTorque : public IHydMotorSpecificTorque, public zel::datapoint::IDatapointSubscriber {
public:
    // A null gear control throws zel::assert::AssertNotNullFailure.
    HydMotorSpecificTorque(bool threeGears, bool motor2AloneInGear2, gearbox::IGearControl* gearControl,
                           zel::datapoint::FloatDatapoint& motor1, zel::datapoint::FloatDatapoint& motor2);
    HydMotorSpecificTorque(const HydMotorSpecificTorque&) = delete;
    HydMotorSpecificTorque& operator=(const HydMotorSpecificTorque&) = delete;

    double getSpecificTorque(long gear) const override;
    double getCurrentSpecificTorque() const override { return getSpecificTorque(m_pGearControl->getCurrentGear()); }
    bool isValid() const override { return m_motor1Received && m_motor2Received; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool m_threeGears;
    bool m_motor2AloneInGear2;
    gearbox::IGearControl* m_pGearControl;
    zel::datapoint::FloatDatapoint& m_motor1;
    zel::datapoint::FloatDatapoint& m_motor2;
    double m_s1 = 0.0;
    double m_s2 = 0.0;
    bool m_motor1Received = false;
    bool m_motor2Received = false;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl

#endif
