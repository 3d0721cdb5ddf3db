#include "ZelGeneral/canopen/CanOpenSDOServerDownLoad.h"

#include <cstring>

#include "Hw/OsShell.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenServerActor.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/file/IDisk.h"
#include "canopen/CanOpenItemKey.h"
#include "canopen/SdoBlockTransfer.h"
#include "canopen/SdoFileSupport.h"
#include "canopen/SdoItemValue.h"
#include "canopen/SdoLink.h"

namespace zel::can_open {

namespace {

const char kCanOpenSDOServerDownLoadSource[] = "CanOpenSDOServerDownLoad";
constexpr std::int32_t kServerDownloadExpeditedKindCheck = 117;
constexpr std::int32_t kServerDownloadSegmentedKindCheck = 153;
constexpr std::int32_t kSegmentedWriteCheck = 237;
constexpr std::int32_t kBlockNotStringCheck = 277;
constexpr std::int32_t kBlockDirectoryCheck = 334;
constexpr std::int32_t kExpandCheck = 354;
constexpr std::int32_t kServerDownloadBroadcastNotStringCheck = 495;
constexpr std::int32_t kBroadcastDirectoryCheck = 516;
constexpr std::int32_t kBroadcastExpandCheck = 556;
constexpr std::int32_t kConfirmCheck = 568;
constexpr std::int32_t kNoEndCheck = 574;
constexpr std::int32_t kBroadcastFailedCheck = 581;
constexpr std::int32_t kActorConfirmCheck = 635;
constexpr std::int32_t kActorEndCheck = 640;
constexpr std::int32_t kActorDataCheck = 645;
constexpr std::int32_t kBlockAbortCheck = 667;
constexpr std::int32_t kBroadcastAbortCheck = 739;
constexpr std::int32_t kOutOfOrderCheck = 777;
constexpr std::int32_t kBroadcastTimeoutCheck = 805;

constexpr std::uint8_t kExpeditedBits = 0x03;
constexpr std::uint8_t kServerDownloadInitiateAnswer = 0x60;
constexpr std::uint16_t kShortAnswerLength = 4;
constexpr std::uint8_t kServerDownloadSegmentAnswer = 0x20;
constexpr std::uint8_t kServerDownloadToggle = 0x10;
constexpr std::uint8_t kServerDownloadToggleMask = 0xF0;
constexpr std::uint8_t kServerDownloadBlockInitiateAnswer = 0xA0;
constexpr std::uint8_t kServerDownloadCrcBit = 0x04;
constexpr std::uint8_t kServerDownloadEndAnswer = 0xA1;
constexpr std::uint8_t kServerDownloadAcknowledge = 0xA2;
constexpr std::uint8_t kServerDownloadBroadcastInitiate = 0xE0;
constexpr std::uint8_t kBroadcastEnd = 0xE1;
constexpr std::uint8_t kBroadcastConfirm = 0xE3;
constexpr std::uint8_t kServerDownloadEndMask = 0xE3;
constexpr std::uint8_t kServerDownloadSequenceMask = 0x7F;
constexpr std::uint8_t kServerDownloadLastFrame = 0x80;
constexpr std::uint8_t kServerDownloadMaxSequence = 127;
constexpr std::int32_t kControlFailed = 2;
constexpr std::uint32_t kGzipBytesPerMs = 200;

} // namespace

CanOpenSDOServerDownLoad::CanOpenSDOServerDownLoad(zel::can::ICanService& service, std::uint16_t net,
                                                   std::int32_t ownModule, ZelDataBase* database,
                                                   zel::hw::IOsShell* osShell)
    : m_answer(new SdoLink(service, CanMailHeader(net, canopen::kSdoAnswerFunction, false, ownModule))),
      m_net(net),
      m_database(database),
      m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance()),
      m_acknowledgeInterval(0),
      m_ramFile(ZelString(kRamFileName)),
      m_downloadedCrc(0)
{
}

CanOpenSDOServerDownLoad::~CanOpenSDOServerDownLoad() = default;

void CanOpenSDOServerDownLoad::downloadInitiate(const CanMail& request, const CanOpenServerDictionaryItem& entry)
{
    if ((request.data[0] & kExpeditedBits) == kExpeditedBits) {
        expedited(request, entry);
    } else {
        segmented(request, entry);
    }
}

void CanOpenSDOServerDownLoad::expedited(const CanMail& request, const CanOpenServerDictionaryItem& entry)
{
    if (entry.hasActor()) {
        entry.getActor()->writeValue(entry, request.data + 4, 4);
    } else {
        DataBaseAccess database(m_database);
        const DataBaseIdent key = itemKey(entry.getDataItemId());
        if (!writeExpeditedValue(database, key, database.getType(key), request.data + 4)) {
            DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kServerDownloadExpeditedKindCheck);
            return;
        }
    }
    m_answer->clearData();
    m_answer->sendObject(kServerDownloadInitiateAnswer, entry.getIndex(), entry.getSubIndex(), 0, kShortAnswerLength);
}

void CanOpenSDOServerDownLoad::segmented(const CanMail& request, const CanOpenServerDictionaryItem& entry)
{
    const std::uint16_t index = entry.getIndex();
    const std::uint8_t subIndex = entry.getSubIndex();
    DataBaseAccess database(m_database);
    const DataBaseIdent key = itemKey(entry.getDataItemId());
    const std::int32_t kind = entry.hasActor() ? DB_KIND_NONE : database.getType(key);
    if (!entry.hasActor() && !isSegmentedKind(kind, true)) {
        DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kServerDownloadSegmentedKindCheck);
        return;
    }
    const std::uint32_t size = zel::bytes::load32(request.data + 4);
    if (!m_answer->fits(size, sdo::kSegmentedRoom, index, subIndex, kCanOpenSDOServerDownLoadSource, __LINE__)) {
        return;
    }
    m_answer->clearData();
    m_answer->sendObject(kServerDownloadInitiateAnswer, index, subIndex, 0, kShortAnswerLength);
    unsigned char buffer[sdo::kSegmentedRoom] = {};
    std::int32_t received = 0;
    std::uint8_t toggle = 0;
    for (bool last = size == 0; !last;) {
        CanMail segment;
        if (!m_answer->receive(segment, CanOpenSdoTimeouts::server.get()) ||
            (segment.data[0] & kServerDownloadToggleMask) != toggle) {
            return;
        }
        if (!m_answer->takeSegment(segment, buffer, sdo::kSegmentedRoom, received, index, subIndex,
                                   kCanOpenSDOServerDownLoadSource, __LINE__)) {
            return;
        }
        m_answer->sendObject(static_cast<std::uint8_t>(kServerDownloadSegmentAnswer | toggle), index, subIndex, 0,
                             kShortAnswerLength);
        toggle ^= kServerDownloadToggle;
        last = sdo::isLastSegment(segment);
    }
    const std::int32_t length = static_cast<std::int32_t>(size);
    if (entry.hasActor()) {
        entry.getActor()->writeValue(entry, buffer, length);
        return;
    }
    if (!writeSegmentedValue(database, key, kind, true, buffer, length)) {
        DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kSegmentedWriteCheck);
        return;
    }
    if (kind == DB_KIND_STRING && entry.getTotalItemId() != CanOpenDictionaryItem::kNoItem) {
        reportFileSize(buffer, length, entry.getTotalItemId());
    }
}

void CanOpenSDOServerDownLoad::reportFileSize(const unsigned char* text, std::int32_t size,
                                              std::int32_t totalItemId)
{
    ZelString name("");
    for (std::int32_t i = 0; i < size && text[i] != 0; ++i) {
        name.appendChar(static_cast<char>(text[i]));
    }
    ZelFileInfo file;
    if (!parseFileInfo(name, m_osShell, file)) {
        return;
    }
    const std::uint32_t fileSize = m_fileSelector.select(file).getSize();
    printHook("File Size = %ld, name %s\n", static_cast<long>(fileSize), file.getName().c_str());
    DataBaseAccess database(m_database);
    database.setLong(itemKey(totalItemId), static_cast<std::int32_t>(fileSize));
}

bool CanOpenSDOServerDownLoad::receiveBlocks(const CanMail& request, const CanOpenServerDictionaryItem& entry,
                                             ZelText& target, bool& crcInUse)
{
    crcInUse = entry.isUseCrc() && (request.data[0] & kServerDownloadCrcBit) != 0;
    m_answer->clearData();
    m_answer->sendObject(static_cast<std::uint8_t>(kServerDownloadBlockInitiateAnswer | (crcInUse ? kServerDownloadCrcBit : 0)),
                         entry.getIndex(), entry.getSubIndex(), sdo::kReceiveBlockSize, CanMail::kMaxData);
    SdoBlockReceiver receiver(*m_answer, m_crc, nullptr, kCanOpenSDOServerDownLoadSource, kBlockAbortCheck);
    if (!receiver.receive(target, CanOpenSdoTimeouts::server.get())) {
        return false;
    }
    m_downloadedCrc = receiver.getSenderCrc();
    return true;
}

bool CanOpenSDOServerDownLoad::checkCrc(const CanOpenServerDictionaryItem& entry, bool crcInUse)
{
    if (!crcInUse || m_downloadedCrc == m_crc.getCrc()) {
        return true;
    }
    printHook("CRC error: m_downloadedCrc16 = %lu m_crc16.getCrc() = %lu\n",
              static_cast<unsigned long>(m_downloadedCrc), static_cast<unsigned long>(m_crc.getCrc()));
    m_answer->sendAbort(entry.getIndex(), entry.getSubIndex(), sdo::kAbortCrc);
    return false;
}

bool CanOpenSDOServerDownLoad::namedFile(const CanOpenServerDictionaryItem& entry, std::int32_t reportLine,
                                         ZelFileInfo& named)
{
    DataBaseAccess database(m_database);
    const DataBaseIdent key = itemKey(entry.getDataItemId());
    if (database.getType(key) != DB_KIND_STRING) {
        if (entry.getControlItemId() != CanOpenDictionaryItem::kNoItem) {
            database.setLong(itemKey(entry.getControlItemId()), kControlFailed);
        }
        DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, reportLine);
        return false;
    }
    return readFileItem(database, key, m_osShell, named);
}

bool CanOpenSDOServerDownLoad::makeDirectory(const ZelFileInfo& file, std::int32_t reportLine)
{
    ZelString directory;
    if (file.getFileType() != FILE_TYPE_DISK || !file.getDirectory(directory)) {
        return true;
    }
    ZelFileInfo folder(file);
    folder.setName(directory, false);
    if (!IDisk(nullptr, m_osShell).createDirectory(folder, true)) {
        DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, reportLine);
        return false;
    }
    return true;
}

ZelFile* CanOpenSDOServerDownLoad::openTarget(const CanOpenServerDictionaryItem& entry, bool viaRamFile,
                                              std::int32_t notStringLine, std::int32_t directoryLine,
                                              ZelFileInfo& named)
{
    if (!namedFile(entry, notStringLine, named)) {
        return nullptr;
    }
    // The folder must be there before the file can be opened in it.
    if (!makeDirectory(named, directoryLine)) {
        return nullptr;
    }
    ZelFile& target = viaRamFile ? static_cast<ZelFile&>(m_ramFile)
                                 : m_fileSelector.select(travellingFile(named, entry.isCompressed()));
    return target.open(ZelText::BinaryWrite) ? &target : nullptr;
}

bool CanOpenSDOServerDownLoad::blockDownload(const CanMail& request, const CanOpenServerDictionaryItem& entry)
{
    if (!entry.hasActor()) {
        return blockDownloadToFile(request, entry);
    }
    std::uint32_t size = zel::bytes::load32(request.data + 4);
    ZelText* target = entry.getActor()->getBlockText(entry, size);
    if (target == nullptr) {
        return false;
    }
    bool crcInUse = false;
    if (!receiveBlocks(request, entry, *target, crcInUse) || !checkCrc(entry, crcInUse)) {
        return false;
    }
    entry.notifyDone();
    m_answer->sendCommand(kServerDownloadEndAnswer);
    return true;
}

bool CanOpenSDOServerDownLoad::blockDownloadToFile(const CanMail& request, const CanOpenServerDictionaryItem& entry)
{
    const bool compressed = entry.isCompressed();
    const bool viaRamFile = entry.isViaRamFile();
    ZelFileInfo named;
    ZelFile* opened = openTarget(entry, viaRamFile, kBlockNotStringCheck, kBlockDirectoryCheck, named);
    if (opened == nullptr) {
        return false;
    }
    ZelFile& target = *opened;
    if (entry.isSizeIndicated() && entry.getTotalItemId() != CanOpenDictionaryItem::kNoItem) {
        DataBaseAccess database(m_database);
        database.setLong(itemKey(entry.getTotalItemId()),
                         static_cast<std::int32_t>(zel::bytes::load32(request.data + 4)));
    }
    bool crcInUse = false;
    const bool complete = receiveBlocks(request, entry, target, crcInUse);
    target.close();
    if (!complete || !checkCrc(entry, crcInUse)) {
        target.remove();
        return false;
    }
    if (compressed) {
        const bool expanded = m_fileSelector.select(named).decompress();
        m_fileSelector.select(travellingFile(named, true)).remove();
        if (!expanded) {
            DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kExpandCheck);
            m_answer->sendAbort(entry.getIndex(), entry.getSubIndex(), sdo::kAbortStore);
            return false;
        }
    }
    if (viaRamFile) {
        const bool copied = m_fileSelector.select(named).copyFrom(m_ramFile, true);
        m_ramFile.remove();
        if (!copied) {
            m_answer->sendAbort(entry.getIndex(), entry.getSubIndex(), sdo::kAbortStore);
            return false;
        }
    }
    entry.notifyDone();
    m_answer->sendCommand(kServerDownloadEndAnswer);
    return true;
}

bool CanOpenSDOServerDownLoad::broadcast(const CanMail& request, const CanOpenServerDictionaryItem& entry)
{
    const std::uint8_t clientNode = request.data[4];
    const std::int32_t clientModule =
        ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumberByNode(m_net, clientNode);
    printHook("CliModule = %ld Prio = %d\n", static_cast<long>(clientModule), static_cast<int>(clientNode));
    m_acknowledgeInterval = request.data[5];
    if (m_acknowledgeInterval < 1) {
        DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, __LINE__);
        return false;
    }
    zel::can::ICanService& service = m_answer->getService();
    const CanMailHeader clientHeader(m_net, canopen::kSdoAnswerFunction, false, clientModule);

    if (entry.hasActor()) {
        std::uint32_t size = 0;
        ZelText* target = entry.getActor()->getBlockText(entry, size);
        if (target == nullptr) {
            return false;
        }
        service.registerReceiver(clientHeader);
        const BroadcastEnd end = receiveBroadcastData(request, *target);
        bool result = false;
        if (end == BroadcastEnd::DataFailed) {
            DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kActorDataCheck);
        } else if (end == BroadcastEnd::EndFailed) {
            DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kActorEndCheck);
        } else if (!receiveConfirm(CanOpenSdoTimeouts::server.get())) {
            DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kActorConfirmCheck);
        } else {
            result = true;
        }
        service.unregisterReceiver(clientHeader);
        return result;
    }

    ZelFileInfo named;
    ZelFile* opened = openTarget(entry, false, kServerDownloadBroadcastNotStringCheck, kBroadcastDirectoryCheck, named);
    if (opened == nullptr) {
        return false;
    }
    ZelFile& target = *opened;
    service.registerReceiver(clientHeader);
    const BroadcastEnd end = receiveBroadcastData(request, target);
    target.close();
    bool result = false;
    if (end != BroadcastEnd::Matched) {
        DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kBroadcastFailedCheck);
        target.remove();
    } else {
        std::uint32_t confirmTimeout = CanOpenSdoTimeouts::server.get();
        if (entry.isCompressed()) {
            const std::uint32_t gzipSize = target.getSize();
            if (!m_fileSelector.select(named).decompress()) {
                DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kBroadcastExpandCheck);
            }
            confirmTimeout += gzipSize / kGzipBytesPerMs;
            m_fileSelector.select(travellingFile(named, true)).remove();
        }
        result = receiveConfirm(confirmTimeout);
    }
    service.unregisterReceiver(clientHeader);
    return result;
}

CanOpenSDOServerDownLoad::BroadcastEnd CanOpenSDOServerDownLoad::receiveBroadcastData(const CanMail& request,
                                                                                      ZelText& target)
{
    const std::uint16_t index = sdo::indexOf(request);
    const std::uint8_t subIndex = sdo::subIndexOf(request);
    m_answer->clearData();
    m_answer->sendObject(kServerDownloadBroadcastInitiate, index, subIndex, 0, CanMail::kMaxData);
    std::uint8_t expected = 1;
    std::uint32_t frames = 0;
    bool broken = false;
    bool haveLast = false;
    unsigned char lastFrame[sdo::kSegmentBytes] = {};
    CanMail frame;
    for (;;) {
        if (!m_answer->receive(frame, CanOpenSdoTimeouts::server.get())) {
            if (haveLast) {
                DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kNoEndCheck);
            } else {
                DebugInfo::reportAssertValue(kCanOpenSDOServerDownLoadSource, kBroadcastTimeoutCheck,
                                             static_cast<std::int32_t>(frames));
            }
            return BroadcastEnd::DataFailed;
        }
        const std::uint8_t command = frame.data[0];
        if (frame.functionCode == canopen::kSdoAnswerFunction) {
            if (broken || haveLast) {
                continue;
            }
            const std::uint8_t sequence = command & kServerDownloadSequenceMask;
            if (sequence != expected) {
                DebugInfo::reportAssertValue(kCanOpenSDOServerDownLoadSource, kOutOfOrderCheck, sequence);
                broken = true;
                continue;
            }
            ++frames;
            expected = expected == kServerDownloadMaxSequence ? 1 : static_cast<std::uint8_t>(expected + 1);
            if ((command & kServerDownloadLastFrame) != 0) {
                std::memcpy(lastFrame, frame.data + 1, sizeof lastFrame);
                haveLast = true;
            } else {
                for (std::int32_t i = 1; i <= sdo::kSegmentBytes; ++i) {
                    target.writeChar(static_cast<char>(frame.data[i]));
                }
            }
            if (frames % m_acknowledgeInterval == 0) {
                m_answer->clearData();
                m_answer->data()[0] = kServerDownloadAcknowledge;
                m_answer->data()[1] = m_acknowledgeInterval;
                m_answer->data()[2] = sdo::kReceiveBlockSize;
                m_answer->send(CanMail::kMaxData);
            }
            continue;
        }
        if (command == sdo::kAbort) {
            DebugInfo::reportAssertFormatted(kCanOpenSDOServerDownLoadSource, kBroadcastAbortCheck, "Abort");
            return BroadcastEnd::DataFailed;
        }
        if ((command & kServerDownloadEndMask) != kBroadcastEnd) {
            continue;
        }
        const bool matched = !broken && haveLast && zel::bytes::load32(frame.data + 4) == frames;
        m_answer->clearData();
        m_answer->data()[0] = kBroadcastEnd;
        m_answer->data()[1] = matched ? 1 : 0;
        m_answer->send(CanMail::kMaxData);
        if (!matched) {
            return BroadcastEnd::EndFailed;
        }
        const std::int32_t lastBytes = sdo::kSegmentBytes - ((command >> 2) & 7);
        for (std::int32_t i = 0; i < lastBytes; ++i) {
            target.writeChar(static_cast<char>(lastFrame[i]));
        }
        return BroadcastEnd::Matched;
    }
}

bool CanOpenSDOServerDownLoad::receiveConfirm(std::uint32_t timeout)
{
    CanMail frame;
    while (m_answer->receive(frame, timeout)) {
        if (frame.functionCode == canopen::kSdoAnswerFunction) {
            continue;
        }
        if ((frame.data[0] & kServerDownloadEndMask) != kBroadcastConfirm) {
            break;
        }
        m_answer->sendCommand(kBroadcastConfirm);
        return true;
    }
    DebugInfo::reportAssert(kCanOpenSDOServerDownLoadSource, kConfirmCheck);
    return false;
}

} // namespace zel::can_open
