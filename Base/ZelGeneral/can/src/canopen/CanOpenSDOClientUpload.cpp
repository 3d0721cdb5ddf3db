#include "ZelGeneral/canopen/CanOpenSDOClientUpload.h"

#include <cstring>
#include <utility>

#include "Hw/OsShell.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/Crc16.h"
#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbLinearScaling.h"
#include "ZelGeneral/file/FileSelector.h"
#include "canopen/CanOpenItemKey.h"
#include "canopen/SdoBlockTransfer.h"
#include "canopen/SdoFileSupport.h"
#include "canopen/SdoLink.h"

namespace zel::can_open {

namespace {

const char kCanOpenSDOClientUploadSource[] = "CanOpenSDOClientUpload";
constexpr std::int32_t kClientUploadNotStringCheck = 341;

constexpr std::uint8_t kClientUploadInitiate = 0x40;
constexpr std::uint16_t kClientUploadInitiateLength = 4;
constexpr std::uint8_t kExpeditedMask = 0xF3;
constexpr std::uint8_t kExpeditedAnswer = 0x43;
constexpr std::uint8_t kSegmentedAnswer = 0x41;
constexpr std::uint8_t kClientUploadSegmentRequest = 0x60;
constexpr std::uint8_t kClientUploadToggle = 0x10;
constexpr std::uint8_t kClientUploadToggleMask = 0xF0;
constexpr std::uint8_t kClientUploadBlockInitiate = 0xA0;
constexpr std::uint8_t kClientUploadCrcBit = 0x04;
constexpr std::uint8_t kClientUploadCommandMask = 0xE0;
constexpr std::uint8_t kClientUploadBlockInitiateAnswer = 0xC0;
constexpr std::uint8_t kClientUploadStart = 0xA3;
constexpr std::uint8_t kClientUploadEndAnswer = 0xA1;

} // namespace

CanOpenSDOClientUpload::CanOpenSDOClientUpload(ISDOMutexProvider& mutexProvider, ZelDataBase* database,
                                               zel::hw::IOsShell* osShell,
                                               std::shared_ptr<zel::can::ICanService> service)
    : SdoClientEngine(kCanOpenSDOClientUploadSource, mutexProvider, database, osShell, std::move(service))
{
}

bool CanOpenSDOClientUpload::uploadValue(const CanOpenClientDictionaryItem& entry, unsigned char* buffer,
                                         std::int32_t& count)
{
    DataBaseAccess database(m_database);
    return expeditedUpload(entry.getNet(), entry.getServerModule(database), entry.getIndex(), entry.getSubIndex(),
                           buffer, count);
}

bool CanOpenSDOClientUpload::expeditedUpload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                             std::uint8_t subIndex, unsigned char* buffer, std::int32_t& count)
{
    count = 0;
    if (buffer == nullptr) {
        return false;
    }
    return inSession(net, module, [&](SdoLink& link) {
        CanMail answer;
        if (!link.requestObject(kClientUploadInitiate, index, subIndex, 0, kClientUploadInitiateLength,
                                CanOpenSdoTimeouts::clientUpload.get(), answer) ||
            !sdo::isAnswer(answer, index, subIndex, kExpeditedAnswer, kExpeditedMask)) {
            return false;
        }
        const std::int32_t bytes = sdo::lengthOf(answer) - 4;
        if (bytes < 1) {
            return false;
        }
        std::memcpy(buffer, answer.data + 4, static_cast<std::size_t>(bytes));
        count = bytes;
        return true;
    });
}

bool CanOpenSDOClientUpload::segmentedUploadItem(const CanOpenClientDictionaryItem& entry, unsigned char* buffer,
                                                 std::int32_t room, std::int32_t& count)
{
    DataBaseAccess database(m_database);
    return segmentedUpload(entry.getNet(), entry.getServerModule(database), entry.getIndex(), entry.getSubIndex(),
                           buffer, room, count);
}

bool CanOpenSDOClientUpload::segmentedUpload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                             std::uint8_t subIndex, unsigned char* buffer, std::int32_t room,
                                             std::int32_t& size)
{
    size = 0;
    if (buffer == nullptr || room < 1) {
        return false;
    }
    return inSession(net, module, [&](SdoLink& link) {
        const std::uint32_t timeout = CanOpenSdoTimeouts::clientUpload.get();
        CanMail answer;
        if (!link.requestObject(kClientUploadInitiate, index, subIndex, 0, kClientUploadInitiateLength, timeout,
                                answer) ||
            !sdo::isAnswer(answer, index, subIndex, kSegmentedAnswer)) {
            return false;
        }
        const std::uint32_t announced = zel::bytes::load32(answer.data + 4);
        if (announced < 1) {
            return false;
        }
        if (!link.fits(announced, room, index, subIndex, kCanOpenSDOClientUploadSource, __LINE__)) {
            return false;
        }
        std::uint8_t toggle = 0;
        std::int32_t received = 0;
        for (;;) {
            link.data()[0] = static_cast<std::uint8_t>(kClientUploadSegmentRequest | toggle);
            link.send(1);
            if (!link.receive(answer, timeout) || (answer.data[0] & kClientUploadToggleMask) != toggle) {
                return false;
            }
            if (!link.takeSegment(answer, buffer, room, received, index, subIndex, kCanOpenSDOClientUploadSource,
                                  __LINE__)) {
                return false;
            }
            toggle ^= kClientUploadToggle;
            if (sdo::isLastSegment(answer)) {
                size = received;
                return true;
            }
        }
    });
}

bool CanOpenSDOClientUpload::uploadFile(const CanOpenClientDictionaryItem& entry)
{
    DataBaseAccess database(m_database);
    const DataBaseIdent key = itemKey(entry.getControlItemId());
    ZelFileInfo named;
    std::int32_t module = -1;
    if (!readTransferFile(database, key, entry, m_osShell, kCanOpenSDOClientUploadSource, kClientUploadNotStringCheck,
                          named, module)) {
        return false;
    }
    const bool compressed = entry.isCompressed();
    const ZelFileInfo received = travellingFile(named, compressed);
    const std::uint32_t timeout =
        compressed ? CanOpenSdoTimeouts::compressedUpload.get() : CanOpenSdoTimeouts::clientUpload.get();

    // The size comes from the total item, read only when progress is shown.
    DbLinearScaling scaling(nullptr, m_database);
    IDbLinearScaling* progress = nullptr;
    if (entry.getProgressItemId() != CanOpenDictionaryItem::kNoItem &&
        entry.getTotalItemId() != CanOpenDictionaryItem::kNoItem) {
        bool ok = false;
        const std::int32_t total = database.getLong(itemKey(entry.getTotalItemId()), ok);
        progress = progressScaling(entry, ok ? total : 0, scaling);
    }

    FileSelector selector;
    ZelFile& target = selector.select(received);
    if (!target.open(ZelText::BinaryWrite)) {
        return false;
    }
    Crc16 crc;
    std::uint32_t size = 0;
    bool result = receiveBlocks(entry.getNet(), module, entry.getIndex(), entry.getSubIndex(), target, progress,
                                size, entry.isUseCrc(), crc, timeout);
    target.close();
    if (compressed) {
        if (result && !selector.select(named).decompress()) {
            result = false;
        }
        selector.select(received).remove();
    }
    return result;
}

bool CanOpenSDOClientUpload::blockUpload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                         std::uint8_t subIndex, ZelText& target, std::uint32_t& size)
{
    Crc16 crc;
    return blockUpload(net, module, index, subIndex, target, nullptr, size, false, crc);
}

bool CanOpenSDOClientUpload::blockUpload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                         std::uint8_t subIndex, ZelText& target, IDbLinearScaling* progress,
                                         std::uint32_t& size, bool crcWanted, Crc16& crc)
{
    return receiveBlocks(net, module, index, subIndex, target, progress, size, crcWanted, crc,
                         CanOpenSdoTimeouts::clientUpload.get());
}

bool CanOpenSDOClientUpload::receiveBlocks(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                           std::uint8_t subIndex, ZelText& target, IDbLinearScaling* progress,
                                           std::uint32_t& size, bool crcWanted, Crc16& crc, std::uint32_t timeout)
{
    size = 0;
    return inSession(net, module, [&](SdoLink& link) {
        const auto initiate =
            static_cast<std::uint8_t>(kClientUploadBlockInitiate | (crcWanted ? kClientUploadCrcBit : 0));
        CanMail answer;
        if (!link.requestObject(initiate, index, subIndex, sdo::kReceiveBlockSize, CanMail::kMaxData, timeout,
                                answer) ||
            !sdo::isAnswer(answer, index, subIndex, kClientUploadBlockInitiateAnswer, kClientUploadCommandMask)) {
            return false;
        }
        const bool crcInUse = crcWanted && (answer.data[0] & kClientUploadCrcBit) != 0;
        link.sendCommand(kClientUploadStart);
        if (progress != nullptr) {
            progress->write(0.0);
        }
        SdoBlockReceiver receiver(link, crc, progress, nullptr, 0);
        if (!receiver.receive(target, timeout)) {
            return false;
        }
        size = receiver.getTotal();
        if (crcInUse && receiver.getSenderCrc() != crc.getCrc()) {
            link.sendAbort(index, subIndex, sdo::kAbortCrc);
            return false;
        }
        link.sendCommand(kClientUploadEndAnswer);
        if (progress != nullptr) {
            progress->write(static_cast<double>(size));
        }
        return true;
    });
}

} // namespace zel::can_open
