// zel::remotefile::CanRemoteFileHandler: one of the ten file channels of the
// remote file server (CanRemoteFileServerActor), through which another
// module works on one file of this unit over SDO. The channel has object
// index 0x2021 to 0x202A (its handle) and the subindexes of
// RemoteFileObjects.h. A file name that cannot be read leaves no current
// file (every file operation then fails).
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
