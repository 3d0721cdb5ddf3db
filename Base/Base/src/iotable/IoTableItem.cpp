#include "Base/iotable/IoTableItem.h"

#include <utility>

#include "Base/iotable/IoTypes.h"

namespace {

IoPointLink* copyOf(const IoPointLink* link) { return link != nullptr ? new IoPointLink(*link) : nullptr; }

} // namespace

IoTableItem::IoTableItem()
    : m_lAttribute3(-1),
      m_lAttribute2(-1),
      m_lAttribute1(-1),
      m_pLinkB(nullptr),
      m_pLinkA(nullptr),
      m_channelOptions(),
      m_pszMarking(""),
      m_unitMask(),
      m_lModeParameter(0),
      m_configMask(),
      m_machineTypeMask(),
      m_lConnector(-1),
      m_lModuleInstance(-1),
      m_lNet(-1),
      m_lChannelType(IO_TYPE_NONE),
      m_lAnalogMode(0),
      m_lTableId(-2)
{
}

IoTableItem::IoTableItem(std::int32_t channelType, std::int32_t tableId, std::int32_t net,
                         std::int32_t moduleInstance, std::int32_t connector, BitMask128 machineTypeMask,
                         BitMask128 unitMask, BitMask128 configMask, const char* marking, std::int32_t analogMode,
                         std::int32_t modeParameter, BitMask128 channelOptions, const IoPointLink* linkA,
                         const IoPointLink* linkB, std::int32_t attribute1, std::int32_t attribute2,
                         std::int32_t attribute3)
    : m_lAttribute3(attribute3),
      m_lAttribute2(attribute2),
      m_lAttribute1(attribute1),
      m_pLinkB(copyOf(linkB)),
      m_pLinkA(copyOf(linkA)),
      m_channelOptions(channelOptions),
      m_pszMarking(marking != nullptr ? marking : ""),
      m_unitMask(unitMask),
      m_lModeParameter(modeParameter),
      m_configMask(configMask),
      m_machineTypeMask(machineTypeMask),
      m_lConnector(connector),
      m_lModuleInstance(moduleInstance),
      m_lNet(net),
      m_lChannelType(channelType),
      m_lAnalogMode(analogMode),
      m_lTableId(tableId)
{
}

IoTableItem::IoTableItem(const IoTableItem& other)
    : m_lAttribute3(other.m_lAttribute3),
      m_lAttribute2(other.m_lAttribute2),
      m_lAttribute1(other.m_lAttribute1),
      m_pLinkB(copyOf(other.m_pLinkB)),
      m_pLinkA(copyOf(other.m_pLinkA)),
      m_channelOptions(other.m_channelOptions),
      m_pszMarking(other.m_pszMarking),
      m_unitMask(other.m_unitMask),
      m_lModeParameter(other.m_lModeParameter),
      m_configMask(other.m_configMask),
      m_machineTypeMask(other.m_machineTypeMask),
      m_lConnector(other.m_lConnector),
      m_lModuleInstance(other.m_lModuleInstance),
      m_lNet(other.m_lNet),
      m_lChannelType(other.m_lChannelType),
      m_lAnalogMode(other.m_lAnalogMode),
      m_lTableId(other.m_lTableId)
{
}

IoTableItem& IoTableItem::operator=(const IoTableItem& other)
{
    if (this != &other) {
        IoTableItem copy(other);
        std::swap(m_pLinkA, copy.m_pLinkA);
        std::swap(m_pLinkB, copy.m_pLinkB);
        m_lAttribute3 = other.m_lAttribute3;
        m_lAttribute2 = other.m_lAttribute2;
        m_lAttribute1 = other.m_lAttribute1;
        m_channelOptions = other.m_channelOptions;
        m_pszMarking = other.m_pszMarking;
        m_unitMask = other.m_unitMask;
        m_lModeParameter = other.m_lModeParameter;
        m_configMask = other.m_configMask;
        m_machineTypeMask = other.m_machineTypeMask;
        m_lConnector = other.m_lConnector;
        m_lModuleInstance = other.m_lModuleInstance;
        m_lNet = other.m_lNet;
        m_lChannelType = other.m_lChannelType;
        m_lAnalogMode = other.m_lAnalogMode;
        m_lTableId = other.m_lTableId;
    }
    return *this;
}

IoTableItem::~IoTableItem()
{
    delete m_pLinkA;
    delete m_pLinkB;
}
