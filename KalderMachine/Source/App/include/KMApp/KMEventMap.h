// The machine's event map: the machine's own events (stinger, lubrication,
// water, hydraulic oil, engine control module, filter regeneration, pipe
// loader) with their report attributes, 93 registrations in table order
// (data/KMEventMap.csv, generated into C++ at build time). The map keeps
// one entry per id, so the unnamed registration of 20574 is replaced by the
// named one right after it and the map gains 92 events.
//
// How a report is routed follows from the entry: type 1 (error) always goes
// to the event log; log filter 1 keeps the other types out of it; the
// display flag, or the group flag with a group id (the display message),
// sends it to the displays.
#ifndef KMAPP_KMEVENTMAP_H
#define KMAPP_KMEVENTMAP_H

#include <cstddef>
#include <cstdint>

namespace zel::eventreport {
class IEventMap;
} // namespace zel::eventreport

struct KMEventRow {
    std::int32_t id;
    // Empty for the entries made without a name.
    const char* name;
    // 0 warning, 1 error, 2 information.
    std::int32_t type;
    // -1: no text.
    std::int32_t textId;
    std::int32_t displayFlag;
    std::int32_t groupFlag;
    // The display message; 0 for none.
    std::int32_t groupId;
    std::int32_t logFilter;
};

// Adds the machine's events to the program's event map.
void buildKMEventMap();
void buildKMEventMap(zel::eventreport::IEventMap& map);

// The generated rows in registration order.
const KMEventRow* getKMEventRows(std::size_t& count);

#endif
