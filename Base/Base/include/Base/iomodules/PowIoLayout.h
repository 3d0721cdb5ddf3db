// The power I/O module (module type 30) as both ends of its bus see it: App's
// module object writes these frames and reads the module's, the simulated
// module reads App's and writes its own. Payloads are little-endian; bit n
// is bit n mod 8 of byte n / 8.
//
// Channels: POUT 1..8 (kPowerChannels), PWM 1..4 (kPwmChannels) and the
// H-bridge (kHBridgeChannel), as channel numbers of the I/O table.
//
// Frames (function code, length):
//   kDigitalInFunction  3  2 bytes  input k (POUT 1..8, then PWM 1..4) in
//                                    bit k
//   kOut1Function       4  8 bytes  POUT k's value in byte k
//   kOut2Function       6  7 bytes  PWM k's 11-bit value from bit 11 k; the
//                                    H-bridge direction in bit 44 (1: not
//                                    negative), its magnitude in bits
//                                    45..54, the toggle bit in bit 55
//   kReportFunction     9           byte 0 says which report: 0 the status
//                                    (5 bytes), 1 module status, 2 module
//                                    information
//   kPollFunction      10  1 byte   1 module status, 2 module information
//
// The initialisation record (kInitLength bytes into SDO object
// kInitObject):
//   0-1    POUT k's mode in bits 2k..2k+1
//   2-9    POUT k's output value
//   10-17  PWM k's channel value / 4 and its parameter, two bytes each
//   18     PWM 1's mode in bits 0-2, PWM 2's in bits 3-5, the H-bridge kind
//          in bits 6-7
//   19     PWM 3's mode in bits 0-2, PWM 4's in bits 3-5, the digital
//          inputs' transmission mode in bits 6-7
//   20     the status's transmission mode in bits 0-1
//   21-24  the digital inputs' period, the status's period, two more
//          periods, in units of kPeriodUnitMs
//   25-29  the five sync values
// Modes: 0 not bound, 1 digital in, 2 digital out, 3 PowerPWM (POUT) or
// TruePWM (PWM), 4..6 CurrentPWM_1..3 (PWM); H-bridge kinds 1..3.
#ifndef BASE_IOMODULES_POWIOLAYOUT_H
#define BASE_IOMODULES_POWIOLAYOUT_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoModuleType.h"

// The type's software version configuration (its description's
// softwareVersion).
struct PowIoSW_Version {
    static constexpr IoVersionItem kItem =
        IoVersionItem{}.withKey("POWIO_SW_VERSION").withConfigurationId(198).withPlace(15);
    static constexpr int kCfgId = kItem.configurationId;
};

namespace powio {

// The database items of its status words (status, module status 1, 2, module
// information 1, 2).
constexpr modulestatus::StatusItem kStatusItems[5] = {
    {-65, -66}, {-103, -105}, {-104, -106}, {-108, -110}, {-109, -111}};
constexpr IoModuleType describeType()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_POWIO;
    type.name = "PowIo";
    type.firstModuleNumber = iounit::kFirstPowIo;
    type.units = iounit::kUnitsOfKind;
    type.channelTypes[0] = {VoPowIoDigitalIn, VoPowIoHBridge_4_0_A};
    type.central.configuration = 0;
    type.central.firstItem = 16;
    type.central.pattern = "CENTRAL_POWIO_%d";
    type.boom.configuration = 6;
    type.boom.firstItem = 0;
    type.boom.pattern = "BOOM%d_POWIO_%d";
    type.digitalInputs = {VoPowIoDigitalIn};
    type.digitalOutputs = {VoPowIoDigitalOut};
    type.analogOutputs = {VoPowIoPowerPWM,     VoPowIoTruePWM,       VoPowIoCurrentPWM_1,  VoPowIoCurrentPWM_2,
                          VoPowIoCurrentPWM_3, VoPowIoHBridge_1_4_A, VoPowIoHBridge_2_7_A, VoPowIoHBridge_4_0_A};
    type.statusItems = modulestatus::listOf(kStatusItems);
    type.softwareVersion = PowIoSW_Version::kItem;
    return type;
}
inline constexpr IoModuleType kType = describeType();
constexpr std::int32_t kModuleType = kType.typeCode;
constexpr int kPowerOutputs = 8;
constexpr int kPwmOutputs = 4;
constexpr int kDigitalInputs = kPowerOutputs + kPwmOutputs;

extern const std::int32_t kPowerChannels[kPowerOutputs];
extern const std::int32_t kPwmChannels[kPwmOutputs];
constexpr std::int32_t kHBridgeChannel = 286;

constexpr std::uint16_t kDigitalInFunction = 3;
constexpr std::uint16_t kOut1Function = 4;
constexpr std::uint16_t kOut2Function = 6;
constexpr std::uint16_t kReportFunction = 9;
constexpr std::uint16_t kPollFunction = 10;
constexpr long kDigitalInLength = 2;
constexpr long kOut1Length = 8;
constexpr long kOut2Length = 7;
constexpr long kStatusLength = 5;

constexpr std::uint16_t kInitObject = 0x2201;
constexpr long kInitLength = 30;
constexpr int kOutputValueByte = 2;
constexpr int kPwmValueByte = 10;
constexpr int kDigitalInPeriodByte = 21;
constexpr int kStatusPeriodByte = 22;
constexpr int kSyncValueByte = 25;
constexpr std::int32_t kPeriodUnitMs = kFramePeriodUnitMs;

// The modes of the initialisation record.
struct Modes {
    std::int32_t power[kPowerOutputs] = {};
    std::int32_t pwm[kPwmOutputs] = {};
    std::int32_t hBridge = 0;
    std::int32_t digitalInTransmission = 0;
    std::int32_t statusTransmission = 0;
};

// Adds the modes to a record's bytes 0-1 and 18-20 (other bits kept).
void putModes(const Modes& modes, std::uint8_t* record);
Modes modesOf(const std::uint8_t* record);

// The payload of output frame 2.
struct Out2 {
    std::int32_t pwm[kPwmOutputs] = {};
    std::int32_t hBridgeMagnitude = 0;
    bool hBridgeNotNegative = true;
    bool toggle = false;
};

// Writes all kOut2Length bytes.
void putOut2(const Out2& out, std::uint8_t* data);
Out2 out2Of(const std::uint8_t* data);

} // namespace powio

// Its entry in the list of descriptions (IoModuleTypes.h).
template <>
struct IoModuleDescriptionOf<IO_MODULE_POWIO> : IoModuleDescriptionIs<&powio::kType> {
};

#endif
