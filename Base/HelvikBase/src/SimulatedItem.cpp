#include "HelvikBase/SimulatedItem.h"

#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"

namespace {

constexpr std::int32_t kMemoryType = 1;
constexpr std::int32_t kSimulatedItemStoragePlace = 7;

} // namespace

SimulatedItem::SimulatedItem(const ItemDescriptor& descriptor)
    : m_signalName(descriptor.signalName != nullptr ? descriptor.signalName : ""),
      m_moduleNumber(moduleNumberOf(descriptor.ioType, descriptor.unit)),
      m_unitNo(descriptor.unit),
      m_connectorCode(descriptor.channelCode),
      m_net(descriptor.net),
      m_moduleName(getModuleInfo()->getFirstMapText(m_moduleNumber, netCodeOf(descriptor.net))),
      m_signalNumber(descriptor.signalNumber),
      m_channelIndex(channelIndexOf(descriptor.channelCode, descriptor.ioType)),
      m_tag(descriptor.tag != nullptr ? descriptor.tag : ""),
      m_ioType(descriptor.ioType),
      m_moduleText(descriptor.moduleText != nullptr ? descriptor.moduleText : ""),
      m_machineTypeMask(descriptor.machineTypeMask),
      m_boomMask(descriptor.boomMask),
      m_boomOptionMask(descriptor.boomOptionMask)
{
}

SimulatedItem::~SimulatedItem() = default;

std::int32_t SimulatedItem::netCodeOf(std::int32_t net)
{
    if (net >= 1 && net <= 4) {
        return net - 1;
    }
    return net == 5 ? 7 : 255;
}

DataBaseIdent SimulatedItem::createItem(std::int32_t id, std::int32_t valueType, double minimum, double defaultValue,
                                        double maximum)
{
    DataBaseTable::instance()->addItem(DataBaseTableItem(id, "", valueType, kMemoryType, kSimulatedItemStoragePlace, 1, minimum,
                                                         defaultValue, maximum, 0, nullptr, -1));
    return DataBaseIdent::own(id);
}
