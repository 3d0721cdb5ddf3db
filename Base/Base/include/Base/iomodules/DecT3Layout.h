// The decoder T3 (module type 21) as both ends of its bus see it: App's
// module object writes the output frames and the initialisation messages
// and reads the input frames; the simulated module does the reverse. Bits
// count as in FrameBits.h.
//
// Channels (channel numbers of the I/O table): analog group g's six inputs
// from kFirstAnalogChannel + 6 g; digital inputs 0..22 from
// kFirstDigitalInChannel, 23..34 from kSharedDigitalInChannel (the analog
// channels of groups 2 and 3); digital outputs from kFirstDigitalOutChannel;
// the two LED feed switches from kFirstLedSwitchChannel, their duty cycles
// from kFirstLedDutyChannel.
//
// Frames (function code, byte 0 the type, length):
//   kInputFunction    3  0..3  8 bytes  analog group: the group in bits 0-3
//                                        of byte 0, the low bytes in bytes
//                                        1..6, bits 8-9 of inputs 0..3 in
//                                        byte 7, of inputs 4, 5 in byte 0
//                                        bits 4-7
//                        4     6 bytes  digital input k in bit 8 + k
//                        6     7 bytes  the encoders
//   kOutputFunction   4  0     8 bytes  digital output k in bit 8 + k
//                        1     4 bytes  the LED feed switches in byte 1
//                                        bits 0, 1, their duty cycles in
//                                        bytes 2, 3
//   kStatusFunction   9        5 bytes  status part 1 (bytes 0-2), part 2
//                                        (bytes 3-4)
//   kMessageFunction 10                 the initialisation messages, byte 0
//                                        the message type (k...Message)
#ifndef BASE_IOMODULES_DECT3LAYOUT_H
#define BASE_IOMODULES_DECT3LAYOUT_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoModuleType.h"
#include "ZelGeneral/can/OpPanel.h"

// The type's software version configuration (its description's
// softwareVersion).
struct DecT3SW_Version {
    static constexpr IoVersionItem kItem =
        IoVersionItem{}.withKey("DECT3_SW_VERSION").withConfigurationId(191).withPlace(13);
    static constexpr int kCfgId = kItem.configurationId;
};

namespace dect3 {

// The database items of its status words (status 1, 2).
constexpr modulestatus::StatusItem kStatusItems[2] = {{-61, -62}, {-63, -64}};
constexpr IoModuleType describeType()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_DECT3;
    type.name = "DecT3";
    type.firstModuleNumber = iounit::kFirstDecT3;
    type.units = iounit::kUnitsOfKind;
    type.channelTypes[0] = {VoDecT3AnalogIn, VoDecT3AnalogOut};
    type.central.configuration = 5;
    type.central.firstItem = 0;
    type.central.pattern = "CENTRAL_DECT3_%d";
    type.boom.configuration = 5;
    type.boom.firstItem = 8;
    type.boom.pattern = "BOOM%d_DECT3_%d";
    type.analogInputs = {VoDecT3AnalogIn, VoDecT3Encoder, VoDecT3LeverAxis};
    type.digitalInputs = {VoDecT3DigitalIn};
    type.digitalOutputs = {VoDecT3DigitalOut};
    type.analogOutputs = {VoDecT3AnalogOut};
    type.statusItems = modulestatus::listOf(kStatusItems);
    type.leverAxes = {VoDecT3LeverAxis};
    type.softwareVersion = DecT3SW_Version::kItem;
    type.panelLeds.panelType = OpPanel::kDecT3Panel;
    type.panelLeds.leds = 56;
    return type;
}
inline constexpr IoModuleType kType = describeType();
constexpr std::int32_t kModuleType = kType.typeCode;
constexpr int kAnalogGroups = 4;
constexpr int kGroupInputs = 6;
constexpr int kDigitalInputs = 35;
constexpr int kFirstSharedDigitalInput = 23;
constexpr int kDigitalOutputs = 56;
constexpr int kLedFeeds = 2;
constexpr int kKeys = 50;

constexpr std::int32_t kFirstAnalogChannel = 161;
constexpr std::int32_t kFirstDigitalInChannel = 185;
constexpr std::int32_t kSharedDigitalInChannel = 173;
constexpr std::int32_t kFirstDigitalOutChannel = 224;
constexpr std::int32_t kFirstLedSwitchChannel = 280;
constexpr std::int32_t kFirstLedDutyChannel = 282;

constexpr std::uint16_t kInputFunction = 3;
constexpr std::uint16_t kOutputFunction = 4;
constexpr std::uint16_t kKeyboardFunction = 5;
constexpr std::uint16_t kStatusFunction = 9;
constexpr std::uint16_t kMessageFunction = 10;
constexpr std::uint8_t kDigitalInType = 4;
constexpr std::uint8_t kEncoderType = 6;
constexpr std::uint8_t kDigitalOutType = 0;
constexpr std::uint8_t kLedFeedType = 1;
constexpr long kAnalogInLength = 8;
constexpr long kDigitalInLength = 6;
constexpr long kEncoderLength = 7;
constexpr long kKeyboardLength = 8;
constexpr long kStatusLength = 5;
constexpr long kDigitalOutLength = 8;
constexpr long kLedFeedLength = 4;
constexpr int kFirstBit = 8;

constexpr std::uint8_t kAnalogEnablesMessage = 0;
constexpr std::uint8_t kFirstModesMessage = 1;
constexpr std::uint8_t kSecondModesMessage = 2;
constexpr std::uint8_t kKeyboardMessage = 3;
constexpr std::uint8_t kPeriodsMessage = 6;
constexpr std::uint8_t kModesMessage = 7;
constexpr std::uint8_t kSyncMessage = 9;
constexpr std::uint8_t kSecondSyncMessage = 10;

// How the periods message (kPeriodsMessage, a period a byte in units of
// kPeriodUnitMs) and the modes message (kModesMessage, the modes in byte
// kModesByte) set the transmission of each kind of input frame.
constexpr int kFirstPeriodByte = 1;
constexpr int kModesByte = 1;
constexpr std::int32_t kPeriodUnitMs = kFramePeriodUnitMs;
constexpr InputTiming kDigitalInTiming = {1, kModesByte, 0};
constexpr InputTiming kAnalogInTiming = {2, kModesByte, 2};
constexpr InputTiming kKeyboardTiming = {3, kModesByte, 4};
constexpr InputTiming kEncoderTiming = {4, kModesByte, 6};
constexpr InputTiming kStatusTiming = {5, kModesByte, 6};

// The channel number of digital input k.
inline std::int32_t digitalInputChannel(int k)
{
    return k < kFirstSharedDigitalInput ? kFirstDigitalInChannel + k
                                        : kSharedDigitalInChannel + (k - kFirstSharedDigitalInput);
}

// The payload of an analog group's frame.
struct AnalogIn {
    std::int32_t group = 0;
    std::int32_t values[kGroupInputs] = {};
};

// Writes all kAnalogInLength bytes.
void putAnalogIn(const AnalogIn& in, std::uint8_t* data);
AnalogIn analogInOf(const std::uint8_t* data);

// The payload of the LED feed frame.
struct LedFeed {
    bool switches[kLedFeeds] = {};
    std::int32_t duty[kLedFeeds] = {};
};

// Writes all kLedFeedLength bytes.
void putLedFeed(const LedFeed& feed, std::uint8_t* data);
LedFeed ledFeedOf(const std::uint8_t* data);

} // namespace dect3

// Its entry in the list of descriptions (IoModuleTypes.h).
template <>
struct IoModuleDescriptionOf<IO_MODULE_DECT3> : IoModuleDescriptionIs<&dect3::kType> {
};

#endif
