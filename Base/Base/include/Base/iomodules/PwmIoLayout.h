// The PWM I/O module (module type 31) as both ends of its bus see it: App's
// module object writes these frames and reads the module's, the simulated
// module reads App's and writes its own. Bits count as in FrameBits.h.
//
// Channels: OUT 1..16 (kOutChannels) and AIN 1..8 (kAinChannels), as
// channel numbers of the I/O table.
//
// Frames (function code, length):
//   kDigitalInFunction  3  3 bytes  OUT k's input in bit k, AIN k's in bit
//                                    16 + k
//   kOutFunction        4  6 bytes  one frame a block of four outputs: four
//                                    11-bit values from bit 0, the block in
//                                    bits 45-46, its toggle bit in bit 47
//   kAnalogInFunction   7  7 bytes  byte 0 the group (AIN 1..4, 5..8), four
//                                    12-bit values from bit 8
//   kReportFunction     9           byte 0 which report: 0 the status (6
//                                    bytes), 1 module status, 2 module
//                                    information
//   kPollFunction      10  1 byte   1 module status, 2 module information
//
// The initialisation record (kInitLength bytes into SDO object
// kInitObject):
//   0-1    AIN k's mode in bits 2k..2k+1
//   2-9    OUT k's mode in 3 bits, two a byte (bits 0-2, 3-5); bits 6-7 of
//          byte 2 the inputs' transmission mode, of byte 3 the send setting
//          2, of byte 4 the status's transmission mode
//   10-41  OUT k's channel value / 4 and its parameter, two bytes each
//   42-46  five periods in units of kPeriodUnitMs: byte 43 the inputs',
//          44 the status's, 46 the heartbeat's
//   47-53  the seven sync values
// Modes: OUT 0 not bound, 1 digital in, 2 digital out, 3 TruePWM, 4
// CurrentPWM; AIN 0 not bound, 1 current, 2 voltage, 3 digital in.
#ifndef BASE_IOMODULES_PWMIOLAYOUT_H
#define BASE_IOMODULES_PWMIOLAYOUT_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoModuleType.h"

// The type's software version configuration (its description's
// softwareVersion).
struct PwmIoSW_Version {
    static constexpr IoVersionItem kItem =
        IoVersionItem{}.withKey("PWMIO_SW_VERSION").withConfigurationId(199).withPlace(16);
    static constexpr int kCfgId = kItem.configurationId;
};

namespace pwmio {

// The database items of its status words (status 1, 2, module status 1, 2,
// module information 1, 2).
constexpr modulestatus::StatusItem kStatusItems[6] = {{-67, -68},   {-69, -70},   {-113, -115},
                                                      {-114, -116}, {-118, -120}, {-119, -121}};
constexpr IoModuleType describeType()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_PWMIO;
    type.name = "PwmIo";
    type.firstModuleNumber = iounit::kFirstPwmIo;
    type.units = iounit::kUnitsOfKind;
    type.channelTypes[0] = {VoPwmIoPWMAsDigitalIn, VoPwmIoAnalogInAsDigitalIn};
    type.central.configuration = 0;
    type.central.firstItem = 24;
    type.central.pattern = "CENTRAL_PWMIO_%d";
    type.boom.configuration = 7;
    type.boom.firstItem = 0;
    type.boom.pattern = "BOOM%d_PWMIO_%d";
    type.analogInputs = {VoPwmIoCurrentAnalogIn, VoPwmIoVoltageAnalogIn};
    type.digitalInputs = {VoPwmIoPWMAsDigitalIn, VoPwmIoAnalogInAsDigitalIn};
    type.digitalOutputs = {VoPwmIoDigitalOut};
    type.analogOutputs = {VoPwmIoTruePWM, VoPwmIoCurrentPWM};
    type.statusItems = modulestatus::listOf(kStatusItems);
    type.softwareVersion = PwmIoSW_Version::kItem;
    return type;
}
inline constexpr IoModuleType kType = describeType();
constexpr std::int32_t kModuleType = kType.typeCode;
constexpr int kOutputs = 16;
constexpr int kAnalogInputs = 8;
constexpr int kDigitalInputs = kOutputs + kAnalogInputs;
constexpr int kBlockOutputs = 4;
constexpr int kBlocks = kOutputs / kBlockOutputs;
constexpr int kGroupInputs = 4;
constexpr int kAnalogGroups = kAnalogInputs / kGroupInputs;

extern const std::int32_t kOutChannels[kOutputs];
extern const std::int32_t kAinChannels[kAnalogInputs];

constexpr std::uint16_t kDigitalInFunction = 3;
constexpr std::uint16_t kOutFunction = 4;
constexpr std::uint16_t kAnalogInFunction = 7;
constexpr std::uint16_t kReportFunction = 9;
constexpr std::uint16_t kPollFunction = 10;
constexpr long kDigitalInLength = 3;
constexpr long kOutLength = 6;
constexpr long kAnalogInLength = 7;
constexpr long kStatusLength = 6;

constexpr std::uint16_t kInitObject = 0x2202;
constexpr long kInitLength = 54;
constexpr int kOutValueByte = 10;
constexpr int kFirstPeriodByte = 42;
constexpr int kInputPeriodByte = 43;
constexpr int kStatusPeriodByte = 44;
constexpr int kHeartbeatPeriodByte = 46;
constexpr int kSyncValueByte = 47;
constexpr std::int32_t kPeriodUnitMs = kFramePeriodUnitMs;

// The modes of the initialisation record.
struct Modes {
    std::int32_t analog[kAnalogInputs] = {};
    std::int32_t output[kOutputs] = {};
    std::int32_t inputTransmission = 0;
    std::int32_t sendSetting2 = 0;
    std::int32_t statusTransmission = 0;
};

// Adds the modes to a record's bytes 0-9 (other bits kept).
void putModes(const Modes& modes, std::uint8_t* record);
Modes modesOf(const std::uint8_t* record);

// The payload of an output frame.
struct Out {
    std::int32_t values[kBlockOutputs] = {};
    std::int32_t block = 0;
    bool toggle = false;
};

// Writes all kOutLength bytes.
void putOut(const Out& out, std::uint8_t* data);
Out outOf(const std::uint8_t* data);

// The payload of an analog input frame.
struct AnalogIn {
    std::int32_t group = 0;
    std::int32_t values[kGroupInputs] = {};
};

// Writes all kAnalogInLength bytes.
void putAnalogIn(const AnalogIn& in, std::uint8_t* data);
AnalogIn analogInOf(const std::uint8_t* data);
// The group of an analog input frame of at least one byte.
std::int32_t analogGroupOf(const std::uint8_t* data);

} // namespace pwmio

// Its entry in the list of descriptions (IoModuleTypes.h).
template <>
struct IoModuleDescriptionOf<IO_MODULE_PWMIO> : IoModuleDescriptionIs<&pwmio::kType> {
};

#endif
