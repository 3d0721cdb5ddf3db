// PressureValveCharacteristic: the torque valve current of the curve in
// use: the calibration's while a measurement runs, else the measured table
// when switched on (a switched-on table that is not valid is switched off
// with event 545), else the straight line. It answers 0 for pressures of 0
// or less and during the first 5 s after start-up.
#ifndef HYDDRIVE_PRESSUREVALVECHARACTERISTIC_H
#define HYDDRIVE_PRESSUREVALVECHARACTERISTIC_H

#include "HydDrive/IPressureValveCharacteristic.h"
#include "QuorSystem/IEventReport.h"
#include "Tools/IPolledTimer.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class PressureValveCharacteristic : public IPressureValveCharacteristic, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::uint64_t kStartupMs = 5000;

    // The curves, the start-up timer and the event report must not be null
    // (zel::assert::AssertNotNullFailure).
    PressureValveCharacteristic(IPressureValveCharacteristic* linear, IPressureValvePressureCurrentTable* table,
                                IPressureValveCharacteristic* calibrate, zel::datapoint::BoolDatapoint& useNonLinear,
                                zel::datapoint::BoolDatapoint& startMeasure, ruDedu::tools::IPolledTimer* startupTimer,
                                rb::IEventReport* eventReport);
    PressureValveCharacteristic(const PressureValveCharacteristic&) = delete;
    PressureValveCharacteristic& operator=(const PressureValveCharacteristic&) = delete;

    double getCurrent(double pressure) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    IPressureValveCharacteristic* m_pLinear;
    IPressureValvePressureCurrentTable* m_pTable;
    IPressureValveCharacteristic* m_pCalibrate;
    zel::datapoint::BoolDatapoint& m_useNonLinearDp;
    zel::datapoint::BoolDatapoint& m_startMeasureDp;
    ruDedu::tools::IPolledTimer* m_pStartupTimer;
    rb::IEventReport* m_pEventReport;
    bool m_useNonLinear = false;
    bool m_measuring = false;
    zel::datapoint::FollowedDatapoints m_followed;
};

#endif
