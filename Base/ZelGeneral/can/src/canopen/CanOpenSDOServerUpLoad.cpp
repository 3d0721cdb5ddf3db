#include "ZelGeneral/canopen/CanOpenSDOServerUpLoad.h"

#include "Hw/OsShell.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenServerActor.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "canopen/CanOpenItemKey.h"
#include "canopen/SdoBlockTransfer.h"
#include "canopen/SdoFileSupport.h"
#include "canopen/SdoItemValue.h"
#include "canopen/SdoLink.h"

namespace zel::can_open {

namespace {

const char kCanOpenSDOServerUpLoadSource[] = "CanOpenSDOServerUpLoad";
constexpr std::int32_t kServerUploadExpeditedKindCheck = 132;
constexpr std::int32_t kServerUploadSegmentedKindCheck = 177;
constexpr std::int32_t kServerUploadNotStringCheck = 288;
constexpr std::int32_t kServerUploadCompressCheck = 299;
constexpr std::int32_t kOpenCheck = 310;
constexpr std::int32_t kEndFailedCheck = 421;
constexpr std::int32_t kEndAnswerCheck = 516;
constexpr std::int32_t kServerUploadResendCheck = 531;

constexpr std::uint8_t kExpedited4 = 0x43;
constexpr std::uint8_t kExpedited2 = 0x4B;
constexpr std::uint8_t kExpedited1 = 0x4F;
constexpr std::uint8_t kServerUploadSegmentedInitiate = 0x41;
constexpr std::uint8_t kServerUploadSegmentRequest = 0x60;
constexpr std::uint8_t kServerUploadToggle = 0x10;
constexpr std::uint8_t kServerUploadCrcBit = 0x04;
constexpr std::uint8_t kServerUploadStart = 0xA3;
constexpr std::uint8_t kServerUploadEndAnswer = 0xA1;
constexpr std::int32_t kServerUploadResultDone = 1;

const SdoBlockSenderReports kServerUploadSenderReports = {
    kCanOpenSDOServerUpLoadSource, kServerUploadResendCheck, {540, 473, 405}};

} // namespace

CanOpenSDOServerUpLoad::CanOpenSDOServerUpLoad(zel::can::ICanService& service, std::uint16_t net,
                                               std::int32_t ownModule, ZelDataBase* database,
                                               zel::hw::IOsShell* osShell)
    : m_answer(new SdoLink(service, CanMailHeader(net, canopen::kSdoAnswerFunction, false, ownModule))),
      m_database(database),
      m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance())
{
}

CanOpenSDOServerUpLoad::~CanOpenSDOServerUpLoad() = default;

void CanOpenSDOServerUpLoad::uploadInitiate(const CanMail& /*request*/, const CanOpenServerDictionaryItem& entry)
{
    if (entry.getTransferType() == kSdoExpedited) {
        expedited(entry);
    } else {
        segmented(entry);
    }
}

void CanOpenSDOServerUpLoad::expedited(const CanOpenServerDictionaryItem& entry)
{
    unsigned char bytes[4] = {};
    std::int32_t count = 4;
    if (entry.hasActor()) {
        count = entry.getActor()->readValue(entry, bytes, 4);
    } else {
        DataBaseAccess database(m_database);
        const DataBaseIdent key = itemKey(entry.getDataItemId());
        if (!readExpeditedValue(database, key, database.getType(key), bytes, count)) {
            DebugInfo::reportAssert(kCanOpenSDOServerUpLoadSource, kServerUploadExpeditedKindCheck);
            return;
        }
    }
    std::uint8_t command = kExpedited4;
    std::uint16_t length = CanMail::kMaxData;
    if (count == 1) {
        command = kExpedited1;
        length = 5;
    } else if (count == 2) {
        command = kExpedited2;
        length = 6;
    }
    m_answer->clearData();
    m_answer->sendObject(command, entry.getIndex(), entry.getSubIndex(), zel::bytes::load32(bytes), length);
}

void CanOpenSDOServerUpLoad::segmented(const CanOpenServerDictionaryItem& entry)
{
    unsigned char buffer[sdo::kSegmentedRoom] = {};
    std::int32_t count = 0;
    if (entry.hasActor()) {
        count = entry.getActor()->readValue(entry, buffer, sdo::kSegmentedRoom);
        if (count < 0 || count > sdo::kSegmentedRoom) {
            DebugInfo::reportAssertValue(kCanOpenSDOServerUpLoadSource, __LINE__, count);
            return;
        }
    } else {
        DataBaseAccess database(m_database);
        const DataBaseIdent key = itemKey(entry.getDataItemId());
        const std::int32_t kind = database.getType(key);
        if (!isSegmentedKind(kind, false) ||
            !readSegmentedValue(database, key, kind, false, buffer, sdo::kSegmentedRoom, count)) {
            DebugInfo::reportAssert(kCanOpenSDOServerUpLoadSource, kServerUploadSegmentedKindCheck);
            return;
        }
    }
    const std::uint16_t index = entry.getIndex();
    const std::uint8_t subIndex = entry.getSubIndex();
    m_answer->clearData();
    m_answer->sendObject(kServerUploadSegmentedInitiate, index, subIndex, static_cast<std::uint32_t>(count),
                         CanMail::kMaxData);
    std::uint8_t toggle = 0;
    for (std::int32_t offset = 0; offset < count; offset += sdo::kSegmentBytes) {
        CanMail segmentRequest;
        if (!m_answer->receive(segmentRequest, CanOpenSdoTimeouts::server.get()) ||
            segmentRequest.data[0] != (kServerUploadSegmentRequest | toggle)) {
            return;
        }
        m_answer->sendSegment(toggle, buffer, offset, count);
        toggle ^= kServerUploadToggle;
    }
}

bool CanOpenSDOServerUpLoad::blockUpload(const CanMail& request, const CanOpenServerDictionaryItem& entry)
{
    if (!entry.hasActor()) {
        return blockUploadFromFile(request, entry);
    }
    std::uint32_t size = 0;
    ZelText* source = entry.getActor()->getBlockText(entry, size);
    return source != nullptr && sendBlocks(request, entry, *source, size);
}

bool CanOpenSDOServerUpLoad::blockUploadFromFile(const CanMail& request, const CanOpenServerDictionaryItem& entry)
{
    DataBaseAccess database(m_database);
    const DataBaseIdent key = itemKey(entry.getDataItemId());
    ZelFileInfo named;
    if (!readStringFileItem(database, key, m_osShell, kCanOpenSDOServerUpLoadSource, kServerUploadNotStringCheck,
                            named)) {
        return false;
    }
    const bool compressed = entry.isCompressed();
    if (!compressForSending(m_fileSelector, named, compressed, kCanOpenSDOServerUpLoadSource,
                            kServerUploadCompressCheck)) {
        return false;
    }
    const ZelFileInfo sent = travellingFile(named, compressed);
    ZelFile& source = m_fileSelector.select(sent);
    bool result = false;
    if (!source.open(ZelText::BinaryRead)) {
        DebugInfo::reportAssertFormatted(kCanOpenSDOServerUpLoadSource, kOpenCheck, "%s", sent.getName().c_str());
    } else {
        result = sendBlocks(request, entry, source, source.getSize());
        source.close();
    }
    if (result && entry.getControlItemId() != CanOpenDictionaryItem::kNoItem) {
        database.setLong(itemKey(entry.getControlItemId()), kServerUploadResultDone);
    }
    if (compressed) {
        source.remove();
    }
    return result;
}

bool CanOpenSDOServerUpLoad::sendBlocks(const CanMail& request, const CanOpenServerDictionaryItem& entry,
                                        ZelText& source, std::uint32_t size)
{
    const std::uint8_t blockSize = request.data[4];
    if (blockSize < 1 || blockSize > sdo::kMaxBlockSegments) {
        DebugInfo::reportAssertValue(kCanOpenSDOServerUpLoadSource, __LINE__, blockSize);
        return false;
    }
    const bool crcInUse = entry.isUseCrc() && (request.data[0] & kServerUploadCrcBit) != 0;
    const std::uint32_t timeout = CanOpenSdoTimeouts::server.get();
    CanMail start;
    if (!m_answer->requestObject(SdoBlockSender::initiateCommand(entry.isSizeIndicated(), crcInUse), entry.getIndex(),
                                 entry.getSubIndex(), entry.isSizeIndicated() ? size : 0, CanMail::kMaxData, timeout,
                                 start) ||
        start.data[0] != kServerUploadStart) {
        return false;
    }
    SdoBlockSender sender(*m_answer, *m_osShell, m_crc, nullptr, kServerUploadSenderReports);
    if (!sender.send(source, blockSize, timeout)) {
        return false;
    }
    sender.sendEnd(crcInUse);
    CanMail answer;
    if (!m_answer->receive(answer, timeout) || answer.data[0] != kServerUploadEndAnswer) {
        DebugInfo::reportAssert(kCanOpenSDOServerUpLoadSource, kEndAnswerCheck);
        DebugInfo::reportAssert(kCanOpenSDOServerUpLoadSource, kEndFailedCheck);
        return false;
    }
    return true;
}

} // namespace zel::can_open
