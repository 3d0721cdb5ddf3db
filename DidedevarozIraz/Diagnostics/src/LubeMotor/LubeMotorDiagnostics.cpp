/*
 * Turns the lube motor's running and flow signals and the gearbox oil temperature into stored
 * states, event reports and yes-or-no answers. update is the step to call repeatedly: it reads the
 * inputs, moves the temperature state and the flow error, and reports changes. hasWarning and
 * hasError only read those stored results, while isReadyToRun and checkTemperature report a reason
 * when they refuse on a check of their own. The flow timeout is looked at only in update, so no
 * flow error arises without it. An optional chained object is updated and asked along.
 */
#include "Diagnostics/LubeMotor/LubeMotorDiagnostics.h"

#include "Diagnostics/DiagnosticsSender.h"
#include "FollowedCopy.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::diagnostics {

LubeMotorDiagnostics::LubeMotorDiagnostics(IEventReport* eventReport, zel::datapoint::BoolDatapoint* motorRunning,
                                           zel::datapoint::BoolDatapoint* lubeFlow,
                                           zel::datapoint::FloatDatapoint* temperature,
                                           zel::datapoint::LongDatapoint* temperatureRaw,
                                           zel::datapoint::FloatDatapoint* errorLimit,
                                           zel::datapoint::FloatDatapoint* warningLimit,
                                           ISDEventReport* highVoltageEnabled, ILubeMotorDiagnostics* chained,
                                           ZelStopWatch::TickSource ticks)
    : m_pEventReport(eventReport), m_dpMotorRunning(motorRunning), m_dpLubeFlow(lubeFlow),
      m_dpTemperature(temperature), m_dpTemperatureRaw(temperatureRaw), m_dpErrorLimit(errorLimit),
      m_dpWarningLimit(warningLimit), m_pHighVoltageEnabledDinSDEventReport(highVoltageEnabled), m_pChained(chained),
      m_running(false), m_flow(false), m_temperature(0.0), m_raw(0), m_errorLimit(0.0), m_warningLimit(0.0),
      m_flowError(false), m_temperatureState(kNormal), m_flowStopWatch(ticks), m_followed(this)
{
    zel::assert::assertNotNull(m_pEventReport, "LubeMotorDiagnostics::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pHighVoltageEnabledDinSDEventReport,
                               "LubeMotorDiagnostics::m_pHighVoltageEnabledDinSDEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpMotorRunning, "LubeMotorDiagnostics::m_dpMotorRunning", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpLubeFlow, "LubeMotorDiagnostics::m_dpLubeFlow", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpTemperature, "LubeMotorDiagnostics::m_dpTemperature", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpTemperatureRaw, "LubeMotorDiagnostics::m_dpTemperatureRaw", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpErrorLimit, "LubeMotorDiagnostics::m_dpErrorLimit", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpWarningLimit, "LubeMotorDiagnostics::m_dpWarningLimit", __FILE__, __LINE__);
    // copyFromNow silently skips a null datapoint, which would leave the field at false or 0.0,
    // hence the checks before it. The temperature and its raw count are not followed;
    // readTemperature fetches them.
    copyFromNow(m_followed, m_dpMotorRunning, m_running);
    copyFromNow(m_followed, m_dpLubeFlow, m_flow);
    copyFromNow(m_followed, m_dpErrorLimit, m_errorLimit);
    copyFromNow(m_followed, m_dpWarningLimit, m_warningLimit);
}

// Rearming here as well as in update lets a motor run that starts and ends between two updates
// count.
void LubeMotorDiagnostics::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
    rearmStoppedMotorReport();
}

void LubeMotorDiagnostics::rearmStoppedMotorReport()
{
    if (m_running) {
        m_stoppedMotorReported = false;
    }
}

// Only update and checkTemperature come here, so isReadyToRun judges the temperature that the last
// of these calls left behind.
void LubeMotorDiagnostics::readTemperature()
{
    m_temperature = m_dpTemperature->get();
    m_raw = m_dpTemperatureRaw->get();
}

void LubeMotorDiagnostics::report(std::int32_t eventId)
{
    m_pEventReport->report(eventId, diagnosticsSender());
}

void LubeMotorDiagnostics::update()
{
    const std::int32_t previous = m_temperatureState;
    m_running = m_dpMotorRunning->get();
    m_flow = m_dpLubeFlow->get();
    rearmStoppedMotorReport();
    readTemperature();

    // The raw count decides first: with a broken cable the temperature is not judged at all. A
    // value exactly on a limit still belongs to the lower state.
    if (m_raw < kCableBreakRaw) {
        m_temperatureState = kCableBroken;
    } else if (m_temperature > m_errorLimit) {
        m_temperatureState = kError;
    } else if (m_temperature > m_warningLimit) {
        m_temperatureState = kWarning;
    } else {
        m_temperatureState = kNormal;
    }
    // Reports on a change of state only, and only while the motor runs; a change during standstill
    // is stored unreported. A fall from error to warning is silent: with limits 80 and 90, the
    // readings 85, 95, 85 report warning, then error, then nothing.
    if (m_running && m_temperatureState != previous) {
        if (m_temperatureState == kCableBroken) {
            report(EV_GEARBOX_OIL_TEMP_CABLE_BREAK_ERROR);
        } else if (m_temperatureState == kError) {
            report(EV_GEARBOX_OIL_TEMP_ERROR);
        } else if (m_temperatureState == kWarning && previous != kError) {
            report(EV_GEARBOX_OIL_TEMP_WARNING);
        }
    }

    // The first update without flow starts the watch, and a later one that finds it expired
    // reports and latches the error. While the latch holds and flow stays away neither branch
    // runs, so the report is not repeated. Returning flow or a stopped motor clears the latch and
    // the watch, and the next loss gets a full timeout.
    if (!m_flowError && m_running && !m_flow) {
        if (!m_flowStopWatch.isRunning()) {
            m_flowStopWatch.startWithTimeout(kFlowTimeoutMs, true);
        } else if (m_flowStopWatch.isExpired()) {
            report(EV_EMOTOR_LUBEFLOW_ERROR);
            m_flowError = true;
        }
    } else if (!m_running || m_flow) {
        m_flowError = false;
        if (m_flowStopWatch.isRunning()) {
            m_flowStopWatch.stop();
        }
    }

    if (m_pChained != nullptr) {
        m_pChained->update();
    }
}

// Stops at the first failing condition and asks the chained object only when its own conditions
// hold. Flow and temperature reasons are reported at each call, but a stopped motor only once
// until it has been seen running again.
bool LubeMotorDiagnostics::isReadyToRun()
{
    if (m_flowError) {
        report(EV_EMOTOR_LUBEFLOW_ERROR);
        return false;
    }
    if (m_temperature >= m_errorLimit) {
        report(EV_GEARBOX_OIL_TEMP_ERROR);
        return false;
    }
    if (!m_running) {
        if (!m_stoppedMotorReported) {
            report(EV_EMOTOR_LUBEMOTOR_ERROR);
            m_stoppedMotorReported = true;
        }
        return false;
    }
    return m_pChained == nullptr || m_pChained->isReadyToRun();
}

bool LubeMotorDiagnostics::hasWarning()
{
    // Asked before the own state is looked at, so the chained object is queried even when the
    // answer is already settled.
    const bool chained = m_pChained != nullptr && m_pChained->hasWarning();
    return m_temperatureState == kWarning || chained;
}

bool LubeMotorDiagnostics::hasError()
{
    const bool chained = m_pChained != nullptr && m_pChained->hasError();
    return m_temperatureState == kError || m_temperatureState == kCableBroken || m_flowError || chained;
}

// Judges fresh readings whether or not the motor runs, and leaves the state kept by update
// untouched. Unlike update it reports at each call, not just on a change.
bool LubeMotorDiagnostics::checkTemperature()
{
    readTemperature();
    if (m_pHighVoltageEnabledDinSDEventReport->reportIfActive()) {
        return false;
    }
    if (m_raw < kCableBreakRaw) {
        report(EV_GEARBOX_OIL_TEMP_CABLE_BREAK_ERROR);
        return false;
    }
    if (m_temperature > m_errorLimit) {
        report(EV_GEARBOX_OIL_TEMP_ERROR);
        return false;
    }
    // A warning is reported but still passes, and the chained object is then not asked.
    if (m_temperature > m_warningLimit) {
        report(EV_GEARBOX_OIL_TEMP_WARNING);
        return true;
    }
    return m_pChained == nullptr || m_pChained->checkTemperature();
}

} // namespace rb::diagnostics
