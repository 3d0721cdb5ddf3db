// The resolver module (module type 3) as both ends of its bus see it: the
// simulated module writes these frames, App's module object reads them.
// Payloads are little-endian.
//
// Channels (channel numbers of the I/O table): resolvers 1..5 from
// kFirstResolverChannel, the encoder kEncoderChannel, analog inputs 1..6
// from kFirstAnalogChannel.
//
// Frames (function code, length):
//   kValuesFunction     3  8 bytes  resolvers 1..4, 16 bits each
//   kEncoderFunction    5  4 bytes  the encoder sample (bytes 0-1) and
//                                    resolver 5 (bytes 2-3), 16 bits each
//   kAnalogInFunction   7  8 bytes  the six 10-bit values split as
//                                    FrameBits.h says
//   kStatusFunction     9  7 bytes  status part 1 (bytes 0-2), part 2
//                                    (bytes 3-5, its bits 24-31 in byte 6)
// and, from App:
//   kSyncSettingsFunction  8  8 bytes  the sync settings
//   kMessageFunction      10  8 bytes  the init message: byte 0 the
//                                       resolvers used (bits 0-4) and the
//                                       silent-when-stopped flag (bit 7)
#ifndef BASE_IOMODULES_RESOLVERLAYOUT_H
#define BASE_IOMODULES_RESOLVERLAYOUT_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoModuleType.h"

// The type's software version configuration (its description's
// softwareVersion).
struct ResolverSW_Version {
    static constexpr IoVersionItem kItem =
        IoVersionItem{}.withKey("RESOLVER_SW_VERSION").withConfigurationId(177).withPlace(10);
    static constexpr int kCfgId = kItem.configurationId;
};

namespace resolver {

// The database items of its status words (status 1, 2).
constexpr modulestatus::StatusItem kStatusItems[2] = {{-57, -55}, {-58, -56}};
constexpr IoModuleType describeType()
{
    IoModuleType type{};
    type.typeCode = IO_MODULE_RESOLVER;
    type.name = "Resolver";
    type.firstModuleNumber = iounit::kFirstResolver;
    type.units = iounit::kResolverUnits;
    type.channelTypes[0] = {VoReResolver, VoReAnalogIn};
    type.central.configuration = 0;
    type.central.firstItem = 9;
    type.central.pattern = "CENTRAL_RES_%d";
    type.boom.configuration = 2;
    type.boom.firstItem = 0;
    type.boom.pattern = "BOOM%d_RES_%d";
    type.analogInputs = {VoReResolver, VoReEncoder, VoReAnalogIn};
    type.statusItems = modulestatus::listOf(kStatusItems);
    type.softwareVersion = ResolverSW_Version::kItem;
    return type;
}
inline constexpr IoModuleType kType = describeType();
constexpr std::int32_t kModuleType = kType.typeCode;
constexpr int kResolvers = 5;
constexpr int kFrameResolvers = 4;
constexpr int kAnalogInputs = kSplitTenBitValues;

constexpr std::int32_t kFirstResolverChannel = 31;
constexpr std::int32_t kEncoderChannel = 35;
constexpr std::int32_t kFirstAnalogChannel = 36;

constexpr std::uint16_t kValuesFunction = 3;
constexpr std::uint16_t kEncoderFunction = 5;
constexpr std::uint16_t kAnalogInFunction = 7;
constexpr std::uint16_t kStatusFunction = 9;
constexpr std::uint16_t kSyncSettingsFunction = 8;
constexpr std::uint16_t kMessageFunction = 10;
constexpr long kValuesLength = 8;
constexpr long kEncoderLength = 4;
constexpr long kAnalogInLength = 8;
constexpr long kStatusLength = 7;
constexpr int kEncoderByte = 0;
constexpr int kFifthResolverByte = 2;

// A 16-bit field at the byte offset given.
inline std::int32_t word16(const std::uint8_t* data, int at) { return data[at] | (data[at + 1] << 8); }
inline void putWord16(std::uint8_t* data, int at, std::int32_t value)
{
    data[at] = static_cast<std::uint8_t>(value & 0xFF);
    data[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

} // namespace resolver

// Its entry in the list of descriptions (IoModuleTypes.h).
template <>
struct IoModuleDescriptionOf<IO_MODULE_RESOLVER> : IoModuleDescriptionIs<&resolver::kType> {
};

#endif
