/*
 * Detects a broken cable from the raw sensor value and reports each new break. SCBEvtReport keeps
 * the last result, which update() refreshes and reportIfBroken() reuses without reading the
 * sensor.
 */
#include "Diagnostics/Primitives/SensorCableBreak.h"

#include "Diagnostics/DiagnosticsSender.h"
#include "Diagnostics/Primitives/SensorWindow.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace rb::diagnostics {

SensorCableBreak::SensorCableBreak(std::uint32_t sensorType, zel::datapoint::LongDatapoint* raw, std::int32_t id)
    : m_sensorType(sensorType), m_dpRaw(raw), m_id(id)
{
    zel::assert::assertNotNull(m_dpRaw, "SensorCableBreak::m_dpRaw", __FILE__, __LINE__);
}

bool SensorCableBreak::isCableBroken()
{
    SensorWindow window{};
    // Type 7 is accepted here. An unknown type counts as not broken, the opposite of SensorAnalog,
    // though the reported text is the same.
    if (!SensorWindow::forType(m_sensorType, true, window)) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "SensorAnalog::isCableBroken() unknown sensor type");
        return false;
    }
    return window.isBroken(m_dpRaw->get());
}

SCBEvtReport::SCBEvtReport(ISensorCableBreak* sensor, IEventReport* eventReport, std::int32_t eventId,
                           std::int32_t id)
    : m_pSensorCableBreak(sensor), m_pEventReport(eventReport), m_eventId(eventId), m_broken(false), m_id(id)
{
    zel::assert::assertNotNull(m_pSensorCableBreak, "SCBEvtReport::m_pSensorCableBreak", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "SCBEvtReport::m_pEventReport", __FILE__, __LINE__);
}

void SCBEvtReport::update(bool report)
{
    const bool broken = m_pSensorCableBreak->isCableBroken();
    const bool rose = broken && !m_broken;
    // The flag is updated even when report is false, so a break first seen that way is not new to
    // a later update(true).
    m_broken = broken;
    if (report && rose) {
        m_pEventReport->report(m_eventId, diagnosticsSender());
    }
}

bool SCBEvtReport::reportIfBroken()
{
    if (!m_broken) {
        return false;
    }
    // Sends again on each call while the stored flag is set.
    m_pEventReport->report(m_eventId, diagnosticsSender());
    return true;
}

} // namespace rb::diagnostics
