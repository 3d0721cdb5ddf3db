// zel::can_open::ICanOpenSDOClientBroadcastLoad: sends one file or source
// to several modules of a net at once (the broadcast load on top of SDO,
// command specifier 7, that CanOpenSDOServerDownLoad serves). Each call
// holds the SDO mutexes of all its targets, taken in list order.
#ifndef ZELGENERAL_CANOPEN_ICANOPENSDOCLIENTBROADCASTLOAD_H
#define ZELGENERAL_CANOPEN_ICANOPENSDOCLIENTBROADCASTLOAD_H

#include <cstdint>

#include "ZelBasic/ZelList.h"

class DbParamOrder;
class IDbLinearScaling;
class ZelText;

namespace zel::can_open {

class CanOpenBroadcastDictionaryItem;

class ICanOpenSDOClientBroadcastLoad {
public:
    // One index per target module; false at once for no target.
    virtual bool broadcast(std::uint16_t net, const ZelList<std::int32_t>& modules,
                           const ZelList<std::uint16_t>& indexes, std::uint8_t subIndex, ZelText& source) = 0;
    // With a progress (null: none) fed the bytes sent.
    virtual bool broadcast(std::uint16_t net, const ZelList<std::int32_t>& modules,
                           const ZelList<std::uint16_t>& indexes, std::uint8_t subIndex, ZelText& source,
                           IDbLinearScaling* progress) = 0;
    // The file that the order's string item names, to the modules of the
    // entry's modules item; the outcome per target goes into its status
    // item.
    virtual bool broadcastFile(const DbParamOrder& order, const CanOpenBroadcastDictionaryItem& entry) = 0;

protected:
    ~ICanOpenSDOClientBroadcastLoad() = default;
};

} // namespace zel::can_open

#endif
