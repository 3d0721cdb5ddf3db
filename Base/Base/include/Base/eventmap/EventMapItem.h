// EventMapItem: the description of one reportable event, the value the
// event map keeps under the event id. Copied whole wherever it goes.
//
//     EventMapItem item(-99951, "EV_CHECKSUM_ERROR_CONF_FILE", 1, 2, 0, -51, true, 0,
//                       false, false, DataBaseIdent::own(-1), -1, -1);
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

struct EventMapItem {
    // id -100000, no item (id -1 on the own unit, element 0), textId -1,
    // detailKind and detailId 0, empty name and text; the flags 0, the words
    // -1 (level, eventClass 0).
    EventMapItem();
    // From the values, the name left empty.
    EventMapItem(std::int32_t id, std::int32_t level, std::int32_t eventClass, std::int32_t detailKind,
                 std::int32_t textId, bool showToOperator, std::int32_t detailId, bool forwardToReceiver,
                 bool logSuppressed, const DataBaseIdent& itemIdent, std::int32_t ouDisplayId,
                 std::int32_t userValue);
    // The same with the name second.
    EventMapItem(std::int32_t id, const ZelString& name, std::int32_t level, std::int32_t eventClass,
                 std::int32_t detailKind, std::int32_t textId, bool showToOperator, std::int32_t detailId,
                 bool forwardToReceiver, bool logSuppressed, const DataBaseIdent& itemIdent,
                 std::int32_t ouDisplayId, std::int32_t userValue);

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
