#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "canopen/CanOpenItemKey.h"

namespace zel::can_open {

namespace {

const char kCanOpenDictionaryItemSource[] = "CanOpenDictionaryItem";
constexpr std::int32_t kIllegalCombinationCheck = 108;

} // namespace

CanOpenDictionaryItem::CanOpenDictionaryItem()
    : m_compressed(0),
      m_viaRamFile(0),
      m_sizeIndicated(0),
      m_useCrc(0),
      m_transferType(0),
      m_net(0),
      m_index(0),
      m_subIndex(0),
      m_name(""),
      m_dataItemId(kNoItem),
      m_controlItemId(kNoItem),
      m_progressItemId(kNoItem),
      m_totalItemId(kNoItem)
{
}

CanOpenDictionaryItem::CanOpenDictionaryItem(std::uint32_t transferType, std::uint16_t net, std::uint16_t index,
                                             std::uint8_t subIndex, const ZelString& name, std::int32_t dataItemId,
                                             std::int32_t controlItemId)
    : m_compressed(0),
      m_viaRamFile(0),
      m_sizeIndicated(0),
      m_useCrc(0),
      m_transferType(transferType),
      m_net(net),
      m_index(index),
      m_subIndex(subIndex),
      m_name(name),
      m_dataItemId(dataItemId),
      m_controlItemId(controlItemId),
      m_progressItemId(kNoItem),
      m_totalItemId(kNoItem)
{
}

void CanOpenDictionaryItem::setViaRamFile(bool on)
{
    if (on && m_compressed != 0) {
        DebugInfo::reportAssertFormatted(kCanOpenDictionaryItemSource, kIllegalCombinationCheck, "Illegal combination");
        return;
    }
    m_viaRamFile = on ? 1 : 0;
}

CanOpenClientDictionaryItem::CanOpenClientDictionaryItem()
    : m_module(-1), m_moduleItemId(kNoItem)
{
}

CanOpenClientDictionaryItem::CanOpenClientDictionaryItem(std::uint32_t transferType, std::uint16_t net,
                                                         std::uint16_t index, std::uint8_t subIndex,
                                                         std::int32_t moduleItemId, const ZelString& name,
                                                         std::int32_t dataItemId, std::int32_t controlItemId)
    : CanOpenDictionaryItem(transferType, net, index, subIndex, name, dataItemId, controlItemId),
      m_module(-1),
      m_moduleItemId(moduleItemId)
{
}

std::int32_t CanOpenClientDictionaryItem::getServerModule(DataBaseAccess& database) const
{
    if (m_moduleItemId == kNoItem) {
        return m_module;
    }
    std::int32_t module = -1;
    int error = 0;
    if (!database.getLong(itemKey(m_moduleItemId), module, error)) {
        return -1;
    }
    return module;
}

CanOpenBroadcastDictionaryItem::CanOpenBroadcastDictionaryItem()
    : m_modulesItemId(kNoItem), m_statusItemId(kNoItem)
{
}

CanOpenBroadcastDictionaryItem::CanOpenBroadcastDictionaryItem(std::uint32_t transferType, std::uint16_t net,
                                                               std::uint16_t index, std::uint8_t subIndex,
                                                               const ZelString& name, std::int32_t dataItemId,
                                                               std::int32_t modulesItemId,
                                                               std::int32_t statusItemId,
                                                               std::int32_t controlItemId)
    : CanOpenDictionaryItem(transferType, net, index, subIndex, name, dataItemId, controlItemId),
      m_modulesItemId(modulesItemId),
      m_statusItemId(statusItemId)
{
}

} // namespace zel::can_open
