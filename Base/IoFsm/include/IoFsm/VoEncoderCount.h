// The count an encoder channel's 16-bit sample stands for, by the
// channel's options:
//
//     signed    the sample as a signed 16-bit number
//     extended  the signed sample plus 65536 x turns, a turn counted when
//               the sample jumps by more than half the 16-bit range
//     neither   the sample as an unsigned 16-bit number
//
// The encoder channels of every module type that has them count alike.
#ifndef IOFSM_VOENCODERCOUNT_H
#define IOFSM_VOENCODERCOUNT_H

#include <cstdint>

#include "Base/iotable/IoTypes.h"

class AinItem;
class ProcessIdent;

namespace zel::io {
class IIoTable;
} // namespace zel::io

struct VoEncoderCount {
    bool isSigned = false;
    bool extended = false;
    std::int16_t previous = 0;
    std::int32_t turns = 0;

    // The count of the sample; an extended count takes it as the previous
    // one.
    std::int32_t decode(std::uint16_t sample);
    // Binds item to the encoder input of the type the table has on the
    // channel and takes signed and extended from the channel's options (bits
    // 64 and 66), where it has any; false, with item and options as they
    // were, when the table has no such input.
    bool bind(zel::io::IIoTable& table, IoType type, std::int32_t channel, const IoSignalParent& parent,
              const ProcessIdent& process, AinItem& item);
};

#endif
