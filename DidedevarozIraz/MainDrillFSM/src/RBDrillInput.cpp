/*
 * Works out the thrust forces from the cap and rod pressures, once filtered and once unfiltered,
 * and watches the pressure sensors. update has to run every cycle: it moves the filters on,
 * recalculates the forces and sets the sensor error, while the getter only gives back what the
 * last update stored. The calculations, sensors and compensation table are supplied from outside
 * and must not be null.
 */
#include "MainDrillFSM/RBDrillInput.h"

#include <cmath>

#include "ZelBasic/AssertionFailure.h"

RBDrillInput::RBDrillInput(rb::drillControl::IThrustCylinderCalculations* calculations,
                           rb::drillControl::IThrustCylinderSensors* sensors,
                           rb::drillControl::compensationTable::ICompensationTable* compensationTable)
    : m_pThrustCylinderCalculations(calculations),
      m_pThrustCylinderSensors(sensors),
      m_pCompensationTable(compensationTable)
{
    zel::assert::assertNotNull(m_pThrustCylinderCalculations, "RBDrillInput::m_pThrustCylinderCalculations", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pThrustCylinderSensors, "RBDrillInput::m_pThrustCylinderSensors", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pCompensationTable, "RBDrillInput::m_pCompensationTable", __FILE__, __LINE__);
}

double RBDrillInput::getAbsFilteredNetForce() const
{
    // Drops the sign, so the result no longer tells which way the force acts.
    return std::fabs(m_filteredNetForce);
}

void RBDrillInput::enableSensorCheck(bool on)
{
    m_sensorCheckOn = on;
    if (on) {
        // With the countdown at 0 the sensors are checked from the next update on.
        m_sensorCheckCountdown = 0;
    } else {
        // Cleared at once, without waiting for the next update.
        m_sensorError = false;
    }
}

void RBDrillInput::update()
{
    // The total force is the cap force less the rod force, the net force
    // that less the net-force offset; the compensation goes along as the
    // spare argument, which the calculations do not use.
    m_pThrustCylinderSensors->updateFilters();
    // Read after updateFilters, so that the filtered pressures include this cycle's values.
    const double p1 = m_pThrustCylinderSensors->getCapPressureFiltered();
    const double p2 = m_pThrustCylinderSensors->getRodPressureFiltered();
    m_filteredTotalForce = m_pThrustCylinderCalculations->calcNetForce(p1, p2, m_pCompensationTable->getCompensation());
    // With a cap force of 500, a rod force of 200 and an offset of 50, the total force is 300 and
    // the net force 250.
    m_filteredNetForce = m_pThrustCylinderCalculations->calcBitForce(p1, p2, m_pCompensationTable->getCompensation(),
                                                                     m_netForceOffset);
    // The same calculation on the raw pressures, for values without the delay of the filters.
    const double r1 = m_pThrustCylinderSensors->getCapPressure();
    const double r2 = m_pThrustCylinderSensors->getRodPressure();
    m_unfilteredTotalForce =
        m_pThrustCylinderCalculations->calcNetForce(r1, r2, m_pCompensationTable->getCompensation());
    m_unfilteredNetForce = m_pThrustCylinderCalculations->calcBitForce(r1, r2, m_pCompensationTable->getCompensation(),
                                                                       m_netForceOffset);
    if (m_sensorCheckOn) {
        // Counted down to 0 and held there: a check left on for long never
        // runs the counter past its range.
        if (m_sensorCheckCountdown > 0) {
            --m_sensorCheckCountdown;
        }
        // Not an else branch: the cycle that reaches 0 already checks. A countdown of 2 goes to 1
        // without a check, then to 0 with one, and from there on every update checks.
        if (m_sensorCheckCountdown <= 0) {
            // Set anew at each check, so the error goes away by itself once the sensors are fine
            // again.
            m_sensorError = !m_pThrustCylinderSensors->areSensorsOk();
        }
    } else {
        m_sensorError = false;
    }
}

void RBDrillInput::reset()
{
    // The filters are reset along with the stored forces; otherwise the next update would mix old
    // pressures into the filtered forces.
    m_pThrustCylinderSensors->resetFilters();
    m_filteredTotalForce = 0.0;
    m_filteredNetForce = 0.0;
    // The sensor check is off after a reset and has to be switched on again with
    // enableSensorCheck.
    m_sensorCheckOn = false;
    m_sensorCheckCountdown = 0;
    m_sensorError = false;
    m_reserved1 = 0.0;
    m_reserved2 = 0.0;
}
