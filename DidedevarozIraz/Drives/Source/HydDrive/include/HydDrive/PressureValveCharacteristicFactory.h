// PressureValveCharacteristicFactory: builds the torque valve
// characteristic of the drill context with the datapoints it uses (the own
// module's elements): the straight line alone, or with calibration the
// measured table, the calibration and the characteristic choosing among
// the three.
#ifndef HYDDRIVE_PRESSUREVALVECHARACTERISTICFACTORY_H
#define HYDDRIVE_PRESSUREVALVECHARACTERISTICFACTORY_H

#include <memory>

#include "HydDrive/PressureValveCalibrate.h"
#include "HydDrive/PressureValveCharacteristic.h"
#include "HydDrive/PressureValveLinearCurve.h"
#include "Tools/PolledTimer.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

class PressureValveCharacteristicFactory {
public:
    PressureValveCharacteristicFactory(bool useCalibration, zel::datapoint::IDatapointServer* server,
                                       rb::IEventReport* eventReport, zel::events::IEventService* eventService,
                                       zel::time::ITimerService* timerService,
                                       rb::drillControl::IRpmAndTorqueCalculator* torqueSource,
                                       rb::IHydDriveRpmAndTorqueCalculations* pressureSource, int cycleTimeMs);
    ~PressureValveCharacteristicFactory();
    PressureValveCharacteristicFactory(const PressureValveCharacteristicFactory&) = delete;
    PressureValveCharacteristicFactory& operator=(const PressureValveCharacteristicFactory&) = delete;

    IPressureValveCharacteristic* getCharacteristic() const { return m_pResult; }

private:
    std::unique_ptr<PressureValveLinearCurve> m_linear;
    std::unique_ptr<PressureValveNonLinearCurve> m_table;
    std::unique_ptr<PressureValveCalibrate> m_calibrate;
    std::unique_ptr<ruDedu::tools::PolledTimer> m_startupTimer;
    std::unique_ptr<PressureValveCharacteristic> m_characteristic;
    IPressureValveCharacteristic* m_pResult = nullptr;
};

#endif
