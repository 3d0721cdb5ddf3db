#include "ZelGeneral/canopen/CanOpenSDOClientDownload.h"

#include <cstring>

#include "Hw/OsShell.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/Crc16.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbLinearScaling.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/file/FileSelector.h"
#include "canopen/SdoBlockTransfer.h"
#include "canopen/SdoFileSupport.h"
#include "canopen/SdoItemValue.h"
#include "canopen/SdoLink.h"

namespace zel::can_open {

namespace {

const char kCanOpenSDOClientDownloadSource[] = "CanOpenSDOClientDownload";
constexpr std::int32_t kBlockTimeoutCheck = 416;
constexpr std::int32_t kClientDownloadNotStringCheck = 473;
constexpr std::int32_t kClientDownloadCompressCheck = 484;
constexpr std::int32_t kFileTimeoutCheck = 566;
constexpr std::int32_t kAcknowledgeFailCheck = 685;
constexpr std::int32_t kEndAbortCheck = 730;
constexpr std::int32_t kEndCommandCheck = 732;
constexpr std::int32_t kEndFailCheck = 734;
constexpr std::int32_t kClientDownloadResendCheck = 749;
constexpr std::int32_t kAcknowledgeCheck = 758;

constexpr std::uint8_t kExpedited = 0x23;
constexpr std::uint8_t kClientDownloadSegmentedInitiate = 0x21;
constexpr std::uint8_t kClientDownloadInitiateAnswer = 0x60;
constexpr std::uint8_t kClientDownloadSegmentAnswer = 0x20;
constexpr std::uint8_t kClientDownloadToggle = 0x10;
constexpr std::uint8_t kClientDownloadCrcBit = 0x04;
constexpr std::uint8_t kClientDownloadCommandMask = 0xE0;
constexpr std::uint8_t kClientDownloadBlockInitiateAnswer = 0xA0;
constexpr std::uint8_t kClientDownloadEndAnswer = 0xA1;
constexpr std::int32_t kFileAttempts = 2;
constexpr std::uint32_t kClientDownloadBytesPerExtraMs = 100;

const SdoBlockSenderReports kClientDownloadSenderReports = {
    kCanOpenSDOClientDownloadSource, kClientDownloadResendCheck, {kAcknowledgeCheck, kAcknowledgeFailCheck, 0}};

bool isBlockInitiateAnswer(const CanMail& answer, std::uint16_t index, std::uint8_t subIndex)
{
    return sdo::isAnswer(answer, index, subIndex, kClientDownloadBlockInitiateAnswer, kClientDownloadCommandMask);
}

} // namespace

CanOpenSDOClientDownload::CanOpenSDOClientDownload(ISDOMutexProvider& mutexProvider, ZelDataBase* database,
                                                   zel::hw::IOsShell* osShell)
    : SdoClientEngine(kCanOpenSDOClientDownloadSource, mutexProvider, database,
                      osShell != nullptr ? osShell : zel::hw::OsShell::instance(), nullptr)
{
}

bool CanOpenSDOClientDownload::downloadValue(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry)
{
    unsigned char bytes[4] = {};
    std::int32_t count = 4;
    switch (order.getType()) {
    case DB_KIND_LONG:
        zel::bytes::store32(bytes, static_cast<std::uint32_t>(order.getLong()));
        break;
    case DB_KIND_FLOAT:
        zel::bytes::storeFloat(bytes, order.getFloat());
        break;
    case DB_KIND_BOOL:
        zel::bytes::storeBool(bytes, order.getBool());
        count = 1;
        break;
    case DB_KIND_WORD:
        zel::bytes::store16(bytes, order.getWord());
        count = 2;
        break;
    case DB_KIND_DWORD:
        zel::bytes::store32(bytes, order.getDWord());
        break;
    default:
        DebugInfo::reportAssertValue(kCanOpenSDOClientDownloadSource, __LINE__, order.getType());
        return false;
    }
    DataBaseAccess database(m_database);
    return expeditedDownload(entry.getNet(), entry.getServerModule(database), entry.getIndex(),
                             entry.getSubIndex(), bytes, count);
}

bool CanOpenSDOClientDownload::expeditedDownload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                                 std::uint8_t subIndex, const unsigned char* bytes,
                                                 std::int32_t count)
{
    if (bytes == nullptr || count < 1 || count > 4) {
        return false;
    }
    return inSession(net, module, [&](SdoLink& link) {
        unsigned char field[4] = {};
        std::memcpy(field, bytes, static_cast<std::size_t>(count));
        CanMail answer;
        return link.requestObject(static_cast<std::uint8_t>(kExpedited | ((4 - count) << 2)), index, subIndex,
                                  zel::bytes::load32(field), static_cast<std::uint16_t>(4 + count),
                                  CanOpenSdoTimeouts::clientDownload.get(), answer) &&
            sdo::isAnswer(answer, index, subIndex, kClientDownloadInitiateAnswer);
    });
}

bool CanOpenSDOClientDownload::segmentedDownloadItem(const DbParamOrder& order,
                                                     const CanOpenClientDictionaryItem& entry)
{
    DataBaseAccess database(m_database);
    const DataBaseIdent key = order.getDataBaseIdent();
    unsigned char buffer[sdo::kSegmentedRoom];
    std::int32_t count = 0;
    if (!readSegmentedValue(database, key, database.getType(key), true, buffer, sdo::kSegmentedRoom, count)) {
        return false;
    }
    return segmentedDownload(entry.getNet(), entry.getServerModule(database), entry.getIndex(),
                             entry.getSubIndex(), buffer, count);
}

bool CanOpenSDOClientDownload::segmentedDownload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                                 std::uint8_t subIndex, const unsigned char* bytes,
                                                 std::int32_t count)
{
    if (count < 0 || count > sdo::kSegmentedRoom || (count > 0 && bytes == nullptr)) {
        DebugInfo::reportAssertValue(kCanOpenSDOClientDownloadSource, __LINE__, count);
        return false;
    }
    return inSession(net, module, [&](SdoLink& link) {
        const std::uint32_t timeout = CanOpenSdoTimeouts::clientDownload.get();
        CanMail answer;
        if (!link.requestObject(kClientDownloadSegmentedInitiate, index, subIndex, static_cast<std::uint32_t>(count),
                                CanMail::kMaxData, timeout, answer) ||
            !sdo::isAnswer(answer, index, subIndex, kClientDownloadInitiateAnswer)) {
            return false;
        }
        std::uint8_t toggle = 0;
        for (std::int32_t offset = 0; offset < count; offset += sdo::kSegmentBytes) {
            link.sendSegment(toggle, bytes, offset, count);
            if (!link.receive(answer, timeout) || answer.data[0] != (toggle | kClientDownloadSegmentAnswer)) {
                return false;
            }
            toggle ^= kClientDownloadToggle;
        }
        return true;
    });
}

bool CanOpenSDOClientDownload::downloadFile(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry)
{
    DataBaseAccess database(m_database);
    const DataBaseIdent key = order.getDataBaseIdent();
    ZelFileInfo named;
    std::int32_t module = -1;
    if (!readTransferFile(database, key, entry, m_osShell, kCanOpenSDOClientDownloadSource,
                          kClientDownloadNotStringCheck, named, module)) {
        return false;
    }
    FileSelector selector;
    if (!compressForSending(selector, named, entry.isCompressed(), kCanOpenSDOClientDownloadSource,
                            kClientDownloadCompressCheck)) {
        return false;
    }
    const ZelFileInfo sent = travellingFile(named, entry.isCompressed());
    const std::uint32_t size = selector.select(sent).getSize();
    std::uint32_t timeout = CanOpenSdoTimeouts::clientDownload.get();
    if (entry.isCompressed()) {
        timeout += size / kClientDownloadBytesPerExtraMs;
    }
    if (entry.isViaRamFile()) {
        timeout += size / kClientDownloadBytesPerExtraMs;
    }
    const bool result = sendFile(entry, module, sent, timeout);
    if (entry.isCompressed()) {
        selector.select(sent).remove();
    }
    return result;
}

bool CanOpenSDOClientDownload::sendFile(const CanOpenClientDictionaryItem& entry, std::int32_t module,
                                        const ZelFileInfo& file, std::uint32_t timeout)
{
    const std::uint16_t index = entry.getIndex();
    const std::uint8_t subIndex = entry.getSubIndex();
    return inSession(entry.getNet(), module, [&](SdoLink& link) {
        FileSelector selector;
        ZelFile& source = selector.select(file);
        for (std::int32_t attempt = 1;; ++attempt) {
            if (!source.open(ZelText::BinaryRead)) {
                return false;
            }
            const std::uint32_t size = source.getSize();
            DbLinearScaling scaling(nullptr, m_database);
            IDbLinearScaling* progress = progressScaling(entry, size, scaling);
            link.drain();
            CanMail answer;
            if (link.requestObject(SdoBlockSender::initiateCommand(entry.isSizeIndicated(), entry.isUseCrc()), index,
                                   subIndex, entry.isSizeIndicated() ? size : 0, CanMail::kMaxData, timeout, answer)) {
                bool result = false;
                if (isBlockInitiateAnswer(answer, index, subIndex)) {
                    Crc16 crc;
                    result = runBlocks(link, answer, source, progress, crc, timeout);
                }
                source.close();
                return result;
            }
            DebugInfo::reportAssertFormatted(kCanOpenSDOClientDownloadSource, kFileTimeoutCheck, "Timeout");
            link.sendAbort(index, subIndex, sdo::kAbortTimeout);
            m_osShell->OSH_sleep(CanOpenSdoTimeouts::blockRetryPause.get());
            source.close();
            if (attempt >= kFileAttempts) {
                return false;
            }
        }
    });
}

bool CanOpenSDOClientDownload::blockDownload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                             std::uint8_t subIndex, ZelText& source, const std::uint32_t* size)
{
    Crc16 crc;
    return blockDownload(net, module, index, subIndex, source, nullptr, size, false, crc);
}

bool CanOpenSDOClientDownload::blockDownload(std::uint16_t net, std::int32_t module, std::uint16_t index,
                                             std::uint8_t subIndex, ZelText& source, IDbLinearScaling* progress,
                                             const std::uint32_t* size, bool crcWanted, Crc16& crc)
{
    return inSession(net, module, [&](SdoLink& link) {
        const std::uint32_t timeout = CanOpenSdoTimeouts::clientDownload.get();
        CanMail answer;
        if (!link.requestObject(SdoBlockSender::initiateCommand(size != nullptr, crcWanted), index, subIndex,
                                size != nullptr ? *size : 0, CanMail::kMaxData, timeout, answer)) {
            DebugInfo::reportAssertFormatted(kCanOpenSDOClientDownloadSource, kBlockTimeoutCheck, "Timeout");
            link.sendAbort(index, subIndex, sdo::kAbortTimeout);
            return false;
        }
        if (!isBlockInitiateAnswer(answer, index, subIndex)) {
            return false;
        }
        return runBlocks(link, answer, source, progress, crc, timeout);
    });
}

bool CanOpenSDOClientDownload::runBlocks(SdoLink& link, const CanMail& initiateAnswer, ZelText& source,
                                         IDbLinearScaling* progress, Crc16& crc, std::uint32_t timeout)
{
    const bool crcInUse = (initiateAnswer.data[0] & kClientDownloadCrcBit) != 0;
    const std::uint8_t blockSize = initiateAnswer.data[4];
    if (blockSize < 1 || blockSize > sdo::kMaxBlockSegments) {
        DebugInfo::reportAssertValue(kCanOpenSDOClientDownloadSource, __LINE__, blockSize);
        return false;
    }
    if (progress != nullptr) {
        progress->write(0.0);
    }
    SdoBlockSender sender(link, *m_osShell, crc, progress, kClientDownloadSenderReports);
    if (!sender.send(source, blockSize, timeout)) {
        return false;
    }
    sender.sendEnd(crcInUse);
    CanMail answer;
    bool result = false;
    if (link.receive(answer, timeout)) {
        const std::uint8_t command = answer.data[0];
        const std::uint32_t code = zel::bytes::load32(answer.data + 4);
        if (command == kClientDownloadEndAnswer) {
            result = true;
        } else if (command == sdo::kAbort && code == sdo::kAbortCrc) {
            return false;
        } else {
            if (command == sdo::kAbort) {
                DebugInfo::reportAssertValue(kCanOpenSDOClientDownloadSource, kEndAbortCheck,
                                             static_cast<std::int32_t>(code));
            }
            DebugInfo::reportAssertValue(kCanOpenSDOClientDownloadSource, kEndCommandCheck, command);
        }
    }
    if (!result) {
        DebugInfo::reportAssert(kCanOpenSDOClientDownloadSource, kEndFailCheck);
        return false;
    }
    if (progress != nullptr) {
        progress->write(static_cast<double>(sender.getTotal()));
    }
    return true;
}

void CanOpenSDOClientDownload::setDownloadTimeout(std::uint32_t milliseconds)
{
    CanOpenSdoTimeouts::clientDownload.set(milliseconds);
}

void CanOpenSDOClientDownload::resetDownloadTimeout()
{
    CanOpenSdoTimeouts::clientDownload.restore();
}

} // namespace zel::can_open
