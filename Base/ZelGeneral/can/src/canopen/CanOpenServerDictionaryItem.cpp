#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenServerObserver.h"
#include "ZelGeneral/canopen/ICanOpenServerPreparator.h"

namespace zel::can_open {

namespace {

const char kCanOpenServerDictionaryItemSource[] = "CanOpenServerDictionaryItem";

} // namespace

CanOpenServerDictionaryItem::CanOpenServerDictionaryItem() : m_preparator(nullptr), m_actor(nullptr) {}

CanOpenServerDictionaryItem::CanOpenServerDictionaryItem(std::uint32_t transferType, std::uint16_t net,
                                                         std::uint16_t index, std::uint8_t subIndex,
                                                         const ZelString& name, std::int32_t dataItemId,
                                                         std::int32_t controlItemId)
    : CanOpenDictionaryItem(transferType, net, index, subIndex, name, dataItemId, controlItemId),
      m_preparator(nullptr),
      m_actor(nullptr)
{
}

CanOpenServerDictionaryItem::CanOpenServerDictionaryItem(std::uint32_t transferType, std::uint16_t net,
                                                         std::uint16_t index, std::uint8_t subIndex,
                                                         ICanOpenServerActor* actor)
    : CanOpenDictionaryItem(transferType, net, index, subIndex, ZelString(""), kNoItem, kNoItem),
      m_preparator(nullptr),
      m_actor(actor)
{
}

void CanOpenServerDictionaryItem::addObserver(CanOpenServerObserver* observer)
{
    if (observer == nullptr) {
        DebugInfo::reportAssert(kCanOpenServerDictionaryItemSource, __LINE__);
        return;
    }
    m_observers.addTail(observer);
}

void CanOpenServerDictionaryItem::notifyDone() const
{
    for (CanOpenServerObserver* observer : m_observers) {
        observer->transferDone(*this);
    }
}

void CanOpenServerDictionaryItem::notifyFailed() const
{
    for (CanOpenServerObserver* observer : m_observers) {
        observer->transferFailed(*this);
    }
}

void CanOpenServerDictionaryItem::prepare() const
{
    if (m_preparator != nullptr) {
        m_preparator->prepare(*this);
    }
}

} // namespace zel::can_open
