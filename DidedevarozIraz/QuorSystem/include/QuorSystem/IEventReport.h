// rb::IEventReport: how machine functions report events to the event log
// of the base system, by event id, with the sender of the report (the
// machine functions' reports name the reporting ident, process -3).
//
//     const ProcessIdent source = zel::eventreport::EventReporting::reportingIdent();
//     m_pEventReport->reportState(EV_ROTATION_ACTIVE, true, source);
//     m_pEventReport->report(EV_GEAR_SHIFT_ERROR, source);
#ifndef QUORSYSTEM_IEVENTREPORT_H
#define QUORSYSTEM_IEVENTREPORT_H

#include <cstdint>

#include "ZelGeneral/mail/ProcessIdent.h"

namespace rb {

class IEventReport {
public:
    virtual ~IEventReport() = default;
    // The event becomes active (true) or inactive (false).
    virtual void reportState(std::int32_t eventId, bool state, const ProcessIdent& source) = 0;
    // The event happened: reported active once. Only events of the event map
    // are reported.
    virtual void report(std::int32_t eventId, const ProcessIdent& source) = 0;
};

} // namespace rb

#endif
