// IoTableItem: one I/O point of the I/O table, the channel side of a
// connected channel (channel type, net, module instance, connector,
// marking), the sets of machine types, units and configurations for which it
// exists, and its table id, the key of its database-side record.
//
// IoPointLink is the optional link record a point may carry (a key the
// table translates through its connector maps, two flag bytes and four
// values); a point owns copies of its links.
//
// IoPointParams is what a point is made of, filled field by field (a field
// left out keeps the default of an unset point):
//
//     IoPointParams point;
//     point.channelType = VoIoT2DigitalIn;
//     point.tableId = 40;
//     ...
//     table.addPoint(point);
//
// IoTriggerItem is the hardware trigger carried by a point (keyed by its
// table id): the trigger number (0 to 3) and what the module is told about
// it, IoTriggerData: the item that fires it, the two items that receive its
// states, two values and two flags (-1 and false when not configured).
#ifndef BASE_IOTABLE_IOTABLEITEM_H
#define BASE_IOTABLE_IOTABLEITEM_H

#include <cstdint>

#include "Base/iomodules/IoModuleCodes.h"
#include "ZelBasic/BitMask128.h"

struct IoPointLink {
    std::int32_t key = 0;
    std::uint8_t flags[2] = {0, 0};
    std::int32_t values[4] = {0, 0, 0, 0};
};

struct IoTriggerData {
    std::int32_t m_lTriggerItem = -1;
    std::int32_t m_lFirstStateItem = -1;
    std::int32_t m_lSecondStateItem = -1;
    std::int32_t m_lValue1 = -1;
    std::int32_t m_lValue2 = -1;
    bool m_bFlag1 = false;
    bool m_bFlag2 = false;
};

struct IoTriggerItem {
    static constexpr std::int32_t kTriggers = 4;

    std::int32_t m_lTableId = -2;
    std::int32_t m_lTrigger = 0;
    IoTriggerData m_data;
};

// The values of a point, in the builder's order. The links are the
// caller's; the point copies them.
struct IoPointParams {
    IoType channelType = IO_TYPE_NONE;
    std::int32_t tableId = -2;
    std::int32_t net = -1;
    std::int32_t moduleInstance = -1;
    std::int32_t connector = -1;
    BitMask128 machineTypeMask;
    BitMask128 unitMask;
    BitMask128 configMask;
    // Static text; null is taken as "".
    const char* marking = "";
    std::int32_t analogMode = 0;
    std::int32_t modeParameter = 0;
    BitMask128 channelOptions;
    const IoPointLink* linkA = nullptr;
    const IoPointLink* linkB = nullptr;
    std::int32_t attribute1 = -1;
    std::int32_t attribute2 = -1;
    std::int32_t attribute3 = -1;
};

struct IoTableItem {
    // Table id -2, no links, channel type 65, every set empty.
    IoTableItem();
    // Non-null links are copied.
    explicit IoTableItem(const IoPointParams& params);
    IoTableItem(const IoTableItem& other);
    IoTableItem& operator=(const IoTableItem& other);
    ~IoTableItem();

    std::int32_t m_lAttribute3;
    std::int32_t m_lAttribute2;
    std::int32_t m_lAttribute1;
    IoPointLink* m_pLinkB;
    IoPointLink* m_pLinkA;
    BitMask128 m_channelOptions;
    // Static text, not copied.
    const char* m_pszMarking;
    BitMask128 m_unitMask;
    std::int32_t m_lModeParameter;
    BitMask128 m_configMask;
    BitMask128 m_machineTypeMask;
    std::int32_t m_lConnector;
    std::int32_t m_lModuleInstance;
    std::int32_t m_lNet;
    std::int32_t m_lChannelType;
    std::int32_t m_lAnalogMode;
    std::int32_t m_lTableId;
};

#endif
