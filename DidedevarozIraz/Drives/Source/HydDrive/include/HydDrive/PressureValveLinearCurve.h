// PressureValveLinearCurve: the torque valve current on a straight line
// from the current at zero pressure to the current at the maximum pressure,
// the pressure taken within 0 .. 1.2 x maximum and the current within 0 ..
// the maximum current. Limits that would cross are written back one unit
// apart.
#ifndef HYDDRIVE_PRESSUREVALVELINEARCURVE_H
#define HYDDRIVE_PRESSUREVALVELINEARCURVE_H

#include "HydDrive/IPressureValveCharacteristic.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class PressureValveLinearCurve : public IPressureValveCharacteristic, public zel::datapoint::IDatapointSubscriber {
public:
    PressureValveLinearCurve(zel::datapoint::FloatDatapoint& minCurrent, zel::datapoint::FloatDatapoint& maxCurrent,
                             zel::datapoint::FloatDatapoint& maxPressure);
    PressureValveLinearCurve(const PressureValveLinearCurve&) = delete;
    PressureValveLinearCurve& operator=(const PressureValveLinearCurve&) = delete;

    double getCurrent(double pressure) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    zel::datapoint::FloatDatapoint& m_minCurrentDp;
    zel::datapoint::FloatDatapoint& m_maxCurrentDp;
    zel::datapoint::FloatDatapoint& m_maxPressureDp;
    double m_minCurrent = 0.0;
    double m_maxCurrent = 0.0;
    double m_maxPressure = 0.0;
    bool m_limitsReceived = false;
    zel::datapoint::FollowedDatapoints m_followed;
};

#endif
