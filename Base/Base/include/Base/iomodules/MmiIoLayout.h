// The MMI I/O module (module type 32) as both ends of its bus see it: App's
// module object writes these frames and reads the module's, the simulated
// module reads App's and writes its own. Bits count as in FrameBits.h.
//
// Channels: DIO 1..22 (kDioChannels), EDIO 1, 2 (kEdioChannels), PWM 1..4
// (kPwmChannels) and AIN 1..12 (kAinChannels), as channel numbers of the
// I/O table. The digital outputs are DIO 1..22 then EDIO 1, 2; the digital
// inputs those, then PWM 1..4, then AIN 7..12.
//
// Frames (function code, length):
//   kDigitalInFunction  3  5 bytes  digital input k in bit k
//   kOut1Function       4  3 bytes  digital output k in bit k
//   kOut2Function       6  6 bytes  PWM k's 11-bit value from bit 11 k, the
//                                    toggle bit in bit 47
//   kAnalogInFunction   7  8 bytes  the group in bits 60-63; groups 0, 1:
//                                    AIN 1..5, 6..10 as 12-bit values from
//                                    bit 0; group 2: AIN 11, 12 and the
//                                    16-bit counter in bits 24-39
//   kReportFunction     9           byte 0 which report: 0 the status (6
//                                    bytes), 1 module status, 2 module
//                                    information
//   kPollFunction      10  1 byte   1 module status, 2 module information
//
// The initialisation record (kInitLength bytes into SDO object
// kInitObject):
//   0-5    DIO k's mode in bits 2k..2k+1; EDIO 1's in bits 45-47
//   6      EDIO 2's mode in bits 0-1, the init flag in bit 3
//   6-9    AIN k's mode in bits 52 + 2k..53 + 2k; byte 9 bits 4-5 the
//          analog inputs' transmission mode, bits 6-7 the status's
//   10-11  PWM 1, 2 modes in byte 10 bits 0-2, 3-5, PWM 3, 4 in byte 11;
//          byte 10 bits 6-7 the digital inputs' transmission mode
//   12-19  PWM k's channel value / 4 and its parameter, two bytes each
//   20-24  five periods in units of kPeriodUnitMs: the analog inputs', the
//          digital inputs', the status's, one more, the heartbeat's
//   25-31  the seven sync values
// Modes: DIO, EDIO 0 not bound, 1 digital in, 2 digital out, EDIO also 3
// counter, 4 encoder; PWM 1 digital in, 2 digital out, 3 TruePWM, 4
// CurrentPWM; AIN 1 current, 2 voltage, 3 digital in (AIN 7..12).
#ifndef BASE_IOMODULES_MMIIOLAYOUT_H
#define BASE_IOMODULES_MMIIOLAYOUT_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoModuleType.h"

// The type's software version configuration (its description's
// softwareVersion).
struct MmiIoSW_Version {
    static constexpr IoVersionItem kItem =
        IoVersionItem{}.withKey("MMIIO_SW_VERSION").withConfigurationId(200).withPlace(17);
    static constexpr int kCfgId = kItem.configurationId;
};

namespace mmiio {

// The database items of its status words (status 1, 2, module status 1, 2,
// module information 1, 2).
constexpr modulestatus::StatusItem kStatusItems[6] = {{-71, -72},   {-73, -74},   {-123, -125},
                                                      {-124, -126}, {-128, -130}, {-129, -131}};
constexpr IoModuleType describeType()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_MMIIO;
    type.name = "MmiIo";
    type.firstModuleNumber = iounit::kFirstMmiIo;
    type.units = iounit::kUnitsOfKind;
    type.channelTypes[0] = {VoMmiIoDigitalIn, VoMmiIoEncoder};
    type.central.configuration = 8;
    type.central.firstItem = 0;
    type.central.pattern = "CENTRAL_MMIIO_%d";
    type.boom.configuration = 8;
    type.boom.firstItem = 8;
    type.boom.pattern = "BOOM%d_MMIIO_%d";
    type.analogInputs = {VoMmiIoCurrentAnalogIn, VoMmiIoVoltageAnalogIn, VoMmiIoCounter, VoMmiIoEncoder};
    type.digitalInputs = {VoMmiIoDigitalIn};
    type.digitalOutputs = {VoMmiIoDigitalOut};
    type.analogOutputs = {VoMmiIoTruePWM, VoMmiIoCurrentPWM};
    type.statusItems = modulestatus::listOf(kStatusItems);
    type.softwareVersion = MmiIoSW_Version::kItem;
    return type;
}
inline constexpr IoModuleType kType = describeType();
constexpr std::int32_t kModuleType = kType.typeCode;
constexpr int kDioChannelCount = 22;
constexpr int kEdioChannelCount = 2;
constexpr int kPwmChannelCount = 4;
constexpr int kAinChannelCount = 12;
constexpr int kDigitalOutputs = kDioChannelCount + kEdioChannelCount;
constexpr int kFirstAinAsDigitalIn = 6;
constexpr int kDigitalInputs = kDigitalOutputs + kPwmChannelCount + kAinChannelCount - kFirstAinAsDigitalIn;
constexpr int kAnalogGroups = 3;
constexpr int kGroupInputs = 5;
constexpr int kCounterGroup = 2;
constexpr int kCounterGroupInputs = 2;

extern const std::int32_t kDioChannels[kDioChannelCount];
extern const std::int32_t kEdioChannels[kEdioChannelCount];
extern const std::int32_t kPwmChannels[kPwmChannelCount];
extern const std::int32_t kAinChannels[kAinChannelCount];

constexpr std::uint16_t kDigitalInFunction = 3;
constexpr std::uint16_t kOut1Function = 4;
constexpr std::uint16_t kOut2Function = 6;
constexpr std::uint16_t kAnalogInFunction = 7;
constexpr std::uint16_t kReportFunction = 9;
constexpr std::uint16_t kPollFunction = 10;
constexpr long kDigitalInLength = 5;
constexpr long kOut1Length = 3;
constexpr long kOut2Length = 6;
constexpr long kAnalogInLength = 8;
constexpr long kStatusLength = 6;

constexpr std::uint16_t kInitObject = 0x2203;
constexpr long kInitLength = 32;
constexpr int kPwmValueByte = 12;
constexpr int kAnalogPeriodByte = 20;
constexpr int kDigitalPeriodByte = 21;
constexpr int kStatusPeriodByte = 22;
constexpr int kHeartbeatPeriodByte = 24;
constexpr int kSyncValueByte = 25;
constexpr std::int32_t kPeriodUnitMs = kFramePeriodUnitMs;

// The modes of the initialisation record.
struct Modes {
    std::int32_t dio[kDioChannelCount] = {};
    std::int32_t edio[kEdioChannelCount] = {};
    std::int32_t ain[kAinChannelCount] = {};
    std::int32_t pwm[kPwmChannelCount] = {};
    bool initFlag = false;
    std::int32_t analogTransmission = 0;
    std::int32_t statusTransmission = 0;
    std::int32_t digitalTransmission = 0;

    // The mode of digital output k (DIO, then EDIO).
    std::int32_t digitalOutput(int k) const { return k < kDioChannelCount ? dio[k] : edio[k - kDioChannelCount]; }
};

// Adds the modes to a record's bytes 0-11 (other bits kept).
void putModes(const Modes& modes, std::uint8_t* record);
Modes modesOf(const std::uint8_t* record);

// The channel number of digital output k and of digital input k.
std::int32_t digitalOutputChannel(int k);
std::int32_t digitalInputChannel(int k);

// The payload of output frame 2.
struct Out2 {
    std::int32_t values[kPwmChannelCount] = {};
    bool toggle = false;
};

// Writes all kOut2Length bytes.
void putOut2(const Out2& out, std::uint8_t* data);
Out2 out2Of(const std::uint8_t* data);

// The payload of an analog input frame; group 2 holds two values and the
// counter.
struct AnalogIn {
    std::int32_t group = 0;
    std::int32_t values[kGroupInputs] = {};
    std::uint16_t counter = 0;
};

// Writes all kAnalogInLength bytes.
void putAnalogIn(const AnalogIn& in, std::uint8_t* data);
AnalogIn analogInOf(const std::uint8_t* data);
// The group of an analog input frame of kAnalogInLength bytes.
std::int32_t analogGroupOf(const std::uint8_t* data);

} // namespace mmiio

// Its entry in the list of descriptions (IoModuleTypes.h).
template <>
struct IoModuleDescriptionOf<IO_MODULE_MMIIO> : IoModuleDescriptionIs<&mmiio::kType> {
};

#endif
