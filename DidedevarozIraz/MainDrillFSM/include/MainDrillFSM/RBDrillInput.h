// RBDrillInput: the feed forces of the thrust cylinders, once from the
// filtered and once from the raw pressures: the total force and the net
// force (total less the net-force offset, the drill string's weight found
// by the net-force reset), both signed kN, positive when the first
// pressure's force dominates. On request it supervises the two pressure
// sensors.
//
// update, once per cycle: filter step, forces from the filtered pressures,
// forces from the raw pressures, then the sensor check. reset clears the
// filters, the filtered forces and the sensor check; the raw forces and the
// net-force offset keep their values.
#ifndef MAINDRILLFSM_RBDRILLINPUT_H
#define MAINDRILLFSM_RBDRILLINPUT_H

#include "MainDrillFSM/ICompensationTable.h"
#include "MainDrillFSM/IThrustCylinderCalculations.h"
#include "MainDrillFSM/IThrustCylinderSensors.h"

class IRBDrillInput {
public:
    virtual ~IRBDrillInput() = default;
    virtual double getUnfilteredTotalForce() const = 0;
    virtual double getUnfilteredNetForce() const = 0;
    virtual double getAbsFilteredNetForce() const = 0;
    // Enabling restarts the countdown; disabling also clears the error.
    virtual void enableSensorCheck(bool on) = 0;
    virtual bool hasSensorError() const = 0;
    virtual double getReservedValue1() const = 0;
    virtual double getReservedValue2() const = 0;
    virtual double getRawPressure1() const = 0;
    virtual double getRawPressure2() const = 0;
    virtual double getFilteredPressure1() const = 0;
    virtual double getFilteredPressure2() const = 0;
    virtual double getNetForceOffset() const = 0;
};

class RBDrillInput : public IRBDrillInput {
public:
    // Nothing is owned; a null reference throws AssertNotNullFailure.
    RBDrillInput(rb::drillControl::IThrustCylinderCalculations* calculations,
                 rb::drillControl::IThrustCylinderSensors* sensors,
                 rb::drillControl::compensationTable::ICompensationTable* compensationTable);
    RBDrillInput(const RBDrillInput&) = delete;
    RBDrillInput& operator=(const RBDrillInput&) = delete;

    double getUnfilteredTotalForce() const override { return m_unfilteredTotalForce; }
    double getUnfilteredNetForce() const override { return m_unfilteredNetForce; }
    double getAbsFilteredNetForce() const override;
    void enableSensorCheck(bool on) override;
    bool hasSensorError() const override { return m_sensorError; }
    double getReservedValue1() const override { return m_reserved1; }
    double getReservedValue2() const override { return m_reserved2; }
    double getRawPressure1() const override { return m_pThrustCylinderSensors->getCapPressure(); }
    double getRawPressure2() const override { return m_pThrustCylinderSensors->getRodPressure(); }
    double getFilteredPressure1() const override { return m_pThrustCylinderSensors->getCapPressureFiltered(); }
    double getFilteredPressure2() const override { return m_pThrustCylinderSensors->getRodPressureFiltered(); }
    double getNetForceOffset() const override { return m_netForceOffset; }

    void update();
    void reset();
    void setNetForceOffset(double offset) { m_netForceOffset = offset; }
    double getFilteredTotalForce() const { return m_filteredTotalForce; }
    double getFilteredNetForce() const { return m_filteredNetForce; }

private:
    rb::drillControl::IThrustCylinderCalculations* m_pThrustCylinderCalculations;
    rb::drillControl::IThrustCylinderSensors* m_pThrustCylinderSensors;
    rb::drillControl::compensationTable::ICompensationTable* m_pCompensationTable;
    double m_filteredTotalForce = 0.0;
    double m_filteredNetForce = 0.0;
    double m_unfilteredTotalForce = 0.0;
    double m_unfilteredNetForce = 0.0;
    bool m_sensorCheckOn = false;
    int m_sensorCheckCountdown = 0;
    bool m_sensorError = false;
    double m_reserved1 = 0.0;
    double m_reserved2 = 0.0;
    double m_netForceOffset = 0.0;
};

#endif
