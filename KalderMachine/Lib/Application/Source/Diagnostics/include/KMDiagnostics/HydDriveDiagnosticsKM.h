// km::diagnostics::HydDriveDiagnosticsKM: the supervision of the rotation
// drive motor, assembled by HydDriveDiagnosticsFactoryKM from the sensor
// primitives: contactor feedback, charge pressure (below 8.0 for 1 s with
// the contactor on for 7 s), the drain and flush filter alarms held 60 s
// while running, the cable checks of the two rotation pressure sensors
// (types 7 and 3), and the shared high voltage, oil temperature, oil level
// and oil level low reports and the oil leakage supervisor. The reports are
// raised as a side effect of the questions. Its fifteen operations are
// public under their own names.
//
// rb::diagnostics::IDriveMotorDiagnostics of the diagnostics library has
// eighteen operations named otherwise; they answer as (the last four are
// the closest fit): evaluate hasAnyWarning;
// checkRunning confirmRunning; checkRunningOnce checkRunning;
// checkRunningAndSensors checkPressureSensors; checkRunningAndSensorsOnce
// checkReady; checkRunningWithCondition hasOilTempError;
// checkRunningAlternate confirmRunningAgain; isAvailable isSupported;
// isFirstInputClear isPressureCommandZero; isSecondInputClear
// isFlowCommandZero; checkStart checkStart; hasWarning hasWarning;
// getContactor isContactorOk; superviseHydDrive isOperationOk;
// hasNoError checkStartConditions(false); hasError not
// checkStartConditions(false); isReady checkStartConditions(true);
// isMotorErrorClear isContactorOk.
#ifndef KMDIAGNOSTICS_HYDDRIVEDIAGNOSTICSKM_H
#define KMDIAGNOSTICS_HYDDRIVEDIAGNOSTICSKM_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Diagnostics/Machine/IDriveMotorDiagnostics.h"
#include "Diagnostics/OilLeakage/IOilLeakageSupervisor.h"
#include "Diagnostics/Primitives/ISensorAnalog.h"
#include "Diagnostics/Primitives/ISensorDigital.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::diagnostics {

// The factory of the drive motor diagnostics (not present in the
// diagnostics library, declared here).
class IDriveMotorDiagnosticsFactory {
public:
    virtual ~IDriveMotorDiagnosticsFactory() = default;
    virtual IDriveMotorDiagnostics* create() = 0;
};

} // namespace rb::diagnostics

namespace km::diagnostics {

class HydDriveDiagnosticsKM : public rb::diagnostics::IDriveMotorDiagnostics,
                              public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kStartupCalls = 20;

    struct Parts {
        zel::datapoint::LongDatapoint* oilPressureCommand;
        zel::datapoint::LongDatapoint* oilFlowCommand;
        zel::datapoint::BoolDatapoint* driveRunning;
        rb::diagnostics::ISensorDigital* contactorOkSensor;
        rb::diagnostics::ISensorDigital* runningSensor;
        rb::diagnostics::ISDEventReport* contactorReport;
        rb::diagnostics::ISDEventReport* chargePumpReport;
        rb::diagnostics::ISensorDigitalResetTimer* timerPair;
        rb::diagnostics::ISSSTStateReport* oilLevelReport;
        rb::diagnostics::ISDEventReport* oilLevelLowReport;
        rb::diagnostics::ISSSTStateReport* oilTempReport;
        rb::diagnostics::ISDEventReport* highVoltageReport;
        rb::diagnostics::ISDEventReport* drainFilterReport;
        rb::diagnostics::ISDEventReport* flushFilterReport;
        rb::diagnostics::ISCBEvtReport* forwardCableReport;
        rb::diagnostics::ISCBEvtReport* reverseCableReport;
        rb::diagnostics::oilLeakage::IOilLeakageSupervisor* leakageSupervisor;
    };

    // Nothing is owned; null pointers throw AssertNotNullFailure.
    explicit HydDriveDiagnosticsKM(const Parts& parts);
    ~HydDriveDiagnosticsKM() override;
    HydDriveDiagnosticsKM(const HydDriveDiagnosticsKM&) = delete;
    HydDriveDiagnosticsKM& operator=(const HydDriveDiagnosticsKM&) = delete;

    // The drive's operations under their own names.
    bool hasAnyWarning() { return hasWarning(); }
    bool confirmRunning();
    bool checkRunningOnceRaised();
    bool checkPressureSensors();
    bool checkReady();
    bool hasOilTempError();
    bool isOperationOk();
    bool isPressureCommandZero() { return m_p.oilPressureCommand->get() == 0; }
    bool isFlowCommandZero() { return m_p.oilFlowCommand->get() == 0; }
    bool hasWarning() override;
    bool confirmRunningAgain() { return confirmRunning(); }
    bool checkStart(bool unused) override;
    bool checkStartConditions(bool skipChargePump);
    bool isSupported() { return true; }
    bool isContactorOk() { return !m_p.contactorOkSensor->isActive(); }

    // The library's operations.
    bool evaluate() override { return hasAnyWarning(); }
    bool checkRunning() override { return confirmRunning(); }
    bool checkRunningOnce() override { return checkRunningOnceRaised(); }
    bool checkRunningAndSensors() override { return checkPressureSensors(); }
    bool checkRunningAndSensorsOnce() override { return checkReady(); }
    bool checkRunningWithCondition() override { return hasOilTempError(); }
    bool checkRunningAlternate() override { return confirmRunningAgain(); }
    bool hasNoError() override { return checkStartConditions(false); }
    bool hasError() override { return !checkStartConditions(false); }
    bool isMotorErrorClear() override { return isContactorOk(); }
    bool isReady() override { return checkStartConditions(true); }
    bool isAvailable() override { return isSupported(); }
    bool isFirstInputClear() override { return isPressureCommandZero(); }
    bool isSecondInputClear() override { return isFlowCommandZero(); }
    bool getContactor() override { return isContactorOk(); }
    bool superviseHydDrive() override { return isOperationOk(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool running() { return m_p.runningSensor->isActive(); }
    bool startCheck();

    Parts m_p;
    std::int32_t m_startupCount = 0;
    bool m_evaluateStart = true;
    bool m_cachedStart = false;
    bool m_running = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

class HydDriveDiagnosticsFactoryKM : public rb::diagnostics::IDriveMotorDiagnosticsFactory {
public:
    static constexpr std::int32_t EV_KM_DRIVE_FLUSH_FILTER_B139_2_WARN = 20036;
    static constexpr std::int32_t EV_KM_DRIVE_DRAIN_FILTER_B139_3_WARN = 20037;
    static constexpr double kChargePressureLow = 8.0;

    struct Inputs {
        zel::datapoint::LongDatapoint* oilPressureCommand;
        zel::datapoint::LongDatapoint* oilFlowCommand;
        zel::datapoint::BoolDatapoint* contactorFeedback;
        zel::datapoint::BoolDatapoint* contactorOutput;
        zel::datapoint::BoolDatapoint* driveRunning;
        zel::datapoint::FloatDatapoint* chargePressure;
        zel::datapoint::BoolDatapoint* flushFilterAlarm;
        zel::datapoint::BoolDatapoint* drainFilterAlarm;
        rb::diagnostics::ISDEventReport* highVoltageReport;
        rb::diagnostics::ISSSTStateReport* oilTempReport;
        rb::diagnostics::ISSSTStateReport* oilLevelReport;
        rb::diagnostics::ISDEventReport* oilLevelLowReport;
        zel::datapoint::LongDatapoint* forwardRotationPressure;
        zel::datapoint::LongDatapoint* reverseRotationPressure;
        rb::diagnostics::oilLeakage::IOilLeakageSupervisor* leakageSupervisor;
    };

    // The factory keeps what it builds (products and primitives live as
    // long as the program).
    HydDriveDiagnosticsFactoryKM(rb::IEventReport* eventReport, zel::time::ITimerService* timerService,
                                 zel::events::IEventService* eventService, const Inputs& inputs);
    ~HydDriveDiagnosticsFactoryKM() override;

    rb::diagnostics::IDriveMotorDiagnostics* create() override;

private:
    struct Network;

    rb::IEventReport* m_pEventReport;
    zel::time::ITimerService* m_pTimerService;
    zel::events::IEventService* m_pEventService;
    Inputs m_inputs;
    std::vector<std::unique_ptr<Network>> m_networks;
};

} // namespace km::diagnostics

#endif
