// IEventMapLookup: what the event report asks of the event map for one
// event: its text id (-1: the event has no text and is not reported; also
// the answer for an unknown event) and the key of its status item (item id
// -1: none).
//
// The event map installs its own lookup when it is built; until then every
// event is unknown.
#ifndef BASE_EVENTREPORT_IEVENTMAPLOOKUP_H
#define BASE_EVENTREPORT_IEVENTMAPLOOKUP_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"

namespace zel::eventreport {

struct EventReportInfo {
    std::int32_t textId = -1;
    DataBaseIdent statusItem{DataBaseIdent::kNoId, 0, 0};  // unit: the boom instance
};

class IEventMapLookup {
public:
    virtual ~IEventMapLookup();
    virtual EventReportInfo lookup(std::int32_t eventId) const = 0;

    // The installed lookup, or the one that knows no event.
    static const IEventMapLookup& installed();
    // Not owned; null goes back to the one that knows no event.
    static void install(const IEventMapLookup* lookup);
};

} // namespace zel::eventreport

#endif
