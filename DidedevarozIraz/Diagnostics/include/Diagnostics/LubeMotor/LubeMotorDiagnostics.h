// rb::diagnostics::LubeMotorDiagnostics: supervises the lube motor and the
// gearbox oil. update judges the oil temperature (0 normal, 1 above the
// warning limit, 2 above the error limit, 3 cable broken: raw count below
// 50; the comparisons are strict) and reports a changed state while the
// motor runs (a warning reached from an error is not reported again); it
// flags a flow error when the motor has run without lube flow for more than
// 5000 ms, until the motor stops or flow returns. The queries report the
// reason of a refusal; a stopped lube motor is reported once per stop, not
// at every refusal (the drives ask in every cycle), and again only after
// the motor has been seen running. A further diagnostics object may be chained behind
// this one: it is updated after this one and asked last.
//
// The datapoints and objects are borrowed; the stop watch runs on the
// given tick source (the OS tick when none is given).
#ifndef DIAGNOSTICS_LUBEMOTOR_LUBEMOTORDIAGNOSTICS_H
#define DIAGNOSTICS_LUBEMOTOR_LUBEMOTORDIAGNOSTICS_H

#include <cstdint>

#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "Diagnostics/Primitives/ISensorDigital.h"
#include "Hw/ZelStopWatch.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::diagnostics {

class LubeMotorDiagnostics : public ILubeMotorDiagnostics, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kCableBreakRaw = 50;
    static constexpr std::int32_t kFlowTimeoutMs = 5000;

    LubeMotorDiagnostics(IEventReport* eventReport, zel::datapoint::BoolDatapoint* motorRunning,
                         zel::datapoint::BoolDatapoint* lubeFlow, zel::datapoint::FloatDatapoint* temperature,
                         zel::datapoint::LongDatapoint* temperatureRaw, zel::datapoint::FloatDatapoint* errorLimit,
                         zel::datapoint::FloatDatapoint* warningLimit, ISDEventReport* highVoltageEnabled,
                         ILubeMotorDiagnostics* chained, ZelStopWatch::TickSource ticks = nullptr);
    LubeMotorDiagnostics(const LubeMotorDiagnostics&) = delete;
    LubeMotorDiagnostics& operator=(const LubeMotorDiagnostics&) = delete;

    bool isReadyToRun() override;
    bool hasWarning() override;
    bool hasError() override;
    void update() override;
    bool checkTemperature() override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    enum TemperatureState : std::int32_t { kNormal = 0, kWarning = 1, kError = 2, kCableBroken = 3 };

    void readTemperature();
    void report(std::int32_t eventId);
    void rearmStoppedMotorReport();

    IEventReport* m_pEventReport;
    zel::datapoint::BoolDatapoint* m_dpMotorRunning;
    zel::datapoint::BoolDatapoint* m_dpLubeFlow;
    zel::datapoint::FloatDatapoint* m_dpTemperature;
    zel::datapoint::LongDatapoint* m_dpTemperatureRaw;
    zel::datapoint::FloatDatapoint* m_dpErrorLimit;
    zel::datapoint::FloatDatapoint* m_dpWarningLimit;
    ISDEventReport* m_pHighVoltageEnabledDinSDEventReport;
    ILubeMotorDiagnostics* m_pChained;
    bool m_running;
    bool m_flow;
    double m_temperature;
    std::int32_t m_raw;
    double m_errorLimit;
    double m_warningLimit;
    bool m_flowError;
    bool m_stoppedMotorReported = false;
    std::int32_t m_temperatureState;
    ZelStopWatch m_flowStopWatch;
    zel::datapoint::FollowedDatapoints m_followed;
};

} // namespace rb::diagnostics

#endif
