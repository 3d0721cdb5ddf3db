/*
 * Converts between thrust cylinder pressures and forces, using piston areas that follow
 * datapoints. Net force is the cap side force minus the rod side force, and bit force subtracts a
 * compensation as well. The pressure methods are the inverse of the force methods. Changed areas
 * arrive through onDatapointChanged, so the next calculation works with the new values.
 */
#include "DrillControl/ThrustCylinderCalculations.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

namespace rb::drillControl {

ThrustCylinderCalculations::ThrustCylinderCalculations(
    ICrossheadPos* pCrossheadPos, zel::datapoint::FloatDatapoint* dpAreaRodSide,
    zel::datapoint::FloatDatapoint* dpAreaCapSide, zel::datapoint::FloatDatapoint* dpAreaRodSideStep2,
    zel::datapoint::FloatDatapoint* dpAreaCapSideStep2, zel::datapoint::FloatDatapoint* dpCrossheadPosAtAreaChange,
    bool useStep2Areas, bool hasStep2Areas)
    : m_pCrossheadPos(pCrossheadPos),
      m_dpAreaRodSide(dpAreaRodSide),
      m_dpAreaCapSide(dpAreaCapSide),
      m_dpAreaRodSideStep2(dpAreaRodSideStep2),
      m_dpAreaCapSideStep2(dpAreaCapSideStep2),
      m_dpCrossheadPosAtAreaChange(dpCrossheadPosAtAreaChange),
      m_useStep2Areas(useStep2Areas),
      m_hasStep2Areas(hasStep2Areas)
{
    using zel::assert::assertNotNull;
    assertNotNull(m_pCrossheadPos, "OldThrustCylinderCalculations::m_pCrossheadPos", __FILE__, __LINE__);
    assertNotNull(m_dpAreaRodSide, "OldThrustCylinderCalculations::m_dpAreaRodSide", __FILE__, __LINE__);
    assertNotNull(m_dpAreaCapSide, "OldThrustCylinderCalculations::m_dpAreaCapSide", __FILE__, __LINE__);
    assertNotNull(m_dpAreaRodSideStep2, "OldThrustCylinderCalculations::m_dpAreaRodSideStep2", __FILE__, __LINE__);
    assertNotNull(m_dpAreaCapSideStep2, "OldThrustCylinderCalculations::m_dpAreaCapSideStep2", __FILE__, __LINE__);
    assertNotNull(m_dpCrossheadPosAtAreaChange, "OldThrustCylinderCalculations::m_dpCrossheadPosAtAreaChange",
                  __FILE__, __LINE__);
    // Each datapoint is paired with a member, so that refresh can update the matching copy and the
    // formulas need no datapoint access.
    m_followed.copy(*m_dpAreaRodSide, m_areaRod);
    m_followed.copy(*m_dpAreaCapSide, m_areaCap);
    m_followed.copy(*m_dpAreaRodSideStep2, m_areaRodStep2);
    m_followed.copy(*m_dpAreaCapSideStep2, m_areaCapStep2);
    m_followed.copy(*m_dpCrossheadPosAtAreaChange, m_posAtAreaChange);
}

// The unnamed third argument has no effect on the result; the same holds for calcNetForce.
double ThrustCylinderCalculations::calcBitForce(double capPressure, double rodPressure, double, double compensation)
{
    return calcCapForce(capPressure) - calcRodForce(rodPressure) - compensation;
}

double ThrustCylinderCalculations::calcNetForce(double capPressure, double rodPressure, double)
{
    return calcCapForce(capPressure) - calcRodForce(rodPressure);
}

double ThrustCylinderCalculations::calcNetForceAlt(double capPressure, double rodPressure, double spare)
{
    return calcNetForce(capPressure, rodPressure, spare);
}

// An area of 200 and a pressure of 150 give a force of 300; calcCapPressure turns 300 back into
// 150 with the same area.
double ThrustCylinderCalculations::calcCapForce(double pressure)
{
    return capArea() * pressure / 100.0;
}

double ThrustCylinderCalculations::calcRodForce(double pressure)
{
    return rodArea() * pressure / 100.0;
}

double ThrustCylinderCalculations::calcCapPressure(double force)
{
    const double area = capArea();
    // An area of 0 or less gives a pressure of 0 instead of a division by zero.
    return area > 0.0 ? 100.0 * force / area : 0.0;
}

double ThrustCylinderCalculations::calcRodPressure(double force)
{
    const double area = rodArea();
    return area > 0.0 ? 100.0 * force / area : 0.0;
}

void ThrustCylinderCalculations::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

// The second step needs both option flags and a valid crosshead position below the change
// position; exactly at that position the answer is still false. isOk is tested before getPosition,
// so an invalid position is not compared and counts as the first step.
bool ThrustCylinderCalculations::isStep2() const
{
    return m_useStep2Areas && m_hasStep2Areas && m_pCrossheadPos->isOk() &&
           m_pCrossheadPos->getPosition() < m_posAtAreaChange;
}

} // namespace rb::drillControl
