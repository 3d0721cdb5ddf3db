// The decoder T2 (module type 11) as both ends of its bus see it: App's
// module object writes the output frames and the initialisation messages
// and reads the input frames; the simulated module does the reverse.
//
// Channels (channel numbers of the I/O table): analog group g's inputs from
// kFirstAnalogChannel + kGroupInputs g; digital inputs 0..11 (the pins)
// from kFirstDigitalInChannel, the five key inputs from kFirstKeyChannel;
// digital output k at digitalOutputChannel(k), the analog outputs at
// kAnalogOutChannels (each shares its pin with a digital output); the
// serial ports at kSerialChannels. The counters and encoders (kCounters,
// kEncoders) read pins from their first channel on.
//
// Frames (function code, byte 0 the type):
//   kInputFunction    3  0, 1  an analog group: the low bytes in bytes
//                              1..5, bits 8-9 of input k in byte 6 + k / 4
//                              at bit 2 (k mod 4)
//                        2     the digital inputs
//                        4..8  the counters and encoders (their type),
//                              16 bits a value from byte 1
//   kOutputFunction   4  0     digital output k in bit 8 + k
//                        1     the analog outputs, 16 bits each from byte 1
//   kKeyboardFunction 5        the kKeys keys, key k in bit 8 + k
//   kSerialInFunction 7        bytes the module received on a port
//   kSerialOutFunction 8       bytes for a port to send
//   kStatusFunction   9        the status frame
//   kMessageFunction 10        the initialisation messages, byte 0 the
//                              message type (k...Message)
#ifndef BASE_IOMODULES_DECT2LAYOUT_H
#define BASE_IOMODULES_DECT2LAYOUT_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoModuleType.h"
#include "ZelGeneral/can/OpPanel.h"

// The type's software version configuration (its description's
// softwareVersion).
struct DecT2SW_Version {
    static constexpr IoVersionItem kItem =
        IoVersionItem{}.withKey("DECT2_SW_VERSION").withConfigurationId(185).withPlace(12);
    static constexpr int kCfgId = kItem.configurationId;
};

namespace dect2 {

// The database items of its status words (status).
constexpr modulestatus::StatusItem kStatusItems[1] = {{-59, -60}};
constexpr IoModuleType describeType()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_DECT2;
    type.name = "DecT2";
    type.firstModuleNumber = iounit::kFirstDecT2;
    type.units = iounit::kUnitsOfKind;
    type.channelTypes[0] = {VoDecT2AnalogIn, VoDecT2PWM};
    type.channelTypes[1] = {VoDecT2LeverAxis, VoDecT2SComType};
    type.central.configuration = 4;
    type.central.firstItem = 0;
    type.central.pattern = "CENTRAL_DECT2_%d";
    type.boom.configuration = 4;
    type.boom.firstItem = 16;
    type.boom.pattern = "BOOM%d_DECT2_%d";
    type.analogInputs = {VoDecT2AnalogIn, VoDecT2CounterIn, VoDecT2Encoder, VoDecT2LeverAxis};
    type.digitalInputs = {VoDecT2DigitalIn};
    type.digitalOutputs = {VoDecT2DigitalOut};
    type.analogOutputs = {VoDecT2Freq, VoDecT2PWM};
    type.statusItems = modulestatus::listOf(kStatusItems);
    type.leverAxes = {VoDecT2LeverAxis};
    type.serialChannels = {VoDecT2SComType};
    type.softwareVersion = DecT2SW_Version::kItem;
    type.panelLeds.panelType = OpPanel::kDecT2Panel;
    type.panelLeds.leds = 35;
    return type;
}
inline constexpr IoModuleType kType = describeType();
constexpr std::int32_t kModuleType = kType.typeCode;
constexpr int kAnalogGroups = 2;
constexpr int kGroupInputs = 5;
constexpr int kPins = 12;
constexpr int kKeyInputs = 5;
constexpr int kDigitalInputs = kPins + kKeyInputs;
constexpr int kDigitalOutputs = 31;
constexpr int kAnalogOutputs = 3;
constexpr int kSerialPorts = 2;
constexpr int kKeys = 35;

constexpr std::int32_t kFirstAnalogChannel = 44;
constexpr std::int32_t kFirstDigitalInChannel = 54;
constexpr std::int32_t kFirstKeyChannel = 92;
constexpr std::int32_t kAnalogOutChannels[kAnalogOutputs] = {90, 91, 66};
constexpr std::int32_t kSerialChannels[kSerialPorts] = {43, 42};

// A counter or encoder: its frame type, its first channel and how many
// values (pins) it reads.
struct PinValues {
    std::uint8_t type;
    std::int32_t firstChannel;
    int values;
};
constexpr PinValues kCounters[3] = {{4, 54, 3}, {5, 57, 3}, {6, 64, 2}};
constexpr PinValues kEncoders[2] = {{7, 64, 1}, {8, 54, 3}};

constexpr std::uint16_t kInputFunction = 3;
constexpr std::uint16_t kOutputFunction = 4;
constexpr std::uint16_t kKeyboardFunction = 5;
constexpr std::uint16_t kSerialInFunction = 7;
constexpr std::uint16_t kSerialOutFunction = 8;
constexpr std::uint16_t kStatusFunction = 9;
constexpr std::uint16_t kMessageFunction = 10;
constexpr long kDigitalInLength = 4;
constexpr long kAnalogInLength = 8;
constexpr long kKeyboardLength = 6;
constexpr std::uint8_t kDigitalInType = 2;
constexpr std::uint8_t kDigitalOutType = 0;
constexpr std::uint8_t kAnalogOutType = 1;

constexpr std::uint8_t kAnalogEnablesMessage = 0;
constexpr std::uint8_t kPinModesMessage = 1;
constexpr std::uint8_t kKeyboardMessage = 2;
constexpr std::uint8_t kOutputModesMessage = 3;
constexpr std::uint8_t kFirstPortMessage = 4;
constexpr std::uint8_t kPeriodsMessage = 6;
constexpr std::uint8_t kModesMessage = 7;
constexpr std::uint8_t kSyncMessage = 9;
constexpr std::uint8_t kSecondSyncMessage = 10;

// How the periods message (kPeriodsMessage, a period a byte in units of
// kPeriodUnitMs) and the modes message (kModesMessage, a two-bit mode a
// frame kind) set the transmission of each kind of input frame.
constexpr int kFirstPeriodByte = 1;
constexpr std::int32_t kPeriodUnitMs = kFramePeriodUnitMs;
constexpr InputTiming kDigitalInTiming = {1, 1, 0};
constexpr InputTiming kAnalogInTiming = {2, 1, 2};
constexpr InputTiming kKeyboardTiming = {3, 1, 4};
constexpr InputTiming kPinValuesTiming = {4, 1, 6}; // the counters and encoders
constexpr InputTiming kStatusTiming = {5, 2, 0};

// Where the pin modes message (kPinModesMessage) has pin p's four-bit mode,
// the keyboard message (kKeyboardMessage, its setting in byte 1) the switch
// of key input i, and the output modes message (kOutputModesMessage) analog
// output k's two-bit mode, as frame bits (FrameBits.h).
constexpr int kPinModeWidth = 4;
constexpr int kOutputModeWidth = 2;
constexpr int pinModeBit(int pin) { return 8 + kPinModeWidth * pin; }
constexpr int keyInputBit(int input) { return 16 + input; }
constexpr int outputModeBit(int output) { return 8 + kOutputModeWidth * output; }

// A serial frame (kSerialInFunction, kSerialOutFunction): byte 0 the count
// of bytes (up to kSerialBytes, from byte 1) times 16 plus the port.
constexpr int kSerialBytes = 7;
constexpr std::uint8_t serialHead(int count, int port) { return static_cast<std::uint8_t>(count * 16 + port); }
constexpr int serialCount(std::uint8_t head) { return head / 16; }

// The serial ports' rates by the setting of their message.
constexpr std::int32_t kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400};

// The channel of digital input i.
constexpr std::int32_t digitalInputChannel(int input)
{
    return input < kPins ? kFirstDigitalInChannel + input : kFirstKeyChannel + (input - kPins);
}

// The channel of digital output k.
constexpr std::int32_t digitalOutputChannel(int output)
{
    return output < 25 ? 67 + output : (output < 30 ? 97 + (output - 25) : 66);
}

// The frame bits (FrameBits.h) of digital input i and digital output k:
// the pins from bit 8 (bytes 1 and 2), the key inputs from bit 24 (byte 3);
// the outputs from bit 8.
constexpr int digitalInputBit(int input) { return 8 + (input < kPins ? input : input + 4); }
constexpr int digitalOutputBit(int output) { return 8 + output; }

// The payload of an analog group's frame.
struct AnalogIn {
    std::int32_t group = 0;
    std::int32_t values[kGroupInputs] = {};
};

// Writes all kAnalogInLength bytes.
void putAnalogIn(const AnalogIn& in, std::uint8_t* data);
AnalogIn analogInOf(const std::uint8_t* data);

} // namespace dect2

// Its entry in the list of descriptions (IoModuleTypes.h).
template <>
struct IoModuleDescriptionOf<IO_MODULE_DECT2> : IoModuleDescriptionIs<&dect2::kType> {
};

#endif
