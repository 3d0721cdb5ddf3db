// PressureValveNonLinearCurve: the torque valve current from the measured
// table of 50 (pressure, current) points in the calibration items, linear
// between the points, 0 below the first and held above the last. Requests
// are taken at no more than the highest used pressure. The table is valid
// once both vectors hold values and the pressures rise strictly.
#ifndef HYDDRIVE_PRESSUREVALVENONLINEARCURVE_H
#define HYDDRIVE_PRESSUREVALVENONLINEARCURVE_H

#include <cstdint>

#include "HydDrive/IPressureValveCharacteristic.h"
#include "Tools/LinearApproximationCurve.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

class PressureValveNonLinearCurve : public IPressureValvePressureCurrentTable,
                                    public zel::datapoint::IDatapointSubscriber {
public:
    PressureValveNonLinearCurve(std::int32_t pointCount, zel::datapoint::FloatVectorDatapoint& pressures,
                                zel::datapoint::FloatVectorDatapoint& currents,
                                zel::datapoint::FloatVectorDatapoint& torques,
                                zel::datapoint::FloatDatapoint& highestUsedPressure);
    PressureValveNonLinearCurve(const PressureValveNonLinearCurve&) = delete;
    PressureValveNonLinearCurve& operator=(const PressureValveNonLinearCurve&) = delete;

    double getCurrent(double pressure) override;
    bool isValid() const override { return m_valid; }
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    static bool holdsValues(const ZelVector<double>& values);

    std::int32_t m_pointCount;
    zel::datapoint::FloatVectorDatapoint& m_pressuresDp;
    zel::datapoint::FloatVectorDatapoint& m_currentsDp;
    zel::datapoint::FloatDatapoint& m_highestUsedPressureDp;
    double m_highestUsedPressure = 0.0;
    bool m_valid = false;
    ZelVector<double> m_currents;
    ZelVector<double> m_pressures;
    LinearApproximationCurve m_curve;
    zel::datapoint::FollowedDatapoints m_followed;
};

#endif
