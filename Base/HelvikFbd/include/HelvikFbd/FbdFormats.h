// The bytes a simulated IoT2 module exchanges through its FBD file objects.
// Numbers are little-endian; values in ports and tables are signed 16-bit.
//
// Command (one downloaded file, at most 65535 bytes):
//
//     offset  size  field
//     0       1     command type (FbdCommandType)
//     1       rest  payload: a program record (LoadProgram), a parameter
//                   record (SetParameters), nothing for the others
//
// Program record: program id u16, network count N u16, N network records.
// Network record: network id u16, block count B u16, B block records (type
// code u16 of 2..13, block id u16), connection count K u16, K connection
// records of 6 bytes:
//
//     0  2  source block id        3  2  destination block id
//     2  1  source output index    5  1  destination input index
//           (0 = ENO)                    (0 = EN)
//
// Parameter record: network id u16, entry count E u16, E entries of kind
// u16 (4 a scalar constant, 7 a constant list), block id u16, then for kind
// 4 the value, for kind 7 the value count n u16 and n values.
//
// Upload message (19 bytes): type 7 with nine u16 time samples, oldest
// first, or type 8 with the engine's memory in use as u32 and 14 zero
// bytes. Version reply (6 bytes): u16 1, 0, 0.
//
// Bytes after the last field a command needs are ignored; a command that
// ends before a field it needs fails.
#ifndef HELVIKFBD_FBDFORMATS_H
#define HELVIKFBD_FBDFORMATS_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace helvikfbd {

enum FbdCommandType : std::uint8_t {
    kFbdStart = 1,
    kFbdStop = 2,
    kFbdLoadProgram = 3,
    kFbdSetParameters = 4,
    kFbdEnableUpload = 5,
    kFbdDisableUpload = 6
};

// The result of a command, kept by the caller; nothing travels back.
enum FbdResult : std::int32_t {
    kFbdFailed = 0,
    kFbdDone = 1,
    kFbdNoProgram = 2,
    kFbdUnknownCommand = 4
};

// The kinds of a parameter entry: the type codes of the blocks that take
// them.
enum FbdParameterKind : std::uint16_t {
    kFbdScalarConstant = 4,
    kFbdConstantList = 7
};

constexpr std::size_t kFbdUploadMessageSize = 19;
constexpr std::uint8_t kFbdTimeMessage = 7;
constexpr std::uint8_t kFbdMemoryMessage = 8;
constexpr std::size_t kFbdTimeSamples = 9;

typedef std::array<std::uint8_t, kFbdUploadMessageSize> FbdUploadMessage;

// The longest command: its length reaches the runtime as a 16-bit count.
constexpr std::size_t kFbdMaxCommandSize = 65535;

constexpr std::size_t kFbdVersionSize = 6;

struct FbdVersionRecord {
    std::uint16_t major;
    std::uint16_t minor;
    std::uint16_t build;
};

// The version of this runtime.
constexpr FbdVersionRecord kFbdRuntimeVersion = {1, 0, 0};

// The 6-byte reply of the version object.
std::array<std::uint8_t, kFbdVersionSize> serializeFbdVersion(const FbdVersionRecord& version);

} // namespace helvikfbd

#endif
