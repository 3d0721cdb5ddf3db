// zel::can_open::CanOpenSDOClientUpload: the upload engine of the SDO
// client, over its own CanService "CanOpenSDOClientUpload".
//
// Frames (requests with function code 12 to the server module, answers
// with function code 11 from it):
//
//     upload initiate          0x40, object, length 4
//         expedited answer     (byte 0 & 0xF3) = 0x43; length - 4 data bytes
//         segmented answer     0x41 exactly, size (at least 1) in bytes 4-7
//     segment request          0x60 | toggle, length 1
//         segment              (byte 0 & 0xF0) = toggle; 7 - ((byte 0 >> 1) & 7)
//                              data bytes; bit 0 on the last
//     block initiate           0xA0 (| 0x04 CRC), object, blksize 8, 0
//         answer               (byte 0 & 0xE0) = 0xC0; 0x02: size in bytes 4-7;
//                              0x04: the server uses the CRC
//     start                    0xA3
//     segments, acknowledges   see SdoBlockTransfer; end (byte 0 & 0xE3) = 0xC1
//     end answer               0xA1, or an abort 0x05040004 on a CRC mismatch
//
// A segmented value larger than the caller's room is refused with an abort
// 0x05040005. Failed checks name the source "CanOpenSDOClientUpload". A
// compressed entry receives the ".gz" file, waits up to the compressed
// upload time-out, expands the file and removes the ".gz" file.
//
// Callers on several threads share the engine; its transfers run one at a
// time, each holding the SDO mutex of its server and the engine's own.
#ifndef ZELGENERAL_CANOPEN_CANOPENSDOCLIENTUPLOAD_H
#define ZELGENERAL_CANOPEN_CANOPENSDOCLIENTUPLOAD_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/canopen/ICanOpenSDOClientUpload.h"
#include "ZelGeneral/canopen/SdoClientEngine.h"
#include "ZelGeneral/canopen/SdoFwd.h"

namespace zel::can_open {

class CanOpenSDOClientUpload final : public ICanOpenSDOClientUpload, private SdoClientEngine {
public:
    // None is owned but the CAN service, which is shared. A null database
    // takes the program's; the OS shell (null: the process-wide one) names
    // the disk folders of the files; the transfers go through the service
    // (null: one of the program's CAN service factory).
    explicit CanOpenSDOClientUpload(ISDOMutexProvider& mutexProvider, ZelDataBase* database = nullptr,
                                    zel::hw::IOsShell* osShell = nullptr,
                                    std::shared_ptr<zel::can::ICanService> service = nullptr);
    CanOpenSDOClientUpload(const CanOpenSDOClientUpload&) = delete;
    CanOpenSDOClientUpload& operator=(const CanOpenSDOClientUpload&) = delete;

    bool uploadValue(const CanOpenClientDictionaryItem& entry, unsigned char* buffer, std::int32_t& count) override;
    bool expeditedUpload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                         unsigned char* buffer, std::int32_t& count) override;
    bool segmentedUploadItem(const CanOpenClientDictionaryItem& entry, unsigned char* buffer, std::int32_t room,
                             std::int32_t& count) override;
    bool segmentedUpload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                         unsigned char* buffer, std::int32_t room, std::int32_t& size) override;
    bool uploadFile(const CanOpenClientDictionaryItem& entry) override;
    bool blockUpload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                     ZelText& target, std::uint32_t& size) override;
    bool blockUpload(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                     ZelText& target, IDbLinearScaling* progress, std::uint32_t& size, bool crcWanted,
                     Crc16& crc) override;

private:
    bool receiveBlocks(std::uint16_t net, std::int32_t module, std::uint16_t index, std::uint8_t subIndex,
                       ZelText& target, IDbLinearScaling* progress, std::uint32_t& size, bool crcWanted, Crc16& crc,
                       std::uint32_t timeout);
};

} // namespace zel::can_open

#endif
