/*
 * Decides whether feed and drill start are allowed, and watches the swing and tilt sensor cables
 * of the pipe loader. ExternalConditionsKM asks the collision protection and reads the stinger
 * override from m_ignoreStingers, which onDatapointChanged keeps current through m_watch.
 * PipeLoaderDiagnostics works independently of it: update() reads both sensor values and passes
 * them to supervise(), with one latch per sensor so that a standing error is not reported again.
 */
#include "KMDiagnostics/ExternalConditionsKM.h"

#include "Base/eventreport/EventReporting.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace km::diagnostics {

ExternalConditionsKM::ExternalConditionsKM(rb::diagnostics::IThrustMotorDiagnostics* thrustMotorDiagnostics,
                                           rb::IEventReport* eventReport, ICollisionProtection* collisionProtection,
                                           std::int32_t stingerEvent,
                                           zel::datapoint::BoolDatapoint* ignoreStingersInput,
                                           rb::diagnostics::ISCBEvtReport* capReport,
                                           rb::diagnostics::ISCBEvtReport* rodReport)
    : m_pThrustMotorDiagnostics(thrustMotorDiagnostics),
      m_pIEventReport(eventReport),
      m_pCollisionProtection(collisionProtection),
      m_stingerEvent(stingerEvent),
      m_pIgnoreStingersInput(ignoreStingersInput),
      m_pThrustPressureCap_EventReport(capReport),
      m_pThrustPressureRod_EventReport(rodReport)
{
    zel::assert::assertNotNull(m_pThrustMotorDiagnostics, "ExternalConditionsKM::m_pThrustMotorDiagnostics",
                               __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pIEventReport, "ExternalConditionsKM::m_pIEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCollisionProtection, "ExternalConditionsKM::m_pCollisionProtection", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pIgnoreStingersInput, "ExternalConditionsKM::m_pIgnoreStingersInput", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pThrustPressureCap_EventReport,
                               "ExternalConditionsKM::m_pThrustPressureCap_EventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pThrustPressureRod_EventReport,
                               "ExternalConditionsKM::m_pThrustPressureRod_EventReport", __FILE__, __LINE__);
    // Dereferences the input, so it has to come after the assertion on m_pIgnoreStingersInput.
    m_watch.copy(*m_pIgnoreStingersInput, m_ignoreStingers);
}

ExternalConditionsKM::~ExternalConditionsKM() = default;

bool ExternalConditionsKM::isFeedAllowed(long feedCommand)
{
    if (m_pCollisionProtection->isFeedBlocked(feedCommand)) {
        return false;
    }
    return isThrustReady();
}

bool ExternalConditionsKM::isDrillStartAllowed()
{
    // Both cable reports are updated before either is asked. A broken cap cable returns at once,
    // so with both cables broken only the cap one is reported.
    m_pThrustPressureCap_EventReport->update(false);
    m_pThrustPressureRod_EventReport->update(false);
    if (m_pThrustPressureCap_EventReport->reportIfBroken()) {
        return false;
    }
    if (m_pThrustPressureRod_EventReport->reportIfBroken()) {
        return false;
    }
    if (m_pCollisionProtection->isStartBlocked()) {
        return false;
    }
    // The override skips the auto press condition and its event, but not the cable and collision
    // checks above.
    if (m_ignoreStingers) {
        return true;
    }
    if (!m_autoPressActive) {
        m_pIEventReport->report(m_stingerEvent, zel::eventreport::EventReporting::reportingIdent());
    }
    return m_autoPressActive;
}

void ExternalConditionsKM::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace km::diagnostics

namespace rb::diagnostics {

PipeLoaderDiagnostics::PipeLoaderDiagnostics(bool sensorCheckUsed, IEventReport* eventReport,
                                             zel::datapoint::LongDatapoint* swingInput,
                                             zel::datapoint::LongDatapoint* tiltInput)
    : m_sensorCheckUsed(sensorCheckUsed), m_pEventReport(eventReport), m_pSwingInput(swingInput), m_pTiltInput(tiltInput)
{
}

// A value above kCableLimit clears the latch; one at or below it counts as a cable error. Readings
// above, below, below, above, below give two reports, at the second and the fifth, since raised
// blocks the third.
void PipeLoaderDiagnostics::supervise(long value, bool& raised, std::int32_t eventId)
{
    if (value > kCableLimit) {
        raised = false;
    } else if (!raised) {
        m_pEventReport->report(eventId, zel::eventreport::EventReporting::reportingIdent());
        raised = true;
    }
}

bool PipeLoaderDiagnostics::update()
{
    // With the check switched off neither input is read and both latches keep their value. The
    // result is true on either path, so a cable error shows only as an event.
    if (!m_sensorCheckUsed) {
        return true;
    }
    const long swing = m_pSwingInput->get();
    const long tilt = m_pTiltInput->get();
    supervise(swing, m_swingErrorRaised, EV_PL_SWING_SENSOR_CABLE_ERROR);
    supervise(tilt, m_tiltErrorRaised, EV_PL_TILT_SENSOR_CABLE_ERROR);
    return true;
}

} // namespace rb::diagnostics
