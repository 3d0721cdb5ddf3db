// The IoT2 I/O module (module type 12) as both ends of its bus see it:
// App's module object writes the output frames and the command messages
// and reads the input frames; the simulated module does the reverse.
//
// Channels (channel numbers of the I/O table):
//   kPwmOutputs[k]     output k (0..7): digital pins A and B and the
//                      output driving both pins
//   kDioPairs[p]       the digital pin pairs D/E 0..4
//   kLowSidePairs[p]   the low-side pin pairs F/G 0..1, whose encoder is
//                      kEncoderChannels[p]; kCounterChannel the counter
//                      and frequency input
//   kAnalogChannels[a] analog input a (0..11) in the order of the analog
//                      pairs: a = 2 p + k is channel k of pair p; analog
//                      group g's channel c is input kGroupInputs[g][c]
// Digital input i (0..29) is pin A, pin B of outputs 0..7, then the D/E
// pairs, then the F/G pairs (digitalInputChannel).
//
// Frames (function code, length):
//   kDigitalInFunction  3  5 bytes  byte 0 = 0, input i in bit i mod 8 of
//                                    byte 1 + i div 8
//                          7 bytes  byte 0 = 1: the encoders
//   kOutput1Function    4  8 bytes  outputs 0..4
//   kAnalogInFunction   5  8 bytes  an analog group, its number in byte 7
//                                    bits 6-7
//   kOutput2Function    6  8 bytes  outputs 5..7 and the D/E, F/G pins
//   kStatusFunction     9  7 bytes  the status frame and the replies
//   kMessageFunction   10           the commands, byte 0 the command
//                                    (k...Command); the channels
//                                    command enables analog input a in
//                                    bit a mod 8 of byte 1 + a div 8
#ifndef BASE_IOMODULES_IOT2LAYOUT_H
#define BASE_IOMODULES_IOT2LAYOUT_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoModuleType.h"

// The type's software version configuration (its description's
// softwareVersion).
struct IoT2SW_Version {
    static constexpr IoVersionItem kItem =
        IoVersionItem{}.withKey("IOT2_SW_VERSION").withConfigurationId(186).withPlace(9);
    static constexpr int kCfgId = kItem.configurationId;
};

namespace iot2 {

// The database items of its status words (status 1, 2, module status 1, 2,
// module information 1, 2).
constexpr modulestatus::StatusItem kStatusItems[6] = {{-91, -93},  {-92, -94},   {-98, -100},
                                                      {-99, -101}, {-326, -328}, {-327, -329}};
constexpr IoModuleType describeType()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_IOT2;
    type.name = "IoT2";
    type.firstModuleNumber = iounit::kFirstIoT2;
    type.units = iounit::kUnitsOfKind;
    type.channelTypes[0] = {VoIoT2AnalogIn10Bit, VoIoT2TruePWMSingle};
    type.channelTypes[1] = {VoIoT2Counter, VoIoT2RegRefTruePWMDouble};
    type.central.configuration = 4;
    type.central.firstItem = 8;
    type.central.pattern = "CENTRAL_IOT2_%d";
    type.boom.configuration = 3;
    type.boom.firstItem = 0;
    type.boom.pattern = "BOOM%d_IOT2_%d";
    type.analogInputs = {VoIoT2AnalogIn10Bit,  VoIoT2AnalogIn12Bit, VoIoT2Encoder,
                         VoIoT2DigOutAsAnalog, VoIoT2Counter,       VoIoT2FreqInput};
    type.digitalInputs = {VoIoT2DigitalInLowSideSensor, VoIoT2DigitalIn};
    type.digitalOutputs = {VoIoT2DigitalOutSinking, VoIoT2DigitalOut};
    type.analogOutputs = {VoIoT2DigOutAsAnalog, VoIoT2PWMDouble,       VoIoT2TruePWMDouble,      VoIoT2PWMSingle,
                          VoIoT2TruePWMSingle,  VoIoT2RegRefPWMDouble, VoIoT2RegRefTruePWMDouble};
    type.statusItems = modulestatus::listOf(kStatusItems);
    type.softwareVersion = IoT2SW_Version::kItem;
    type.modedAnalogInputs = {VoIoT2AnalogIn10Bit, VoIoT2AnalogIn12Bit};
    return type;
}
inline constexpr IoModuleType kType = describeType();
constexpr std::int32_t kModuleType = kType.typeCode;
constexpr int kOutputs = 8;
constexpr int kFirstOutputs = 5;
constexpr int kDioPairCount = 5;
constexpr int kLowSidePairCount = 2;
constexpr int kAnalogInputs = 12;
constexpr int kAnalogGroups = 2;
constexpr int kGroupChannels = 6;
constexpr int kFirstLowSideInput = 2 * (kOutputs + kDioPairCount);
constexpr int kDigitalInputs = kFirstLowSideInput + 2 * kLowSidePairCount;

struct OutputChannels {
    std::int32_t pinA;
    std::int32_t pinB;
    std::int32_t both;
};

constexpr OutputChannels kPwmOutputs[kOutputs] = {
    {108, 109, 128}, {110, 111, 0}, {112, 113, 129}, {114, 115, 1},
    {118, 119, 3},   {8, 9, 130},   {120, 121, 4},   {10, 11, 131},
};
constexpr std::int32_t kDioPairs[kDioPairCount][2] = {{106, 107}, {6, 7}, {116, 117}, {122, 123}, {124, 125}};
constexpr std::int32_t kLowSidePairs[kLowSidePairCount][2] = {{21, 22}, {29, 30}};
constexpr std::int32_t kEncoderChannels[kLowSidePairCount] = {19, 18};
constexpr std::int32_t kCounterChannel = 106;
constexpr std::int32_t kAnalogChannels[kAnalogInputs] = {23, 24, 102, 103, 104, 105, 25, 26, 126, 127, 27, 28};
constexpr int kGroupInputs[kAnalogGroups][kGroupChannels] = {{0, 2, 3, 4, 5, 6}, {1, 7, 8, 9, 10, 11}};

constexpr std::uint16_t kDigitalInFunction = 3;
constexpr std::uint16_t kOutput1Function = 4;
constexpr std::uint16_t kAnalogInFunction = 5;
constexpr std::uint16_t kOutput2Function = 6;
constexpr std::uint16_t kStatusFunction = 9;
constexpr std::uint16_t kMessageFunction = 10;
constexpr long kDigitalInLength = 5;
constexpr long kEncoderLength = 7;
constexpr long kAnalogInLength = 8;
constexpr long kOutputLength = 8;
constexpr long kStatusLength = 7;
constexpr std::uint8_t kDigitalInType = 0;
constexpr std::uint8_t kEncoderType = 1;

constexpr std::uint8_t kChannelsCommand = 0;
constexpr std::uint8_t kOutputs1Command = 1;
constexpr std::uint8_t kOutputs2Command = 2;
constexpr std::uint8_t kTimingCommand = 3;
constexpr std::uint8_t kEncoderCommand = 8;
// The two polls.
constexpr std::uint8_t kModuleStatusCommand = 9;
constexpr std::uint8_t kModuleInfoCommand = 10;

// The timing command (kTimingCommand): the period byte (in units of
// kFramePeriodUnitMs) and the two-bit mode in byte 6 of each kind of input
// frame (the encoders' as the analog groups'); the supervision time in byte
// 4, the heartbeat's in byte 5, the silent-when-stopped flag in byte 6 bit 7.
constexpr InputTiming kDigitalInTiming = {1, 6, 0};
constexpr InputTiming kAnalogInTiming = {2, 6, 2};
constexpr InputTiming kStatusTiming = {3, 6, 4};

// The channel of analog group g's channel c.
constexpr std::int32_t groupChannel(int group, int channel) { return kAnalogChannels[kGroupInputs[group][channel]]; }

// The payload of an analog group's frame (kAnalogInFunction): the low bytes
// of the values in bytes 0..5; value 0 of 12 bits with bits 8-11 in byte 6
// bits 0-3, values 1..5 of 10 bits with bits 8-9 in byte 6 bits 4-7 and
// byte 7 bits 0-5; the group in byte 7 bits 6-7.
struct AnalogIn {
    std::int32_t group = 0;
    std::int32_t values[kGroupChannels] = {};
};

// Writes all kAnalogInLength bytes.
void putAnalogIn(const AnalogIn& in, std::uint8_t* data);
AnalogIn analogInOf(const std::uint8_t* data);
// The group alone, which tells the group a frame is for.
std::int32_t analogInGroup(const std::uint8_t* data);

// Where the output frames (kOutput1Function, kOutput2Function) have, as
// frame bits (FrameBits.h), the two bits above the low byte of output k's
// value (the low byte in byte k) and its pins A and B, k counted in the
// frame; the second frame's D/E and F/G pairs' pins A and B; and the bit
// that each new frame flips.
constexpr int output1HighBit(int k) { return k < 4 ? 8 * 5 + 2 * k : 8 * 6 + 6; }
constexpr int output1PinsBit(int k) { return k < 3 ? 8 * 6 + 2 * k : 8 * 7 + 2 * (k - 3); }
constexpr int output2HighBit(int k) { return 8 * 3 + 2 * k; }
constexpr int output2PinsBit(int k) { return 8 * 4 + 2 * k; }
constexpr int dioPairBit(int pair) { return 8 * 5 + 2 * pair; }
constexpr int lowSidePairBit(int pair) { return 8 * 7 + 2 * pair; }
constexpr int kOutputToggleBit = 8 * 7 + 7;

constexpr int kFirstAnalogEnableByte = 1;

inline bool analogEnabled(const std::uint8_t* command, int input)
{
    return ((command[kFirstAnalogEnableByte + input / 8] >> (input % 8)) & 1) != 0;
}
inline void enableAnalog(std::uint8_t* command, int input)
{
    command[kFirstAnalogEnableByte + input / 8] =
        static_cast<std::uint8_t>(command[kFirstAnalogEnableByte + input / 8] | (1U << (input % 8)));
}

// The channel of digital input i.
constexpr std::int32_t digitalInputChannel(int input)
{
    const int pin = input % 2;
    const int pair = input / 2;
    if (pair < kOutputs) {
        return pin == 0 ? kPwmOutputs[pair].pinA : kPwmOutputs[pair].pinB;
    }
    if (pair < kOutputs + kDioPairCount) {
        return kDioPairs[pair - kOutputs][pin];
    }
    return kLowSidePairs[pair - kOutputs - kDioPairCount][pin];
}

// The digital input on the channel, -1 for none.
inline int digitalInputOf(std::int32_t channel)
{
    for (int input = 0; input < kDigitalInputs; ++input) {
        if (digitalInputChannel(input) == channel) {
            return input;
        }
    }
    return -1;
}

// Where the channel is in the analog groups: kGroupChannels g + c for
// group g's channel c, -1 for none.
inline int groupPositionOf(std::int32_t channel)
{
    for (int group = 0; group < kAnalogGroups; ++group) {
        for (int at = 0; at < kGroupChannels; ++at) {
            if (groupChannel(group, at) == channel) {
                return kGroupChannels * group + at;
            }
        }
    }
    return -1;
}

} // namespace iot2

// Its entry in the list of descriptions (IoModuleTypes.h).
template <>
struct IoModuleDescriptionOf<IO_MODULE_IOT2> : IoModuleDescriptionIs<&iot2::kType> {
};

#endif
