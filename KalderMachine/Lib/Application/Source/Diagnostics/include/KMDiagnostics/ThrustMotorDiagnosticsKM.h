// km::diagnostics::ThrustMotorDiagnosticsKM: the supervision of the thrust
// motor, assembled by ThrustMotorDiagnosticsFactoryKM from the sensor
// primitives of the diagnostics library: the contactor feedback, the return
// filter alarm held 60 s while the motor runs, and the shared high voltage,
// oil temperature, oil level and oil level low reports and the oil leakage
// supervisor. The reports are raised as a side effect of the questions.
// The first 20 calls of hasError and hasWarning together pass unchecked.
//
// Slot mapping onto rb::diagnostics::IThrustMotorDiagnostics: isReady,
// hasAnyWarning is evaluate, hasError, hasWarning, checkStartConditions is
// checkStart, isRunning is isMotorRunning.
#ifndef KMDIAGNOSTICS_THRUSTMOTORDIAGNOSTICSKM_H
#define KMDIAGNOSTICS_THRUSTMOTORDIAGNOSTICSKM_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Diagnostics/Machine/IThrustMotorDiagnostics.h"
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

// The factory of the thrust motor diagnostics (not present in the
// diagnostics library, declared here).
class IThrustMotorDiagnosticsFactory {
public:
    virtual ~IThrustMotorDiagnosticsFactory() = default;
    virtual IThrustMotorDiagnostics* create() = 0;
};

} // namespace rb::diagnostics

namespace km::diagnostics {

class ThrustMotorDiagnosticsKM : public rb::diagnostics::IThrustMotorDiagnostics,
                                 public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kStartupCalls = 20;

    // Nothing is owned; null pointers throw AssertNotNullFailure.
    ThrustMotorDiagnosticsKM(zel::datapoint::BoolDatapoint* running, rb::diagnostics::ISDEventReport* contactorReport,
                             rb::diagnostics::ISSSTStateReport* oilTempReport,
                             rb::diagnostics::ISSSTStateReport* oilLevelReport,
                             rb::diagnostics::ISDEventReport* oilLevelLowReport,
                             rb::diagnostics::ISensorDigital* runningSensor,
                             rb::diagnostics::ISDEventReport* highVoltageReport,
                             rb::diagnostics::ISDEventReport* returnFilterReport,
                             rb::diagnostics::oilLeakage::IOilLeakageSupervisor* leakageSupervisor);
    ~ThrustMotorDiagnosticsKM() override;
    ThrustMotorDiagnosticsKM(const ThrustMotorDiagnosticsKM&) = delete;
    ThrustMotorDiagnosticsKM& operator=(const ThrustMotorDiagnosticsKM&) = delete;

    bool isReady() override;
    bool evaluate() override { return hasWarning(); }
    bool hasError() override;
    bool hasWarning() override;
    bool checkStart(bool forced) override;
    bool isMotorRunning() override { return m_pRunningSensor->isActive(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool inStartup();

    zel::datapoint::BoolDatapoint* m_pRunning;
    rb::diagnostics::ISDEventReport* m_pContactorReport;
    rb::diagnostics::ISSSTStateReport* m_pOilTempReport;
    rb::diagnostics::ISSSTStateReport* m_pOilLevelReport;
    rb::diagnostics::ISDEventReport* m_pOilLevelLowReport;
    rb::diagnostics::ISensorDigital* m_pRunningSensor;
    rb::diagnostics::ISDEventReport* m_pHighVoltageReport;
    rb::diagnostics::ISDEventReport* m_pReturnFilterReport;
    rb::diagnostics::oilLeakage::IOilLeakageSupervisor* m_pLeakageSupervisor;
    std::int32_t m_startupCount = 0;
    bool m_running = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

// Builds the thrust motor diagnostics network over the machine's items.
// The factory keeps what it builds (products and primitives live as long
// as the program; IThrustMotorDiagnostics is not deletable through its own
// type).
class ThrustMotorDiagnosticsFactoryKM : public rb::diagnostics::IThrustMotorDiagnosticsFactory {
public:
    static constexpr std::int32_t EV_KM_THRUST_RETURN_FILTER_B139_1_WARN = 20035;

    ThrustMotorDiagnosticsFactoryKM(rb::IEventReport* eventReport, zel::time::ITimerService* timerService,
                                    zel::events::IEventService* eventService,
                                    zel::datapoint::BoolDatapoint* filterAlarm,
                                    zel::datapoint::BoolDatapoint* contactor, zel::datapoint::BoolDatapoint* running,
                                    rb::diagnostics::ISDEventReport* highVoltageReport,
                                    rb::diagnostics::ISSSTStateReport* oilTempReport,
                                    rb::diagnostics::ISSSTStateReport* oilLevelReport,
                                    rb::diagnostics::ISDEventReport* oilLevelLowReport,
                                    rb::diagnostics::oilLeakage::IOilLeakageSupervisor* leakageSupervisor);
    ~ThrustMotorDiagnosticsFactoryKM() override;

    rb::diagnostics::IThrustMotorDiagnostics* create() override;

private:
    struct Network;

    rb::IEventReport* m_pEventReport;
    zel::time::ITimerService* m_pTimerService;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::BoolDatapoint* m_pFilterAlarm;
    zel::datapoint::BoolDatapoint* m_pContactor;
    zel::datapoint::BoolDatapoint* m_pRunning;
    rb::diagnostics::ISDEventReport* m_pHighVoltageReport;
    rb::diagnostics::ISSSTStateReport* m_pOilTempReport;
    rb::diagnostics::ISSSTStateReport* m_pOilLevelReport;
    rb::diagnostics::ISDEventReport* m_pOilLevelLowReport;
    rb::diagnostics::oilLeakage::IOilLeakageSupervisor* m_pLeakageSupervisor;
    std::vector<std::unique_ptr<Network>> m_networks;
};

} // namespace km::diagnostics

#endif
