// EventMapItem: the description of one reportable event, the value the
// event map keeps under the event id. Copied whole wherever it goes.
//
//     EventMapItemParams params;
//     params.id = -99951;
//     params.name = "EV_CHECKSUM_ERROR_CONF_FILE";
//     params.level = 1;
//     params.eventClass = 2;
//     params.textId = -51;
//     params.showToOperator = true;
//     EventMapItem item(params);
//
// The routing of reports reads logSuppressed (not sent to the event logs,
// unless eventClass is 1), showToOperator (sent to the displays),
// forwardToReceiver (sent to the report receiver), detailKind with detailId
// or text (an event with a detail), and textId (-1: no text, the event log
// writes nothing for it). level, userValue and ouDisplayId are carried for
// the readers of the map.
#ifndef BASE_EVENTMAP_EVENTMAPITEM_H
#define BASE_EVENTMAP_EVENTMAPITEM_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseIdent.h"

namespace zel::eventreport {

// The values of an event description, in the catalogs' order; a value
// left out keeps the default of an unset description.
struct EventMapItemParams {
    std::int32_t id = -100000;
    ZelString name;
    std::int32_t level = 0;
    std::int32_t eventClass = 0;
    std::int32_t detailKind = 0;
    std::int32_t textId = -1;
    bool showToOperator = false;
    std::int32_t detailId = 0;
    bool forwardToReceiver = false;
    bool logSuppressed = false;
    DataBaseIdent itemIdent = DataBaseIdent::own(-1);
    std::int32_t ouDisplayId = -1;
    std::int32_t userValue = -1;
};

struct EventMapItem {
    // id -100000, no item (id -1 on the own unit, element 0), textId -1,
    // detailKind and detailId 0, empty name and text; the flags 0, the words
    // -1 (level, eventClass 0).
    EventMapItem();
    // From the values; the text stays empty.
    explicit EventMapItem(const EventMapItemParams& params);

    DataBaseIdent itemIdent;
    std::int32_t userValue;
    ZelString name;
    std::uint8_t logSuppressed;
    std::uint8_t showToOperator;
    std::uint8_t forwardToReceiver;
    std::int32_t eventClass;
    std::int32_t id;
    std::int32_t level;
    std::int32_t detailKind;
    ZelString text;
    std::int32_t detailId;
    std::int32_t textId;
    std::int32_t ouDisplayId;
};

} // namespace zel::eventreport

#endif
