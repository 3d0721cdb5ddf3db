// The base event catalog: the 44 descriptions of the events the base
// system reports (file, assert, load/save, module and I/O monitor events),
// kept as data in data/BaseEventCatalog.csv and generated at build time.
#ifndef BASE_EVENTMAP_BASEEVENTCATALOG_H
#define BASE_EVENTMAP_BASEEVENTCATALOG_H

#include <cstdint>

namespace zel::eventreport {

// EV_FILE_CLEARED: a log emptied its file (the two-file logs, the assert,
// developer and maintenance logs).
inline constexpr std::int32_t kEvFileCleared = -99960;

class IEventMap;

// Adds the base descriptions, in catalog order, to the map (the program's
// event map by default).
void buildBaseEventCatalog();
void buildBaseEventCatalog(IEventMap& map);

} // namespace zel::eventreport

#endif
