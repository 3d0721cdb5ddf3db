// ItemDescriptor: the description of one simulated signal, as the rig's
// signal table enters it (Nets) and as the simulated items are built from
// it. The masks select the machine types, the booms (bit n of the third
// 32-bit word = boom unit n) and the boom options that carry the signal; the
// all-ones mask stands for every value. The texts are not copied.
#ifndef HELVIKBASE_ITEMDESCRIPTOR_H
#define HELVIKBASE_ITEMDESCRIPTOR_H

#include <cstdint>

#include "ZelBasic/BitMask128.h"

struct ItemDescriptor {
    std::int32_t ioType = 0;
    std::int32_t signalNumber = -1;
    std::int32_t net = 0;
    std::int32_t unit = 0;
    std::int32_t channelCode = -1;
    BitMask128 machineTypeMask = BitMask128::ALL;
    BitMask128 boomMask = BitMask128::ALL;
    BitMask128 boomOptionMask = BitMask128::ALL;
    const char* tag = "";
    const char* signalName = "";
    const char* moduleText = "";
};

#endif
