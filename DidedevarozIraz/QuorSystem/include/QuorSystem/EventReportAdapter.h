// rb::EventReportAdapter: the rb::IEventReport of the program, over the
// event reporting of the base system (a ReportMail, -113, with the id, the
// state and the source; reports before the reporting starts are queued
// there). report looks the id up in the program's event map first: an id
// the map does not know is a failed check with the id, and nothing is
// reported. It has no state and may be called from any thread.
#ifndef QUORSYSTEM_EVENTREPORTADAPTER_H
#define QUORSYSTEM_EVENTREPORTADAPTER_H

#include "QuorSystem/IEventReport.h"

namespace rb {

class EventReportAdapter : public IEventReport {
public:
    void reportState(std::int32_t eventId, bool state, const ProcessIdent& source) override;
    void report(std::int32_t eventId, const ProcessIdent& source) override;
};

// The report given, or where it is null the program's one adapter (for
// the objects built without a report of their own).
IEventReport* eventReportOrProgram(IEventReport* eventReport);

} // namespace rb

#endif
