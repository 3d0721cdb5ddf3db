// zel::remotefile::CanRemoteFileServerActor: the remote file server of one
// net, through which other modules open, read, write, compress, expand,
// remove and date files of this unit and create directories on it, over
// SDO objects 0x2020 to 0x202A of the server dictionary.
//
// Object 0x2020 hands out the ten file channels (CanRemoteFileHandler,
// indexes 0x2021 to 0x202A), as RemoteFileObjects.h describes.
//
// A handle keeps its channel's current file and results until it is used
// again; nothing takes back a handle that a client never gives back. The
// SDO factory makes one server per net whose SDO server it starts; it
// lives, with its dictionary, to the end of the program. Called on the SDO
// server task's thread.
#ifndef ZELGENERAL_CANOPEN_CANREMOTEFILESERVERACTOR_H
#define ZELGENERAL_CANOPEN_CANREMOTEFILESERVERACTOR_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelQueue.h"
#include "ZelGeneral/canopen/ICanOpenServerActor.h"
#include "ZelGeneral/canopen/RemoteFileObjects.h"

namespace zel {
namespace hw {
class IOsShell;
}
namespace can_open {
class ICanOpenServerDictionary;
}

namespace remotefile {

class CanRemoteFileHandler;

class CanRemoteFileServerActor final : public zel::can_open::ICanOpenServerActor {
public:
    // Registers object 0x2020 and the channels' objects in the dictionary
    // (not owned, must outlive the server). File names name the disk
    // folders through the OS shell (null: the process-wide one).
    CanRemoteFileServerActor(zel::can_open::ICanOpenServerDictionary& dictionary, std::uint16_t net,
                             zel::hw::IOsShell* osShell = nullptr);
    ~CanRemoteFileServerActor();
    CanRemoteFileServerActor(const CanRemoteFileServerActor&) = delete;
    CanRemoteFileServerActor& operator=(const CanRemoteFileServerActor&) = delete;

    std::int32_t readValue(const zel::can_open::CanOpenServerDictionaryItem& entry, unsigned char* buffer,
                           std::int32_t room) override;
    std::int32_t writeValue(const zel::can_open::CanOpenServerDictionaryItem& entry, const unsigned char* bytes,
                            std::int32_t count) override;
    ZelText* getBlockText(const zel::can_open::CanOpenServerDictionaryItem& entry, std::uint32_t& size) override;

private:
    // The channel of an index; null for any other index.
    CanRemoteFileHandler* channelOf(std::uint16_t index) const;
    std::uint16_t takeHandle();
    void giveBack(std::uint16_t handle);

    std::unique_ptr<CanRemoteFileHandler> m_channels[fileserver::kFileChannels];
    ZelQueue<std::uint16_t> m_freeHandles;
    ZelList<std::uint16_t> m_givenOut;
};

} // namespace remotefile
} // namespace zel

#endif
