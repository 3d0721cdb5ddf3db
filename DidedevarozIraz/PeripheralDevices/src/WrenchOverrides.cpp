/*
 * Ends an override of the wrench sensors when a makeup or break-out finishes, and reports its
 * state as an event. The datapoint is the master: the handlers set it to false, and its change
 * notification updates m_overrideActive and sends the report.
 */
#include "PeripheralDevices/WrenchOverrides.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

namespace {

constexpr const char* kWrenchOverridesSource = "WrenchOverrides";

} // namespace

WrenchOverrides::WrenchOverrides(zel::events::IEventService* eventService, rb::IEventReport* eventReport,
                                 zel::datapoint::BoolDatapoint* overrideItem, long eventId)
    : m_pEventReport(eventReport),
      m_dpOverrideWrenchSensorsUntilNextMakeOrBreak(overrideItem),
      m_eventId(static_cast<std::int32_t>(eventId))
{
    zel::assert::assertNotNull(eventService, "WrenchOverrides::pEventService", kWrenchOverridesSource, 15);
    zel::assert::assertNotNull(m_pEventReport, "WrenchOverrides::m_pEventReport", kWrenchOverridesSource, 16);
    zel::assert::assertNotNull(m_dpOverrideWrenchSensorsUntilNextMakeOrBreak,
                               "WrenchOverrides::m_dpOverrideWrenchSensorsUntilNextMakeOrBreak", kWrenchOverridesSource,
                               17);
    m_eventEntry.enter(eventService, this);
    m_followed.follow(*m_dpOverrideWrenchSensorsUntilNextMakeOrBreak);
}

void WrenchOverrides::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint != m_dpOverrideWrenchSensorsUntilNextMakeOrBreak) {
        return;
    }
    // The flag follows the item whoever changed it, so an override switched on elsewhere and one
    // ended by the handlers below take the same path.
    m_overrideActive = m_dpOverrideWrenchSensorsUntilNextMakeOrBreak->get();
    m_pEventReport->reportState(m_eventId, m_overrideActive, zel::eventreport::EventReporting::reportingIdent());
}

void WrenchOverrides::handle(const rb::EvMakeupProgress& event)
{
    // A makeup that was not completed ends the override just like a completed one; other progress
    // values leave it on.
    const bool ended = event.getProgress() == rb::EvMakeupProgress::kCompleted ||
                       event.getProgress() == rb::EvMakeupProgress::kNotCompleted;
    // The flag is not cleared here, as that happens when the item's change comes back. Without an
    // active override the item is not written.
    if (ended && m_overrideActive) {
        m_dpOverrideWrenchSensorsUntilNextMakeOrBreak->set(false);
    }
}

void WrenchOverrides::handle(const rb::EvBreakInProgress& event)
{
    // The start of a break-out keeps the override, and its end removes it.
    if (!event.isInProgress() && m_overrideActive) {
        m_dpOverrideWrenchSensorsUntilNextMakeOrBreak->set(false);
    }
}
