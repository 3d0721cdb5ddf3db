// km::diagnostics::LubeFlowSensorControl: the machine part of the lube motor
// diagnostics for lubrication supervised by oil flow (USE_LUBE_SYSTEM 0).
// While the lube motor runs in machine mode 4 or 7 the flow of the lube
// oil flow sensor is held against the minimum flow for the gearbox oil
// temperature (above the division temperature the high-temperature
// minimum); outside drilling a lack of flow is reported as
// EV_LUBE_STARTUP_FLOW, while drilling it goes to DBI_INP_V_LUBE_OIL_FLOW.
// Outside those modes, or with the motor off, the flow input is held true.
// The answers of the interface are always "fine".
#ifndef KMDIAGNOSTICS_LUBEFLOWSENSORCONTROL_H
#define KMDIAGNOSTICS_LUBEFLOWSENSORCONTROL_H

#include <cstdint>

#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "QuorSystem/IEventReport.h"
#include "KMEvents/IFlowSensor.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace km::diagnostics {

class LubeFlowSensorControl : public rb::diagnostics::ILubeMotorDiagnostics,
                              public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t EV_LUBE_STARTUP_FLOW = 20602;

    // Nothing is owned; a null flow sensor throws AssertNotNullFailure
    // naming LubeFlowSensorControl::m_pLubeFlowSensor.
    LubeFlowSensorControl(IFlowSensor* lubeFlowSensor, rb::IEventReport* eventReport,
                          zel::datapoint::FloatDatapoint* minFlowAtLowTemp,
                          zel::datapoint::FloatDatapoint* minFlowAtHighTemp,
                          zel::datapoint::LongDatapoint* divisionTemperature, zel::datapoint::BoolDatapoint* flowInput,
                          zel::datapoint::BoolDatapoint* drillingActive, zel::datapoint::BoolDatapoint* lubeMotorOutput,
                          zel::datapoint::FloatDatapoint* gearboxOilTemperature,
                          zel::datapoint::LongDatapoint* machineMode);
    // Unsubscribes, so that the object may end before the datapoints.
    ~LubeFlowSensorControl() override;
    LubeFlowSensorControl(const LubeFlowSensorControl&) = delete;
    LubeFlowSensorControl& operator=(const LubeFlowSensorControl&) = delete;

    bool isReadyToRun() override { return true; }
    bool hasWarning() override { return false; }
    bool hasError() override { return false; }
    void update() override;
    bool checkTemperature() override { return true; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void startupAlarm(bool alarm);

    IFlowSensor* m_pLubeFlowSensor;
    rb::IEventReport* m_pEventReport;
    zel::datapoint::FloatDatapoint* m_pMinFlowAtLowTemp;
    zel::datapoint::FloatDatapoint* m_pMinFlowAtHighTemp;
    zel::datapoint::LongDatapoint* m_pDivisionTemperature;
    zel::datapoint::BoolDatapoint* m_pFlowInput;
    zel::datapoint::BoolDatapoint* m_pDrillingActive;
    zel::datapoint::BoolDatapoint* m_pLubeMotorOutput;
    zel::datapoint::FloatDatapoint* m_pGearboxOilTemperature;
    zel::datapoint::LongDatapoint* m_pMachineMode;
    double m_minFlowAtLowTemp = 0.0;
    double m_minFlowAtHighTemp = 0.0;
    long m_divisionTemperature = 0;
    bool m_drillingActive = false;
    bool m_lubeMotorOn = false;
    long m_machineMode = 0;
    bool m_flowWritten = false;
    bool m_startupFlowAlarm = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace km::diagnostics

#endif
