// The init record of a PWM I/O module: the channel-group record
// (ChannelInitItems.h) of sixteen channels.
#ifndef BASE_IOTABLE_PWMIOINITITEM_H
#define BASE_IOTABLE_PWMIOINITITEM_H

#include <cstdint>

#include "Base/iotable/ChannelInitItems.h"

namespace zel::io {

class PwmIoInitItem : public ChannelGroupInitItem {
public:
    PwmIoInitItem() : PwmIoInitItem(0, 0) {}
    PwmIoInitItem(std::int32_t net, std::int32_t module) : ChannelGroupInitItem(net, module, 16) {}
};

} // namespace zel::io

#endif
