/*
 * Implements the value semantics of one I/O table point. The item owns its two optional links:
 * building from parameters or from another item clones them, assignment exchanges them through a
 * temporary copy, and the destructor deletes them. No two items therefore share a link, and a copy
 * can outlive its source.
 */
#include "Base/iotable/IoTableItem.h"

#include <utility>

namespace {

// A missing link stays null, which look-ups read as "this point has no link".
IoPointLink* copyOf(const IoPointLink* link) { return link != nullptr ? new IoPointLink(*link) : nullptr; }

} // namespace

// An empty item has no links, no channel type and an empty marking text.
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

// The links in the parameters are cloned, so the caller keeps its own and may release them
// afterwards. A null marking becomes an empty text because the dump prints it as a string.
IoTableItem::IoTableItem(const IoPointParams& params)
    : m_lAttribute3(params.attribute3),
      m_lAttribute2(params.attribute2),
      m_lAttribute1(params.attribute1),
      m_pLinkB(copyOf(params.linkB)),
      m_pLinkA(copyOf(params.linkA)),
      m_channelOptions(params.channelOptions),
      m_pszMarking(params.marking != nullptr ? params.marking : ""),
      m_unitMask(params.unitMask),
      m_lModeParameter(params.modeParameter),
      m_configMask(params.configMask),
      m_machineTypeMask(params.machineTypeMask),
      m_lConnector(params.connector),
      m_lModuleInstance(params.moduleInstance),
      m_lNet(params.net),
      m_lChannelType(params.channelType),
      m_lAnalogMode(params.analogMode),
      m_lTableId(params.tableId)
{
}

// A member-wise copy would leave two items deleting the same links.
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
        // The links are cloned before this item changes, so a failed allocation leaves it as it
        // was.
        IoTableItem copy(other);
        // After both swaps the temporary holds this item's former links and deletes them when the
        // block ends.
        std::swap(m_pLinkA, copy.m_pLinkA);
        std::swap(m_pLinkB, copy.m_pLinkB);
        // A new member must be added here by hand as well as in the three constructors, or
        // assignment will silently leave it behind.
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
    // Deleting null has no effect, so absent links need no test.
    delete m_pLinkA;
    delete m_pLinkB;
}
