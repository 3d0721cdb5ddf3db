// IChannelOptionsLookup: what the module status interpreters ask of the I/O
// table to take their channel exclusions: whether an item of a kind is bound
// to a connector of a module and, when it is, the item's option mask.
//
// The module is named as its status object names it: the local flag (local
// or central net), the unit number and the own control-unit module number;
// the I/O table turns them into the module's signal address. The I/O table
// installs its own lookup at start-up; until then no item is bound to any
// connector (every channel is supervised).
#ifndef BASE_ICHANNELOPTIONSLOOKUP_H
#define BASE_ICHANNELOPTIONSLOOKUP_H

#include <cstdint>

#include "ZelBasic/BitMask128.h"

class IChannelOptionsLookup {
public:
    virtual ~IChannelOptionsLookup();

    // True when an item of the kind is bound to the connector of the module;
    // the item's option mask is then copied into options, which is left
    // unchanged otherwise.
    virtual bool findChannelOptions(bool local, std::int32_t unit, std::int32_t ownModule, std::int32_t itemKind,
                                    std::int32_t connector, BitMask128& options) const = 0;

    // The installed lookup, or the one that finds nothing.
    static const IChannelOptionsLookup& installed();
    // Not owned; null goes back to the one that finds nothing.
    static void install(const IChannelOptionsLookup* lookup);
};

#endif
