// What the configuration messages of the MMI, PWM and power I/O modules
// share: the collection of the channels' modes from the signal types the
// I/O table binds on them, over the units whose signals configure the
// module (net 1: the own unit; net 0 with the master flag: every active
// boom unit), and the packing of the record's values.
#ifndef IOFSM_SRC_VOIOMODULEINIT_H
#define IOFSM_SRC_VOIOMODULEINIT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IoTypes.h"

namespace zel::io {
class ChannelGroupInitItem;
class IIoTable;
} // namespace zel::io

// A signal type and the channel mode it gives.
struct VoModeMatch {
    IoType type;
    std::int32_t mode;
};

// Calls collect for each unit whose signals configure the module; a net
// other than 0 and 1 is a failed check (source, netLine, net).
void voForEachConfigUnit(std::int32_t net, bool master, const char* source, std::int32_t netLine,
                         const std::function<void(std::int32_t unit)>& collect);

// Takes the mode of the first match the table binds on the channel: a
// channel keeps its first mode, a different second one is a failed check
// (source, line, the second).
void voCollectMode(std::int32_t& mode, zel::io::IIoTable& table, std::initializer_list<VoModeMatch> matches,
                   std::int32_t channel, const IoSignalParent& parent, const char* source, std::int32_t line);

// The PWM channels' first value (a quarter of it) and second value from
// the record by each channel's mode, two bytes a channel from the buffer
// on.
template <class Record>
void voPutPwmValues(const Record& record, const std::int32_t* modes, int count, std::uint8_t* buffer)
{
    for (int k = 0; k < count; ++k) {
        const std::uint32_t channel = static_cast<std::uint32_t>(k);
        buffer[2 * k] = lowByte(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(record.getChannelValue(channel, modes[k])) / 4U));
        buffer[2 * k + 1] = lowByte(record.getChannelParam(channel, modes[k]));
    }
}

// Periods as their bytes, and sync values as their low bytes, from the
// buffer on.
void voPutPeriods(std::uint8_t* buffer, std::initializer_list<std::int32_t> periodsMs);
void voPutLowBytes(std::uint8_t* buffer, std::initializer_list<std::int32_t> values);

// The MMI and PWM modules' five periods (the record's times 1, 2, 3, 5, 4)
// and seven sync values (its options 1, 3, 2, 4, 5, 6, 7).
void voPutPeriodsAndSync(const zel::io::ChannelGroupInitItem& record, std::uint8_t* periods, std::uint8_t* sync);

#endif
