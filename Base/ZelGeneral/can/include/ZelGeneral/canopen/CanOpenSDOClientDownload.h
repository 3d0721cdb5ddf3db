// zel::can_open::CanOpenSDOClientDownload: the download engine of the SDO
// client, over its own CanService "CanOpenSDOClientDownload".
//
// Frames (requests with function code 12 to the server module, answers
// with function code 11 from it; byte 0 the command, bytes 1-2 the index,
// byte 3 the subindex):
//
//     expedited, 4 / 3 / 2 / 1 bytes   0x23 / 0x27 / 0x2B / 0x2F, length 8 / 7 / 6 / 5
//     segmented initiate               0x21 and the size      answer 0x60
//     segment                          toggle (0x00, 0x10), last: | ((7 - n) << 1) | 1
//                                                             answer toggle | 0x20
//     block initiate                   0xC0 | 0x02 (size) | 0x04 (CRC)
//                                                             answer 0xA0 (| 0x04), blksize
//     block segments, end              see SdoBlockTransfer; end 0xC1 | ((7 - n) << 2), CRC
//     abort                            0x80, object, code (0x05040000 unanswered
//                                      block initiate)
//
// Failed checks name the source "CanOpenSDOClientDownload". Files are
// named by the text form of a file description; a compressed entry sends
// the file gzip-compressed (the ".gz" file is made before and removed
// after), and the server gets 1 ms more time per 100 bytes of a
// compressed or RAM-staged file.
//
// Callers on several threads share the engine. A transfer holds the SDO
// mutex of its server and then the engine's own mutex: the engine has one
// mailbox, so its transfers run one at a time even where the provider would
// let transfers to different servers overlap.
#ifndef ZELGENERAL_CANOPEN_CANOPENSDOCLIENTDOWNLOAD_H
#define ZELGENERAL_CANOPEN_CANOPENSDOCLIENTDOWNLOAD_H

#include <cstdint>

#include "ZelGeneral/canopen/ICanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/SdoClientEngine.h"
#include "ZelGeneral/canopen/SdoFwd.h"

class ZelFileInfo;

namespace zel::can_open {

class CanOpenSDOClientDownload final : public ICanOpenSDOClientDownload, private SdoClientEngine {
public:
    // None is owned. A null database takes the program's; a null OS shell
    // the process-wide one (it makes the pauses and names the disk folders
    // of the files).
    explicit CanOpenSDOClientDownload(ISDOMutexProvider& mutexProvider, ZelDataBase* database = nullptr,
                                      zel::hw::IOsShell* osShell = nullptr);
    CanOpenSDOClientDownload(const CanOpenSDOClientDownload&) = delete;
    CanOpenSDOClientDownload& operator=(const CanOpenSDOClientDownload&) = delete;

    bool downloadValue(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry) override;
    bool expeditedDownload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                           const unsigned char* bytes, std::int32_t count) override;
    bool segmentedDownloadItem(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry) override;
    bool segmentedDownload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                           const unsigned char* bytes, std::int32_t count) override;
    bool downloadFile(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry) override;
    bool blockDownload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                       ZelText& source, const std::uint32_t* size) override;
    bool blockDownload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                       ZelText& source, IDbLinearScaling* progress, const std::uint32_t* size, bool crcWanted,
                       Crc16& crc) override;

    void setDownloadTimeout(std::uint32_t milliseconds) override;
    void resetDownloadTimeout() override;

private:
    // Steps after an accepted block initiate answer: the blocks, the end
    // frame and its answer.
    bool runBlocks(SdoLink& link, const CanMail& initiateAnswer, ZelText& source, IDbLinearScaling* progress,
                   Crc16& crc, std::uint32_t timeout);
    bool sendFile(const CanOpenClientDictionaryItem& entry, std::int32_t module, const ZelFileInfo& file,
                  std::uint32_t timeout);
};

} // namespace zel::can_open

#endif
