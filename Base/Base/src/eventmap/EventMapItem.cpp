/*
 * Builds an event description from a parameter set; the default constructor uses a default
 * parameter set, so both ways share one source of defaults.
 */
#include "Base/eventmap/EventMapItem.h"

namespace zel::eventreport {

EventMapItem::EventMapItem() : EventMapItem(EventMapItemParams()) {}

// The flags are stored as 1 or 0, and text starts empty because it is not taken from the
// parameters.
EventMapItem::EventMapItem(const EventMapItemParams& params)
    : itemIdent(params.itemIdent),
      userValue(params.userValue),
      name(params.name),
      logSuppressed(params.logSuppressed ? 1 : 0),
      showToOperator(params.showToOperator ? 1 : 0),
      forwardToReceiver(params.forwardToReceiver ? 1 : 0),
      eventClass(params.eventClass),
      id(params.id),
      level(params.level),
      detailKind(params.detailKind),
      text(),
      detailId(params.detailId),
      textId(params.textId),
      ouDisplayId(params.ouDisplayId)
{
}

} // namespace zel::eventreport
