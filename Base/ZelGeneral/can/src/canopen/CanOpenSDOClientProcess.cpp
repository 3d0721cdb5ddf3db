#include "ZelGeneral/canopen/CanOpenSDOClientProcess.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/GeneralStatusMail.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenClientDictionary.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientBroadcastLoad.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientUpload.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "canopen/CanOpenItemKey.h"
#include "canopen/SdoItemValue.h"
#include "canopen/SdoLink.h"

namespace zel::can_open {

namespace {

const char kCanOpenSDOClientProcessSource[] = "CanOpenSDOClientProcess";
constexpr std::int32_t kNotOrderCheck = 93;
constexpr std::int32_t kDownloadExpeditedCheck = 117;
constexpr std::int32_t kDownloadSegmentedCheck = 132;
constexpr std::int32_t kDownloadBlockCheck = 144;
constexpr std::int32_t kDownloadTypeCheck = 148;
constexpr std::int32_t kUploadExpeditedCheck = 176;
constexpr std::int32_t kUploadSegmentedCheck = 195;
constexpr std::int32_t kUploadBlockCheck = 207;
constexpr std::int32_t kUploadTypeCheck = 211;
constexpr std::int32_t kBroadcastKindCheck = 325;
constexpr std::int32_t kBroadcastTypeCheck = 329;

constexpr std::int32_t kClientProcessResultDone = 1;
constexpr std::int32_t kResultFailed = 2;

std::int32_t sdoResultOf(bool done)
{
    return done ? kClientProcessResultDone : kResultFailed;
}

} // namespace

CanOpenSDOClientProcess::CanOpenSDOClientProcess(ICanOpenClientDictionary& dictionary,
                                                 ICanOpenSDOClientDownload& download, ICanOpenSDOClientUpload& upload,
                                                 ICanOpenSDOClientBroadcastLoad* broadcast, ZelDataBase* database)
    : ZelProcess(ProcessMap::instance()->getLocalProcessId(kLogicalNumber), kSetup, "CANOpenSDOClient", nullptr, true),
      m_dictionary(dictionary),
      m_download(download),
      m_upload(upload),
      m_broadcast(broadcast),
      m_database(database)
{
}

void CanOpenSDOClientProcess::run()
{
    m_dictionary.buildMaps();
    DataBaseAccess database(m_database);
    m_dictionary.subscribe(database, getProcessIdent());
    ZelMail mail;
    for (;;) {
        receive(mail);
        if (mail.getMsgId() != DbParamOrder::kMessageId) {
            DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kNotOrderCheck);
            continue;
        }
        DbParamOrder order;
        order.fromMail(mail);
        handle(order);
    }
}

void CanOpenSDOClientProcess::handle(const DbParamOrder& order)
{
    const std::int32_t itemId = order.getDataBaseIdent().id;
    if (CanOpenClientDictionaryItem* entry = m_dictionary.getDownloadEntry(itemId)) {
        if (!entry->testAndClearSkipFirstChange()) {
            download(order, *entry);
        }
        return;
    }
    if (CanOpenClientDictionaryItem* entry = m_dictionary.getUploadEntry(itemId)) {
        if (!entry->testAndClearSkipFirstChange()) {
            upload(*entry);
        }
        return;
    }
    if (CanOpenBroadcastDictionaryItem* entry = m_dictionary.getBroadcastEntry(itemId)) {
        if (!entry->testAndClearSkipFirstChange()) {
            broadcast(order, *entry);
        }
    }
}

void CanOpenSDOClientProcess::download(const DbParamOrder& order, const CanOpenClientDictionaryItem& entry)
{
    const std::int32_t kind = order.getType();
    bool done = false;
    switch (entry.getTransferType()) {
    case kSdoExpedited:
        if (!isExpeditedKind(kind)) {
            DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kDownloadExpeditedCheck);
            return;
        }
        done = m_download.downloadValue(order, entry);
        break;
    case kSdoSegmented:
        if (!isSegmentedKind(kind, true)) {
            DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kDownloadSegmentedCheck);
            return;
        }
        done = m_download.segmentedDownloadItem(order, entry);
        break;
    case kSdoBlock:
        if (kind != DB_KIND_STRING) {
            DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kDownloadBlockCheck);
            return;
        }
        done = m_download.downloadFile(order, entry);
        break;
    default:
        DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kDownloadTypeCheck);
        return;
    }
    DataBaseAccess database(m_database);
    database.setLong(itemKey(entry.getControlItemId()), sdoResultOf(done));
}

void CanOpenSDOClientProcess::upload(const CanOpenClientDictionaryItem& entry)
{
    DataBaseAccess database(m_database);
    const DataBaseIdent dataKey = itemKey(entry.getDataItemId());
    switch (entry.getTransferType()) {
    case kSdoExpedited: {
        const std::int32_t kind = database.getType(dataKey);
        if (!isExpeditedKind(kind)) {
            DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kUploadExpeditedCheck);
            return;
        }
        unsigned char value[4] = {};
        std::int32_t count = 0;
        if (!m_upload.uploadValue(entry, value, count)) {
            reportUploadFailure();
            return;
        }
        writeExpeditedValue(database, dataKey, kind, value);
        return;
    }
    case kSdoSegmented: {
        const std::int32_t kind = database.getType(dataKey);
        if (!isSegmentedKind(kind, false)) {
            DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kUploadSegmentedCheck);
            return;
        }
        unsigned char buffer[sdo::kSegmentedRoom] = {};
        std::int32_t count = 0;
        if (!m_upload.segmentedUploadItem(entry, buffer, sdo::kSegmentedRoom, count)) {
            reportUploadFailure();
            return;
        }
        writeSegmentedValue(database, dataKey, kind, false, buffer, count);
        return;
    }
    case kSdoBlock:
        if (database.getType(itemKey(entry.getControlItemId())) != DB_KIND_STRING) {
            DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kUploadBlockCheck);
            return;
        }
        database.setLong(dataKey, sdoResultOf(m_upload.uploadFile(entry)));
        return;
    default:
        DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kUploadTypeCheck);
        return;
    }
}

void CanOpenSDOClientProcess::broadcast(const DbParamOrder& order, const CanOpenBroadcastDictionaryItem& entry)
{
    if (entry.getTransferType() != kSdoBroadcast || m_broadcast == nullptr) {
        DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kBroadcastTypeCheck);
        return;
    }
    if (order.getType() != DB_KIND_STRING) {
        DebugInfo::reportAssert(kCanOpenSDOClientProcessSource, kBroadcastKindCheck);
        return;
    }
    const bool done = m_broadcast->broadcastFile(order, entry);
    DataBaseAccess database(m_database);
    database.setLong(itemKey(entry.getControlItemId()), sdoResultOf(done));
}

void CanOpenSDOClientProcess::reportUploadFailure()
{
    GeneralStatusMail status;
    status.setStatus(kUploadFailedStatus);
    send(ProcessIdent(ProcessMap::instance()->getLocalProcessId(kProxyLogicalNumber)), status);
}

} // namespace zel::can_open
