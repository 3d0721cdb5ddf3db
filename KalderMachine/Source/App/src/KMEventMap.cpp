/*
 * Copies a table of event rows into an event map, one item per row. The overload without arguments
 * fills the shared instance by calling the other, which works on whatever map it is given.
 */
#include "KMApp/KMEventMap.h"

#include "Base/eventmap/EventMap.h"
#include "Base/eventmap/EventMapItem.h"

void buildKMEventMap()
{
    buildKMEventMap(*zel::eventreport::EventMap::instance());
}

void buildKMEventMap(zel::eventreport::IEventMap& map)
{
    std::size_t count = 0;
    const KMEventRow* rows = getKMEventRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        const KMEventRow& r = rows[i];
        // The default entry has the empty item key.
        zel::eventreport::EventMapItem item;
        item.userValue = -1;
        item.name = r.name;
        // The casts narrow to eight bits, so values from 0 to 255 arrive unchanged.
        item.logSuppressed = static_cast<std::uint8_t>(r.logFilter);
        item.showToOperator = static_cast<std::uint8_t>(r.displayFlag);
        item.forwardToReceiver = 0;
        item.eventClass = r.type;
        item.id = r.id;
        item.level = 1;
        item.detailKind = r.groupFlag;
        item.text = "";
        item.detailId = r.groupId;
        item.textId = r.textId;
        item.ouDisplayId = -1;
        map.addItem(item);
    }
}
