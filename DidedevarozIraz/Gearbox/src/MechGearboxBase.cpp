/*
 * Turns the reports of two gear sensors and two ratio items into stored values and passes each
 * sensor report to the derived gearbox, which sets m_state. The ratio answers depend on that
 * state, their validity only on what has been received.
 */
#include "Gearbox/MechGearboxBase.h"

#include <string>

#include "Base/eventreport/EventReporting.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

namespace rb::gearbox {

namespace {

// The owner names the gearbox's own source, on whose line the check stands.
void assertService(const void* service, const char* owner, const char* member, std::int32_t line)
{
    zel::assert::assertNotNull(service, (std::string(owner) + "::" + member).c_str(), owner, line);
}

} // namespace

MechGearboxBase::MechGearboxBase(const char* owner, zel::datapoint::BoolDatapoint& gear1Sensor,
                                 zel::datapoint::BoolDatapoint& gear2Sensor, zel::datapoint::FloatDatapoint& ratio1,
                                 zel::datapoint::FloatDatapoint& ratio2, zel::events::IEventService* eventService,
                                 zel::time::ITimerService* timerService, IAuxValve* auxValve,
                                 IEventReport* eventReport)
    : m_gear1Sensor(gear1Sensor),
      m_gear2Sensor(gear2Sensor),
      m_pTimerService(timerService),
      m_pAuxValve(auxValve),
      m_pEventReport(eventReport),
      m_ratio1Dp(ratio1),
      m_ratio2Dp(ratio2)
{
    // The event service is checked here for the derived gearbox, though this class does not keep
    // it.
    assertService(eventService, owner, "m_pEventService", 40);
    assertService(m_pTimerService, owner, "m_pTimerService", 41);
    assertService(m_pAuxValve, owner, "m_pAuxValve", 42);
    assertService(m_pEventReport, owner, "m_pEventReport", 43);
}

// Not part of the constructor: a sensor report calls onGearSensor(), which only the derived class
// implements.
void MechGearboxBase::subscribeItems()
{
    m_followed.add({&m_gear1Sensor, &m_gear2Sensor, &m_ratio1Dp, &m_ratio2Dp});
}

double MechGearboxBase::getRatio() const
{
    if (m_state == kGear1) {
        return m_ratio1;
    }
    if (m_state == kGear2) {
        return m_ratio2;
    }
    // No gear, a running shift and a fault all give 0.0, even while isRatioValid() is true.
    return 0.0;
}

bool MechGearboxBase::isRatioValid() const
{
    // Both sensors and both ratios are needed, whichever gear is engaged.
    return m_gear1Received && m_gear2Received && m_ratio1Received && m_ratio2Received;
}

void MechGearboxBase::reportShiftError() const
{
    m_pEventReport->report(EV_GEAR_SHIFT_ERROR, zel::eventreport::EventReporting::reportingIdent());
}

void MechGearboxBase::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_gear1Sensor) {
        // The flag is set after the call, so the first report arrives with reportedBefore false
        // and later ones with true. Setting it earlier would hide the first report from the
        // derived gearbox.
        onGearSensor(kGear1, m_gear1Sensor.get(), m_gear1Received);
        m_gear1Received = true;
    } else if (&datapoint == &m_gear2Sensor) {
        onGearSensor(kGear2, m_gear2Sensor.get(), m_gear2Received);
        m_gear2Received = true;
    } else if (&datapoint == &m_ratio1Dp) {
        m_ratio1 = m_ratio1Dp.get();
        m_ratio1Received = true;
    } else if (&datapoint == &m_ratio2Dp) {
        m_ratio2 = m_ratio2Dp.get();
        m_ratio2Received = true;
    }
}

} // namespace rb::gearbox
