// rb::drillControl::ThrustCylinderCalculations: forces of the thrust
// cylinders from their pressures and back (force = area x pressure / 100,
// kN from bar and cm2), with the cap-side and rod-side piston areas of
// their items. A second pair of areas applies below the crosshead position
// of DBI_CROSSHEAD_POS_AT_AREA_CHANGE when both construction flags are set
// and the length sensor is ok. The areas are taken from the items' change
// notifications only: until an item changes its area is 0.
//
//     calculations.calcCapForce(100.0);   // 2027.7 with a cap area of 2027.7
#ifndef DRILLCONTROL_THRUSTCYLINDERCALCULATIONS_H
#define DRILLCONTROL_THRUSTCYLINDERCALCULATIONS_H

#include "MainDrillFSM/IThrustCylinderCalculations.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

class ThrustCylinderCalculations : public IThrustCylinderCalculations, public zel::datapoint::IDatapointSubscriber {
public:
    // The crosshead position and the datapoints must not be null
    // (zel::assert::AssertNotNullFailure); none is owned.
    ThrustCylinderCalculations(ICrossheadPos* pCrossheadPos, zel::datapoint::FloatDatapoint* dpAreaRodSide,
                               zel::datapoint::FloatDatapoint* dpAreaCapSide,
                               zel::datapoint::FloatDatapoint* dpAreaRodSideStep2,
                               zel::datapoint::FloatDatapoint* dpAreaCapSideStep2,
                               zel::datapoint::FloatDatapoint* dpCrossheadPosAtAreaChange, bool useStep2Areas,
                               bool hasStep2Areas);
    ThrustCylinderCalculations(const ThrustCylinderCalculations&) = delete;
    ThrustCylinderCalculations& operator=(const ThrustCylinderCalculations&) = delete;

    double calcExtraForce(double, double) override { return 0.0; }
    double calcBitForce(double capPressure, double rodPressure, double spare, double compensation) override;
    double calcNetForce(double capPressure, double rodPressure, double spare) override;
    double calcNetForceAlt(double capPressure, double rodPressure, double spare) override;
    double calcCapForce(double pressure) override;
    double calcRodForce(double pressure) override;
    double calcCapPressure(double force) override;
    double calcRodPressure(double force) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool isStep2() const;
    double capArea() const { return isStep2() ? m_areaCapStep2 : m_areaCap; }
    double rodArea() const { return isStep2() ? m_areaRodStep2 : m_areaRod; }

    ICrossheadPos* m_pCrossheadPos;
    zel::datapoint::FloatDatapoint* m_dpAreaRodSide;
    zel::datapoint::FloatDatapoint* m_dpAreaCapSide;
    zel::datapoint::FloatDatapoint* m_dpAreaRodSideStep2;
    zel::datapoint::FloatDatapoint* m_dpAreaCapSideStep2;
    zel::datapoint::FloatDatapoint* m_dpCrossheadPosAtAreaChange;
    bool m_useStep2Areas;
    bool m_hasStep2Areas;
    double m_areaRod = 0.0;
    double m_areaCap = 0.0;
    double m_areaRodStep2 = 0.0;
    double m_areaCapStep2 = 0.0;
    double m_posAtAreaChange = 0.0;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl

#endif
