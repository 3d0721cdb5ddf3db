#include "Base/eventmap/EventMapItem.h"

namespace zel::eventreport {

EventMapItem::EventMapItem()
    : itemIdent(DataBaseIdent::own(-1)),
      userValue(-1),
      name(),
      logSuppressed(0),
      showToOperator(0),
      forwardToReceiver(0),
      eventClass(0),
      id(-100000),
      level(0),
      detailKind(0),
      text(),
      detailId(0),
      textId(-1),
      ouDisplayId(-1)
{
}

EventMapItem::EventMapItem(std::int32_t id_, std::int32_t level_, std::int32_t eventClass_,
                           std::int32_t detailKind_, std::int32_t textId_, bool showToOperator_,
                           std::int32_t detailId_, bool forwardToReceiver_, bool logSuppressed_,
                           const DataBaseIdent& itemIdent_, std::int32_t ouDisplayId_, std::int32_t userValue_)
    : itemIdent(itemIdent_),
      userValue(userValue_),
      name(),
      logSuppressed(logSuppressed_ ? 1 : 0),
      showToOperator(showToOperator_ ? 1 : 0),
      forwardToReceiver(forwardToReceiver_ ? 1 : 0),
      eventClass(eventClass_),
      id(id_),
      level(level_),
      detailKind(detailKind_),
      text(),
      detailId(detailId_),
      textId(textId_),
      ouDisplayId(ouDisplayId_)
{
}

EventMapItem::EventMapItem(std::int32_t id_, const ZelString& name_, std::int32_t level_, std::int32_t eventClass_,
                           std::int32_t detailKind_, std::int32_t textId_, bool showToOperator_,
                           std::int32_t detailId_, bool forwardToReceiver_, bool logSuppressed_,
                           const DataBaseIdent& itemIdent_, std::int32_t ouDisplayId_, std::int32_t userValue_)
    : EventMapItem(id_, level_, eventClass_, detailKind_, textId_, showToOperator_, detailId_, forwardToReceiver_,
                   logSuppressed_, itemIdent_, ouDisplayId_, userValue_)
{
    name = name_;
}

} // namespace zel::eventreport
