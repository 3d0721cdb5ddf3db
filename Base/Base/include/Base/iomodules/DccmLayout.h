// The serial I/O unit (DCCM, module type 0) as both ends of its serial line
// see it: App's module object writes the init, poll and output packets and
// reads the unit's; the simulated unit does the reverse. Each packet is a
// type byte and up to eight data bytes, framed on the line as
// ZelByteStuffer says.
//
// Channels (channel numbers of the I/O table): the digital inputs
// (kDigitalChannels), the analog inputs (kAnalogChannels) and the outputs
// (kOutputChannels).
//
// Packets (type, data length):
//   kInitPacket     01  4  the NPN flags of inputs 0..7, 8..15, 16..17, the
//                          init value (the simulated unit's output watchdog
//                          in units of 10 ms)
//   kStatusPacket   02  6  the status word (bytes 0..3)
//   kAnalogPacket   03  8  six 10-bit values as FrameBits' split values
//   kDigitalPacket  04  3  input k in bit k
//   kOutputPacket   05  1  outputs 0 and 1 in bits 0 and 1
//   kPollPacket     80  0  asks for the inputs and the status
#ifndef BASE_IOMODULES_DCCMLAYOUT_H
#define BASE_IOMODULES_DCCMLAYOUT_H

#include <cstdint>

#include "Base/iomodules/IoModuleType.h"

namespace dccm {

constexpr IoModuleType describeType()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_IODCCM;
    type.name = "IoDccm";
    type.firstModuleNumber = 0;
    type.units = 4;
    type.channelTypes[0] = {VoIoDccmDigitalInPNP, VoIoDccmDigitalOut};
    type.analogInputs = {VoIoDccmAnalogIn};
    type.digitalInputs = {VoIoDccmDigitalInPNP, VoIoDccmDigitalInNPN};
    type.digitalOutputs = {VoIoDccmDigitalOut};
    type.ownModuleNumbers = false;
    return type;
}
inline constexpr IoModuleType kType = describeType();
constexpr std::int32_t kModuleType = kType.typeCode;
constexpr int kDigitalInputs = 18;
constexpr int kAnalogInputs = 6;
constexpr int kOutputs = 2;

extern const std::int32_t kDigitalChannels[kDigitalInputs];
extern const std::int32_t kAnalogChannels[kAnalogInputs];
extern const std::int32_t kOutputChannels[kOutputs];

constexpr std::uint8_t kInitPacket = 0x01;
constexpr std::uint8_t kStatusPacket = 0x02;
constexpr std::uint8_t kAnalogPacket = 0x03;
constexpr std::uint8_t kDigitalPacket = 0x04;
constexpr std::uint8_t kOutputPacket = 0x05;
constexpr std::uint8_t kPollPacket = 0x80;
constexpr long kInitLength = 4;
constexpr long kStatusLength = 6;
constexpr long kAnalogLength = 8;
constexpr long kDigitalLength = 3;
constexpr long kOutputLength = 1;
constexpr int kInitValueByte = 3;

} // namespace dccm

// Its entry in the list of descriptions (IoModuleTypes.h).
template <>
struct IoModuleDescriptionOf<IO_MODULE_IODCCM> : IoModuleDescriptionIs<&dccm::kType> {
};

#endif
