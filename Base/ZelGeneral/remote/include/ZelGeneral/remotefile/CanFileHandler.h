// zel::remotefile::CanFileHandler: files on a CAN module through the file
// server of its CANopen dictionary (object 0x2020 hands out the ten file
// channels 0x2021 to 0x202A; RemoteFileObjects.h lists the objects). Every
// operation borrows a free channel, moves its request through the
// channel's sub-indexes and gives the channel back; an open file keeps its
// channel until it is closed. The module number is the CANopen node, the
// network is 0.
//
// Names travel as the text form of their ZelFileInfo with its NUL; data
// in block transfers (reads at most 4096 bytes a call); times as three
// 32-bit seconds since 1970 (creation, last access, last write; 0 for
// none). A node without a free channel or not answering gives the failure
// value at once. Compression is always offered (the module packs into the
// name with ".gz"). File ids come from SingletonLocalDiskFileIDFactory.
//
// No lock of its own beyond the id map's: the SDO clients serialize the
// transfers to one module.
#ifndef ZELGENERAL_REMOTEFILE_CANFILEHANDLER_H
#define ZELGENERAL_REMOTEFILE_CANFILEHANDLER_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "ZelGeneral/remotefile/IRemoteFile.h"

namespace zel {
namespace can_open {
class ICanOpenSDOClientDownload;
class ICanOpenSDOClientUpload;
} // namespace can_open

namespace remotefile {

class CanFileHandler : public IRemoteFile {
public:
    struct Channel {
        std::uint16_t channel;
        std::int32_t node;
    };

    // The clients are not owned.
    CanFileHandler(can_open::ICanOpenSDOClientDownload& download, can_open::ICanOpenSDOClientUpload& upload);
    CanFileHandler(const CanFileHandler&) = delete;
    CanFileHandler& operator=(const CanFileHandler&) = delete;
    virtual ~CanFileHandler() = default;

    int open(const ZelFileInfo& file, const unsigned& mode, long moduleNumber) override;
    void close(int handle) override;
    int read(int handle, char* buffer, int wanted) override;
    int write(int handle, const char* data, int length) override;
    bool erase(const ZelFileInfo& file, long moduleNumber) override;
    long getFileSize(const ZelFileInfo& file, long moduleNumber) override;
    bool isCompressionSupported() override { return true; }
    bool compress(const ZelFileInfo& file, long moduleNumber) override;
    bool decompress(const ZelFileInfo& file, long moduleNumber) override;
    bool dirCreate(const ZelFileInfo& directory, bool recursive, long moduleNumber) override;
    bool getFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                     ZelSystemTime* lastWrite) override;
    bool setFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                     ZelSystemTime* lastWrite) override;

    // The channel and node of an open file; {0, -1} for an id not open.
    Channel findChannel(int handle) const;

private:
    // A free channel of the node; 0 when none or the node does not answer.
    std::uint16_t borrow(std::int32_t node);
    void giveBack(std::int32_t node, std::uint16_t channel);
    // The name's text with its NUL to the sub-index.
    bool sendName(std::int32_t node, std::uint16_t channel, std::uint8_t subIndex, const ZelFileInfo& file);
    bool sendValue(std::int32_t node, std::uint16_t channel, std::uint8_t subIndex, std::uint32_t value,
                   std::int32_t size);
    // An expedited value of up to 4 bytes; false when the upload failed.
    bool fetchValue(std::int32_t node, std::uint16_t channel, std::uint8_t subIndex, std::uint32_t& value);
    // On a channel borrowed from the module with the file's name sent to
    // nameSub: what work(node, channel) answers, the channel given back
    // afterwards; fallback when no channel is free.
    template <class Result, class Work>
    Result onNamedChannel(const ZelFileInfo& file, long moduleNumber, std::uint8_t nameSub, Result fallback,
                          Work work);
    // The name to nameSub, then the result byte from resultSub.
    bool nameAndResult(const ZelFileInfo& file, long moduleNumber, std::uint8_t nameSub, std::uint8_t resultSub);

    can_open::ICanOpenSDOClientDownload& m_download;
    can_open::ICanOpenSDOClientUpload& m_upload;
    mutable std::mutex m_lock;
    std::map<int, Channel> m_open;
};

} // namespace remotefile
} // namespace zel

#endif
