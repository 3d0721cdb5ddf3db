/*
 * Judges whether the hydraulic drive may start, is running and works without fault, and builds the
 * sensors and reports behind those answers. HydDriveDiagnosticsFactoryKM::create() wires raw
 * inputs through sensors, time filters and event reports into a Network, then hands the ends of
 * these chains to HydDriveDiagnosticsKM as Parts. The product owns none of them: the factory keeps
 * each Network, so it has to outlive the products it gives out. Start checks resend or report what
 * blocks them, whereas isOperationOk() and hasWarning() query the states.
 */
#include "KMDiagnostics/HydDriveDiagnosticsKM.h"

#include "Diagnostics/Primitives/SDCombinations.h"
#include "Diagnostics/Primitives/SDEventReport.h"
#include "Diagnostics/Primitives/SDFilterTime.h"
#include "Diagnostics/Primitives/SensorCableBreak.h"
#include "Diagnostics/Primitives/SensorDigital.h"
#include "FilterAlarmReport.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace km::diagnostics {

namespace {

template <typename T>
void driveNotNull(T* pointer, const char* name)
{
    // __FILE__ and __LINE__ expand to this helper's own position, so a failed assertion can be
    // told from the others only by the name passed in.
    zel::assert::assertNotNull(pointer, name, __FILE__, __LINE__);
}

} // namespace

HydDriveDiagnosticsKM::HydDriveDiagnosticsKM(const Parts& parts) : m_p(parts)
{
    driveNotNull(m_p.oilPressureCommand, "HydDriveDiagnosticsKM::oilPressureCommand");
    driveNotNull(m_p.oilFlowCommand, "HydDriveDiagnosticsKM::oilFlowCommand");
    driveNotNull(m_p.driveRunning, "HydDriveDiagnosticsKM::driveRunning");
    driveNotNull(m_p.contactorOkSensor, "HydDriveDiagnosticsKM::m_pHydDriveMotorContactorOkSensorDigital");
    driveNotNull(m_p.runningSensor, "HydDriveDiagnosticsKM::runningSensor");
    driveNotNull(m_p.contactorReport, "HydDriveDiagnosticsKM::m_pHydDriveMotorContactorSDEventReport");
    driveNotNull(m_p.chargePumpReport, "HydDriveDiagnosticsKM::m_pChargePressurePump1_2SDDriveRunningEventReport");
    driveNotNull(m_p.timerPair, "HydDriveDiagnosticsKM::m_pSensorDigitalResetTimerPair");
    driveNotNull(m_p.oilLevelReport, "HydDriveDiagnosticsKM::m_pOilLevelAinSAStateReport");
    driveNotNull(m_p.oilLevelLowReport, "HydDriveDiagnosticsKM::m_pOilLevelLowSDEventReportEvent");
    driveNotNull(m_p.oilTempReport, "HydDriveDiagnosticsKM::m_pOilTempAinSAStateReport");
    driveNotNull(m_p.highVoltageReport, "HydDriveDiagnosticsKM::m_pHighVoltageEnabledDinSDEventReport");
    driveNotNull(m_p.drainFilterReport, "HydDriveDiagnosticsKM::m_pDriveMotorFilterDrainOkDinSDFilterTimeEventReport");
    driveNotNull(m_p.flushFilterReport, "HydDriveDiagnosticsKM::m_pDriveMotorFilterFlushOkDinSDFilterTimeEventReport");
    driveNotNull(m_p.forwardCableReport, "HydDriveDiagnosticsKM::m_pDriveRotationPressureFwd_SCBEvtReport");
    driveNotNull(m_p.reverseCableReport, "HydDriveDiagnosticsKM::m_pDriveRotationPressureRev_SCBEvtReport");
    driveNotNull(m_p.leakageSupervisor, "HydDriveDiagnosticsKM::m_pLeakageSupervisor");
    // m_running follows this one datapoint; onDatapointChanged compares addresses and leaves the
    // flag alone for others.
    m_watch.add({m_p.driveRunning});
}

HydDriveDiagnosticsKM::~HydDriveDiagnosticsKM() = default;

void HydDriveDiagnosticsKM::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_p.driveRunning) {
        m_running = m_p.driveRunning->get();
    }
}

bool HydDriveDiagnosticsKM::confirmRunning()
{
    if (running()) {
        return true;
    }
    m_p.contactorReport->reportIfActive();
    return false;
}

bool HydDriveDiagnosticsKM::checkRunningOnceRaised()
{
    if (running()) {
        return true;
    }
    m_p.contactorReport->isActive();
    return false;
}

bool HydDriveDiagnosticsKM::checkPressureSensors()
{
    m_p.forwardCableReport->update(false);
    m_p.reverseCableReport->update(false);
    // Both results are taken into variables before they are combined. Joined directly with &&, a
    // broken forward cable would suppress the report for the reverse one and the contactor report
    // in confirmRunning().
    const bool forward = m_p.forwardCableReport->reportIfBroken();
    const bool reverse = m_p.reverseCableReport->reportIfBroken();
    const bool confirmed = confirmRunning();
    return confirmed && !forward && !reverse;
}

bool HydDriveDiagnosticsKM::checkReady()
{
    // Stored first, so that both cable reports are updated even when the drive does not run.
    // Unlike in checkPressureSensors(), broken cables are only queried here, and an oil
    // temperature error refuses as well.
    const bool runs = checkRunningOnceRaised();
    m_p.forwardCableReport->update(true);
    m_p.reverseCableReport->update(true);
    return runs && !(m_p.forwardCableReport->isCableBroken() || m_p.reverseCableReport->isCableBroken() ||
                     m_p.oilTempReport->isError());
}

bool HydDriveDiagnosticsKM::hasOilTempError()
{
    return m_p.oilTempReport->isError() && running();
}

bool HydDriveDiagnosticsKM::isOperationOk()
{
    // The first kStartupCalls calls answer true without looking at a report. With a limit of 3,
    // the fourth call would be the first to judge.
    if (m_startupCount < kStartupCalls) {
        ++m_startupCount;
        return true;
    }
    // Oil temperature is judged before m_running, so an error or broken cable there fails even a
    // standing drive. The faults further down, such as a low oil level, count only while m_running
    // is set.
    if (m_p.oilTempReport->isError() || m_p.oilTempReport->isCableBroken()) {
        return false;
    }
    if (!m_running) {
        return true;
    }
    if (running()) {
        m_p.contactorReport->isActive();
    }
    const bool fault = m_p.highVoltageReport->isActive() || m_p.contactorOkSensor->isActive() ||
                       m_p.oilLevelLowReport->isActive() || m_p.chargePumpReport->isActive() ||
                       m_p.oilLevelReport->isError() || m_p.oilLevelReport->isCableBroken();
    return !fault && m_p.leakageSupervisor->isOilLeakageOk();
}

bool HydDriveDiagnosticsKM::hasWarning()
{
    // An active high voltage report hides the warnings: with it active and a filter alarm
    // standing, the result is false.
    return !m_p.highVoltageReport->isActive() &&
           (m_p.drainFilterReport->isActive() || m_p.flushFilterReport->isActive() || m_p.oilTempReport->isWarning() ||
            m_p.oilLevelReport->isWarning());
}

bool HydDriveDiagnosticsKM::startCheck()
{
    // The pair holds the two charge pressure filters, of 7000 ms and 1000 ms, and is reset before
    // the start conditions are judged. Passing true leaves the charge pump out of that judgement.
    m_p.timerPair->reset();
    m_p.oilTempReport->resendWarning();
    m_p.oilLevelReport->resendWarning();
    return checkStartConditions(true);
}

bool HydDriveDiagnosticsKM::checkStart(bool)
{
    // Evaluates on every second call and returns the cached result on the one between. Two calls
    // in a row that begin with an evaluation thus share one answer and one set of events.
    if (m_evaluateStart) {
        m_cachedStart = startCheck();
    }
    m_evaluateStart = !m_evaluateStart;
    return m_cachedStart;
}

bool HydDriveDiagnosticsKM::checkStartConditions(bool skipChargePump)
{
    // The chain stops at the first true, so one refusal sends one message: with the oil level in
    // error and the temperature cable broken, only the level error is resent. Reordering the terms
    // changes which cause is shown.
    bool refused = m_p.oilLevelReport->resendError() || m_p.oilLevelReport->resendCableBroken() ||
                   m_p.oilTempReport->resendError() || m_p.oilTempReport->resendCableBroken() ||
                   m_p.oilLevelLowReport->reportIfActive() || m_p.highVoltageReport->reportIfActive();
    if (!skipChargePump) {
        // The charge pump is queried, not reported, and only if nothing else has refused.
        refused = refused || m_p.chargePumpReport->isActive();
    }
    return !refused;
}

// Parts hold raw pointers to parts declared above them. Destruction runs in reverse order, so the
// product goes first and the sensors last; a new part must be declared after each part it reads.
struct HydDriveDiagnosticsFactoryKM::Network {
    std::unique_ptr<rb::diagnostics::SensorDigitalActiveHigh> runningSensor;
    std::unique_ptr<rb::diagnostics::SensorDigitalActiveLow> contactorOk;
    std::unique_ptr<rb::diagnostics::SDEventReportEvent> contactorReport;
    std::unique_ptr<rb::diagnostics::SensorDigitalActiveHigh> contactorOn;
    std::unique_ptr<rb::diagnostics::SensorDigitalAnalogLow> chargeLow;
    std::unique_ptr<rb::diagnostics::SDFilterTime> contactorOn7s;
    std::unique_ptr<rb::diagnostics::SDFilterTime> chargeLow1s;
    std::unique_ptr<rb::diagnostics::SDDriveRunningNoSelfhold> lowWhileOn;
    std::unique_ptr<rb::diagnostics::SDDriveRunningNoSelfhold> chargePumpFault;
    std::unique_ptr<rb::diagnostics::SDEventReportEvent> chargePumpReport;
    std::unique_ptr<rb::diagnostics::SensorDigitalResetTimerPair> timerPair;
    std::unique_ptr<FilterAlarmReport> drainFilter;
    std::unique_ptr<FilterAlarmReport> flushFilter;
    std::unique_ptr<rb::diagnostics::SensorCableBreak> forwardCable;
    std::unique_ptr<rb::diagnostics::SensorCableBreak> reverseCable;
    std::unique_ptr<rb::diagnostics::SCBEvtReport> forwardCableReport;
    std::unique_ptr<rb::diagnostics::SCBEvtReport> reverseCableReport;
    std::unique_ptr<HydDriveDiagnosticsKM> product;
};

HydDriveDiagnosticsFactoryKM::HydDriveDiagnosticsFactoryKM(rb::IEventReport* eventReport,
                                                           zel::time::ITimerService* timerService,
                                                           zel::events::IEventService* eventService,
                                                           const Inputs& inputs)
    : m_pEventReport(eventReport), m_pTimerService(timerService), m_pEventService(eventService), m_inputs(inputs)
{
    zel::assert::assertNotNull(m_pEventReport, "HydDriveDiagnosticsFactoryKM::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "HydDriveDiagnosticsFactoryKM::m_pTimerService", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pEventService, "HydDriveDiagnosticsFactoryKM::m_pEventService", __FILE__,
                               __LINE__);
}

// Defined in this source because deleting the owned networks needs the complete Network type.
HydDriveDiagnosticsFactoryKM::~HydDriveDiagnosticsFactoryKM() = default;

rb::diagnostics::IDriveMotorDiagnostics* HydDriveDiagnosticsFactoryKM::create()
{
    using namespace rb::diagnostics;
    const Inputs& in = m_inputs;
    std::unique_ptr<Network> n(new Network);
    n->runningSensor.reset(new SensorDigitalActiveHigh(in.driveRunning, 1000001));
    n->contactorOk.reset(new SensorDigitalActiveLow(in.contactorFeedback, 1000100));
    n->contactorReport.reset(
        new SDEventReportEvent(n->contactorOk.get(), m_pEventReport, EV_EMOTOR_HYD_DRIVE_MOTOR_ERROR, 1000100));
    n->contactorOn.reset(new SensorDigitalActiveHigh(in.contactorOutput, 1000117));
    n->chargeLow.reset(new SensorDigitalAnalogLow(in.chargePressure, 1000117, kChargePressureLow));
    // The charge pump fault needs low pressure that has stood for 1000 ms and a contactor output
    // that has been on for 7000 ms. Switching on at 0 s with the pressure low from the start gives
    // the fault at 7 s; a drop at 20 s gives it at 21 s.
    n->contactorOn7s.reset(new SDFilterTime(n->contactorOn.get(), m_pTimerService, m_pEventService, 7000, 1000117));
    n->chargeLow1s.reset(new SDFilterTime(n->chargeLow.get(), m_pTimerService, m_pEventService, 1000, 1000117));
    n->lowWhileOn.reset(new SDDriveRunningNoSelfhold(n->chargeLow.get(), n->contactorOn7s.get(), 1000117));
    n->chargePumpFault.reset(new SDDriveRunningNoSelfhold(n->chargeLow1s.get(), n->lowWhileOn.get(), 1000117));
    n->chargePumpReport.reset(
        new SDEventReportEvent(n->chargePumpFault.get(), m_pEventReport, EV_HYD_DRIVE_CHARGE_PUMP1_ERROR, 1000117));
    n->timerPair.reset(new SensorDigitalResetTimerPair(n->contactorOn7s.get(), n->chargeLow1s.get(), 1000117));
    n->drainFilter.reset(new FilterAlarmReport(in.drainFilterAlarm, n->runningSensor.get(), m_pTimerService,
                                               m_pEventService, m_pEventReport, EV_KM_DRIVE_DRAIN_FILTER_B139_3_WARN,
                                               1020037));
    n->flushFilter.reset(new FilterAlarmReport(in.flushFilterAlarm, n->runningSensor.get(), m_pTimerService,
                                               m_pEventService, m_pEventReport, EV_KM_DRIVE_FLUSH_FILTER_B139_2_WARN,
                                               1020036));
    n->forwardCable.reset(new SensorCableBreak(7, in.forwardRotationPressure, 1000147));
    n->reverseCable.reset(new SensorCableBreak(3, in.reverseRotationPressure, 1000147));
    n->forwardCableReport.reset(
        new SCBEvtReport(n->forwardCable.get(), m_pEventReport, EV_HYD_ROTATION_PRESSURE_CABLE_ERROR, 1000147));
    n->reverseCableReport.reset(
        new SCBEvtReport(n->reverseCable.get(), m_pEventReport, EV_HYD_ROTATION_PRESSURE_CABLE_ERROR, 1000147));

    HydDriveDiagnosticsKM::Parts parts{};
    parts.oilPressureCommand = in.oilPressureCommand;
    parts.oilFlowCommand = in.oilFlowCommand;
    parts.driveRunning = in.driveRunning;
    parts.contactorOkSensor = n->contactorOk.get();
    parts.runningSensor = n->runningSensor.get();
    parts.contactorReport = n->contactorReport.get();
    parts.chargePumpReport = n->chargePumpReport.get();
    parts.timerPair = n->timerPair.get();
    parts.oilLevelReport = in.oilLevelReport;
    parts.oilLevelLowReport = in.oilLevelLowReport;
    parts.oilTempReport = in.oilTempReport;
    parts.highVoltageReport = in.highVoltageReport;
    parts.drainFilterReport = &n->drainFilter->report;
    parts.flushFilterReport = &n->flushFilter->report;
    parts.forwardCableReport = n->forwardCableReport.get();
    parts.reverseCableReport = n->reverseCableReport.get();
    parts.leakageSupervisor = in.leakageSupervisor;
    n->product.reset(new HydDriveDiagnosticsKM(parts));
    HydDriveDiagnosticsKM* product = n->product.get();
    // Moves only the owning pointer; the Network stays at its address, so the raw pointers inside
    // it and the returned product remain valid. n is empty afterwards, which is why product is
    // fetched first. The caller must not delete the product.
    m_networks.push_back(std::move(n));
    return product;
}

} // namespace km::diagnostics
