// zel::remotefile::CanRemoteFileHandler: one of the ten file channels of the
// remote file server (CanRemoteFileServerActor), through which another
// module works on one file of this unit over SDO. The channel has object
// index 0x2021 to 0x202A (its handle) and these subindexes:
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
// Times are local times as seconds since 1970 (0 for a time the file does
// not have); results are 1 for success and 0 for failure. A file name that
// cannot be read leaves no current file (every file operation then fails).
// Failures show only in the results and sizes. Called on the SDO server
// task's thread.
#ifndef ZELGENERAL_CANOPEN_CANREMOTEFILEHANDLER_H
#define ZELGENERAL_CANOPEN_CANREMOTEFILEHANDLER_H

#include <cstdint>

#include "ZelGeneral/canopen/TextBuffer.h"
#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"
#include "ZelGeneral/file/FileSelector.h"

namespace zel {
namespace hw {
class IOsShell;
}
namespace can_open {
class ICanOpenServerActor;
class ICanOpenServerDictionary;
} // namespace can_open

namespace remotefile {

class CanRemoteFileHandler : public zel::can_open::TextBuffer {
public:
    static constexpr std::int32_t kBufferSize = 4096;

    // Registers the channel's objects for the index in the dictionary,
    // served by the actor (not owned). File names name the disk folders
    // through the OS shell (null: the process-wide one).
    CanRemoteFileHandler(zel::can_open::ICanOpenServerDictionary& dictionary, std::uint16_t net,
                         zel::can_open::ICanOpenServerActor* actor, std::uint16_t index,
                         zel::hw::IOsShell* osShell);

    // An upload: the value of the subindex into the buffer, the bytes put
    // (0 for a subindex without value, or too little room).
    std::int32_t read(std::uint8_t subIndex, unsigned char* buffer, std::int32_t room);
    // A download of the bytes to the subindex; answers the count.
    std::int32_t write(std::uint8_t subIndex, const unsigned char* bytes, std::int32_t count);
    // The stream of a block transfer: for 8 the handler itself, filled from
    // the open file (size set to its bytes); for 10 and 12 the counter into
    // the open file. Null for other subindexes.
    ZelText* getText(std::uint8_t subIndex, std::uint32_t& size);

private:
    // The current file named by the text; a text that is no file name
    // leaves none.
    ZelFile& selectFile(const unsigned char* bytes, std::int32_t count);
    void fillFromFile();
    bool createDirectory(const unsigned char* bytes, std::int32_t count);
    void setFileTimes(const unsigned char* bytes, std::int32_t count);
    std::int32_t readFileTimes(unsigned char* buffer, std::int32_t room);

    zel::hw::IOsShell* m_osShell;
    zel::can_open::ZelTextBufferPutCharCounterAdapter m_counter;
    FileSelector m_selector;
    std::uint32_t m_readLength;
    std::uint8_t m_openResult;
    std::uint8_t m_removeResult;
    std::uint8_t m_decompressResult;
    std::uint8_t m_compressResult;
    std::uint8_t m_createDirectoryResult;
    std::uint8_t m_createDirectoryFlag;
};

} // namespace remotefile
} // namespace zel

#endif
