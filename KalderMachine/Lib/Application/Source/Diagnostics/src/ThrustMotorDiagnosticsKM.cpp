/*
 * Answers whether the thrust motor is ready, faulty, worth a warning or allowed to start, by
 * combining reports that are handed in. The running state is a copy refreshed by datapoint
 * notifications, while sensors and reports are asked anew with each question. hasError() and
 * hasWarning() share a start-up counter that holds back their first answers. The factory builds
 * the sensors and reports that belong to one diagnostics object, keeps them together in a network
 * and hands out a plain pointer to the finished object.
 */
#include "KMDiagnostics/ThrustMotorDiagnosticsKM.h"

#include "Diagnostics/Primitives/SDEventReport.h"
#include "Diagnostics/Primitives/SensorDigital.h"
#include "FilterAlarmReport.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace km::diagnostics {

ThrustMotorDiagnosticsKM::ThrustMotorDiagnosticsKM(
    zel::datapoint::BoolDatapoint* running, rb::diagnostics::ISDEventReport* contactorReport,
    rb::diagnostics::ISSSTStateReport* oilTempReport, rb::diagnostics::ISSSTStateReport* oilLevelReport,
    rb::diagnostics::ISDEventReport* oilLevelLowReport, rb::diagnostics::ISensorDigital* runningSensor,
    rb::diagnostics::ISDEventReport* highVoltageReport, rb::diagnostics::ISDEventReport* returnFilterReport,
    rb::diagnostics::oilLeakage::IOilLeakageSupervisor* leakageSupervisor)
    : m_pRunning(running),
      m_pContactorReport(contactorReport),
      m_pOilTempReport(oilTempReport),
      m_pOilLevelReport(oilLevelReport),
      m_pOilLevelLowReport(oilLevelLowReport),
      m_pRunningSensor(runningSensor),
      m_pHighVoltageReport(highVoltageReport),
      m_pReturnFilterReport(returnFilterReport),
      m_pLeakageSupervisor(leakageSupervisor)
{
    zel::assert::assertNotNull(m_pRunning, "ThrustMotorDiagnosticsKM::m_pRunning", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pContactorReport, "ThrustMotorDiagnosticsKM::m_pContactorReport", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pOilTempReport, "ThrustMotorDiagnosticsKM::m_pOilTempReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pOilLevelReport, "ThrustMotorDiagnosticsKM::m_pOilLevelReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pOilLevelLowReport, "ThrustMotorDiagnosticsKM::m_pOilLevelLowReport", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pRunningSensor, "ThrustMotorDiagnosticsKM::m_pRunningSensor", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pHighVoltageReport, "ThrustMotorDiagnosticsKM::m_pHighVoltageReport", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pReturnFilterReport, "ThrustMotorDiagnosticsKM::m_pReturnFilterReport", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pLeakageSupervisor, "ThrustMotorDiagnosticsKM::m_pLeakageSupervisor", __FILE__,
                               __LINE__);
    // Ties m_running to the datapoint. onDatapointChanged() has to pass notifications on to
    // m_watch, or the copy goes stale and every question that checks it answers from an old state.
    m_watch.copy(*m_pRunning, m_running);
}

ThrustMotorDiagnosticsKM::~ThrustMotorDiagnosticsKM() = default;

void ThrustMotorDiagnosticsKM::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

// Counts calls, not time, and has one counter for both callers. If kStartupCalls were 10 and a
// cycle asked for errors and warnings once each, the quiet phase would last five cycles. Adding
// another caller shortens it further.
bool ThrustMotorDiagnosticsKM::inStartup()
{
    if (m_startupCount < kStartupCalls) {
        ++m_startupCount;
        return true;
    }
    return false;
}

bool ThrustMotorDiagnosticsKM::isReady()
{
    if (!m_running) {
        return false;
    }
    if (!m_pRunningSensor->isActive()) {
        // The result is not used: without an active running sensor the answer is false whatever
        // the contactor report says. The call is made for what it does itself.
        m_pContactorReport->isActive();
        return false;
    }
    // Readiness looks at fewer conditions than hasError(). Broken cables, high voltage, an oil
    // level error and leakage do not make the motor unready here.
    if (m_pOilTempReport->isError()) {
        return false;
    }
    return !m_pOilLevelLowReport->isActive();
}

bool ThrustMotorDiagnosticsKM::hasError()
{
    // inStartup() stands first so that the call is counted even while the motor is off. With the
    // operands swapped, the quiet phase would begin with the first question asked of a running
    // motor.
    if (inStartup() || !m_running) {
        return false;
    }
    // The chain stops at the first condition that is true, so the reports behind it are not asked
    // in that call. The leakage verdict comes last.
    bool error = m_pHighVoltageReport->isActive() || m_pOilLevelReport->isError() ||
                 m_pOilLevelReport->isCableBroken() || m_pOilLevelLowReport->isActive() ||
                 m_pOilTempReport->isError() || m_pOilTempReport->isCableBroken() ||
                 !m_pLeakageSupervisor->isOilLeakageOk();
    // The contactor counts as an error only while the running sensor is active. An error found
    // above already decides the result, and the contactor report is then not asked.
    if (m_pRunningSensor->isActive()) {
        error = error || m_pContactorReport->isActive();
    }
    return error;
}

bool ThrustMotorDiagnosticsKM::hasWarning()
{
    if (inStartup() || !m_running) {
        return false;
    }
    // The return filter shows up here and not in hasError(), so a filter alarm alone does not make
    // an error.
    return m_pOilLevelReport->isWarning() || m_pOilTempReport->isWarning() || m_pReturnFilterReport->isActive();
}

// Returns true when nothing prevents a start. Both branches test the same six conditions in the
// same order; the forced one uses the resending calls, so that the operator gets the reason again.
// Neither looks at m_running, the contactor or the leakage verdict.
bool ThrustMotorDiagnosticsKM::checkStart(bool forced)
{
    if (forced) {
        // Warnings are resent for information and have no influence on the answer.
        m_pOilLevelReport->resendWarning();
        m_pOilTempReport->resendWarning();
        // Evaluation stops at the first hit, so one cause is resent per forced attempt. With low
        // oil and an oil temperature error both present, the low oil is reported and resendError()
        // is not reached.
        return !(m_pOilLevelLowReport->reportIfActive() || m_pOilTempReport->resendError() ||
                 m_pOilTempReport->resendCableBroken() || m_pHighVoltageReport->reportIfActive() ||
                 m_pOilLevelReport->resendError() || m_pOilLevelReport->resendCableBroken());
    }
    return !(m_pOilLevelLowReport->isActive() || m_pOilTempReport->isError() || m_pOilTempReport->isCableBroken() ||
             m_pHighVoltageReport->isActive() || m_pOilLevelReport->isError() || m_pOilLevelReport->isCableBroken());
}

// Owns what one create() call builds. Later members hold plain pointers to earlier ones, and
// members are destroyed in reverse order, so the product goes first and the sensors it reads go
// last. Keep the declaration order when adding a member.
struct ThrustMotorDiagnosticsFactoryKM::Network {
    std::unique_ptr<rb::diagnostics::SensorDigitalActiveHigh> runningSensor;
    std::unique_ptr<rb::diagnostics::SensorDigitalActiveLow> contactorOk;
    std::unique_ptr<rb::diagnostics::SDEventReportEvent> contactorReport;
    std::unique_ptr<rb::diagnostics::SensorDigitalActiveHigh> secondRunningSensor;
    std::unique_ptr<FilterAlarmReport> returnFilter;
    std::unique_ptr<ThrustMotorDiagnosticsKM> product;
};

ThrustMotorDiagnosticsFactoryKM::ThrustMotorDiagnosticsFactoryKM(
    rb::IEventReport* eventReport, zel::time::ITimerService* timerService, zel::events::IEventService* eventService,
    zel::datapoint::BoolDatapoint* filterAlarm, zel::datapoint::BoolDatapoint* contactor,
    zel::datapoint::BoolDatapoint* running, rb::diagnostics::ISDEventReport* highVoltageReport,
    rb::diagnostics::ISSSTStateReport* oilTempReport, rb::diagnostics::ISSSTStateReport* oilLevelReport,
    rb::diagnostics::ISDEventReport* oilLevelLowReport,
    rb::diagnostics::oilLeakage::IOilLeakageSupervisor* leakageSupervisor)
    : m_pEventReport(eventReport),
      m_pTimerService(timerService),
      m_pEventService(eventService),
      m_pFilterAlarm(filterAlarm),
      m_pContactor(contactor),
      m_pRunning(running),
      m_pHighVoltageReport(highVoltageReport),
      m_pOilTempReport(oilTempReport),
      m_pOilLevelReport(oilLevelReport),
      m_pOilLevelLowReport(oilLevelLowReport),
      m_pLeakageSupervisor(leakageSupervisor)
{
    // The services are checked here. Most of the remaining pointers are handed to the product,
    // whose constructor asserts them when create() runs.
    zel::assert::assertNotNull(m_pEventReport, "ThrustMotorDiagnosticsFactoryKM::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "ThrustMotorDiagnosticsFactoryKM::m_pTimerService", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pEventService, "ThrustMotorDiagnosticsFactoryKM::m_pEventService", __FILE__,
                               __LINE__);
}

// Defined here, where Network is a complete type, because destroying the owned networks needs its
// definition.
ThrustMotorDiagnosticsFactoryKM::~ThrustMotorDiagnosticsFactoryKM() = default;

// Each call builds a separate network. The returned object belongs to the factory: callers must
// not delete it, and it is valid as long as the factory lives.
rb::diagnostics::IThrustMotorDiagnostics* ThrustMotorDiagnosticsFactoryKM::create()
{
    using namespace rb::diagnostics;
    std::unique_ptr<Network> net(new Network);
    net->runningSensor.reset(new SensorDigitalActiveHigh(m_pRunning, 4000001));
    net->contactorOk.reset(new SensorDigitalActiveLow(m_pContactor, 4000080));
    net->contactorReport.reset(
        new SDEventReportEvent(net->contactorOk.get(), m_pEventReport, EV_EMOTOR_THRUSTMOTOR_ERROR, 4000080));
    // Reads the same datapoint as runningSensor but carries another number, the one also given to
    // the return filter report.
    net->secondRunningSensor.reset(new SensorDigitalActiveHigh(m_pRunning, 4020035));
    net->returnFilter.reset(new FilterAlarmReport(m_pFilterAlarm, net->secondRunningSensor.get(), m_pTimerService,
                                                  m_pEventService, m_pEventReport,
                                                  EV_KM_THRUST_RETURN_FILTER_B139_1_WARN, 4020035));
    // The report passed by address is a member of the filter object, so it lives exactly as long
    // as net->returnFilter.
    net->product.reset(new ThrustMotorDiagnosticsKM(m_pRunning, net->contactorReport.get(), m_pOilTempReport,
                                                    m_pOilLevelReport, m_pOilLevelLowReport, net->runningSensor.get(),
                                                    m_pHighVoltageReport, &net->returnFilter->report,
                                                    m_pLeakageSupervisor));
    // The pointer is taken before the move empties net. The network itself stays where it is on
    // the heap, so the pointer remains good when m_networks grows.
    ThrustMotorDiagnosticsKM* product = net->product.get();
    m_networks.push_back(std::move(net));
    return product;
}

} // namespace km::diagnostics
