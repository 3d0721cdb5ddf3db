// The init record of an MMI I/O module: the channel-group record
// (ChannelInitItems.h) of four channels and an init flag.
#ifndef BASE_IOTABLE_MMIIOINITITEM_H
#define BASE_IOTABLE_MMIIOINITITEM_H

#include <cstdint>

#include "Base/iotable/ChannelInitItems.h"

namespace zel::io {

class MmiIoInitItem : public ChannelGroupInitItem {
public:
    MmiIoInitItem() : MmiIoInitItem(0, 0) {}
    MmiIoInitItem(std::int32_t net, std::int32_t module) : ChannelGroupInitItem(net, module, 4) {}

    bool m_bInitFlag = false;
};

} // namespace zel::io

#endif
