#include "QuorSystem/EventReportAdapter.h"

#include "Base/eventmap/EventMap.h"
#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/DebugInfo.h"

namespace rb {

void EventReportAdapter::reportState(std::int32_t eventId, bool state, const ProcessIdent& source)
{
    zel::eventreport::reportEventState(eventId, state, source);
}

void EventReportAdapter::report(std::int32_t eventId, const ProcessIdent& source)
{
    // The map leaves the item as it was for an id it does not know, so the
    // item starts with an id other than the one asked.
    zel::eventreport::EventMapItem item;
    item.id = eventId == 0 ? 1 : 0;
    zel::eventreport::EventMap::instance()->lookup(eventId, item);
    if (item.id != eventId) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, eventId);
        return;
    }
    zel::eventreport::reportEvent(eventId, source);
}

IEventReport* eventReportOrProgram(IEventReport* eventReport)
{
    static EventReportAdapter programReport;
    return eventReport != nullptr ? eventReport : &programReport;
}

} // namespace rb
