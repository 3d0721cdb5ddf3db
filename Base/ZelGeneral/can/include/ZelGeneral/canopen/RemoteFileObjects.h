// The SDO objects of the remote file server, as the server
// (CanRemoteFileServerActor, CanRemoteFileHandler) registers them and a
// client (zel::remotefile::CanFileHandler) addresses them.
//
// Object 0x2020 hands out the ten file channels, indexes 0x2021 to 0x202A:
//
//     0x2020/0  expedited up    take a free handle (2 bytes): the oldest one
//                               given back, 0 when none is free
//     0x2020/1  expedited down  give the handle in the 2 bytes back; one not
//                               given out is ignored
//
// A file channel has these subindexes:
//
//     sub  transfer   dir   meaning
//      0   segmented  down  file name (text form of a ZelFileInfo): the
//                           current file
//      1   expedited  down  open the current file in the mode (u32); open
//                           result 1 on success (and remove result 0), else 0
//      2   expedited  up    open result (1 byte)
//      3   expedited  down  close the current file; open result 0
//      4   segmented  down  file name: the current file, removed; remove result
//      5   expedited  up    remove result (1 byte)
//      6   segmented  down  as 0
//      7   expedited  up    size of the current file (u32)
//      8   block      up    the next chunk of the open file: up to the read
//                           length, at most 4096 bytes (size indicated)
//      9   expedited  down  read length (u32)
//     10   block      down  bytes written into the open file, counted
//     11   expedited  up    bytes counted in the last block download (u32)
//     12   block      down  as 10
//     13   segmented  down  file name: the current file, expanded from its
//                           ".gz" file; decompress result
//     14   expedited  up    decompress result (1 byte)
//     15   segmented  down  file name: the current file, compressed into its
//                           ".gz" file; compress result
//     16   expedited  up    compress result (1 byte)
//     17   segmented  down  directory name: created, with its missing parents
//                           when the flag is set; create-directory result
//     18   expedited  down  create-directory flag (1 byte)
//     19   expedited  up    create-directory result (1 byte)
//     20   segmented  down  creation, last-access and last-write time of the
//                           current file, three u32 (0 leaves a time as it is)
//     21   segmented  up    the three times of the current file (12 bytes)
//
// Values are little-endian. Times are local times as seconds since 1970 (0
// for a time the file does not have); results are 1 for success and 0 for
// failure.
#ifndef ZELGENERAL_CANOPEN_REMOTEFILEOBJECTS_H
#define ZELGENERAL_CANOPEN_REMOTEFILEOBJECTS_H

#include <cstdint>

namespace zel::remotefile::fileserver {

constexpr std::uint16_t kFileServerObject = 0x2020;
enum FileServerSub : std::uint8_t { kTakeHandle = 0, kGiveBackHandle = 1 };
constexpr std::int32_t kHandleBytes = 2;

constexpr std::uint16_t kFirstFileChannel = 0x2021;
constexpr std::int32_t kFileChannels = 10;

enum FileChannelSub : std::uint8_t {
    kName = 0,
    kOpen = 1,
    kOpenResult = 2,
    kClose = 3,
    kRemove = 4,
    kRemoveResult = 5,
    kOtherName = 6,
    kSize = 7,
    kReadData = 8,
    kReadLength = 9,
    kWriteData = 10,
    kWrittenCount = 11,
    kOtherWriteData = 12,
    kDecompress = 13,
    kDecompressResult = 14,
    kCompress = 15,
    kCompressResult = 16,
    kCreateDirectory = 17,
    kCreateDirectoryFlag = 18,
    kCreateDirectoryResult = 19,
    kSetTimes = 20,
    kTimes = 21
};

// The most bytes one read of sub 8 delivers.
constexpr std::int32_t kFileChunkBytes = 4096;
// The three times of subs 20 and 21.
constexpr std::int32_t kFileTimesBytes = 12;

} // namespace zel::remotefile::fileserver

#endif
