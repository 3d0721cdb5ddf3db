#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/canopen/ICanOpenServerDictionary.h"
#include "canopen/SdoLink.h"

namespace zel::can_open {

namespace {

const char kCanOpenSDOServerTaskSource[] = "CanOpenSDOServerTask";
constexpr std::int32_t kStrayCheck = 138;

enum CommandSpecifier : std::uint8_t {
    kDownloadSegment = 0,
    kDownloadInitiate = 1,
    kUploadInitiate = 2,
    kUploadSegment = 3,
    kAbort = 4,
    kBlockUpload = 5,
    kBlockDownload = 6,
    kBroadcast = 7
};

// The command bytes of 5, 6 and 7 that open a transfer.
constexpr std::uint8_t kBlockUploadInitiateMask = 0xE3;
constexpr std::uint8_t kBlockUploadInitiate = 0xA0;
constexpr std::uint8_t kBlockDownloadInitiateMask = 0xE1;
constexpr std::uint8_t kBlockDownloadInitiate = 0xC0;
constexpr std::uint8_t kServerTaskBroadcastInitiate = 0xE0;

ZelString mailboxName(std::uint16_t net)
{
    ZelString name("CanOpenSDOServerMbx");
    name += ZelString(static_cast<int>(net));
    return name;
}

bool opensTransfer(std::uint8_t command)
{
    switch (command >> 5) {
    case kBlockUpload:
        return (command & kBlockUploadInitiateMask) == kBlockUploadInitiate;
    case kBlockDownload:
        return (command & kBlockDownloadInitiateMask) == kBlockDownloadInitiate;
    case kBroadcast:
        return command == kServerTaskBroadcastInitiate;
    default:
        return true;
    }
}

} // namespace

CanOpenSDOServerTask::CanOpenSDOServerTask(std::uint16_t net, std::int32_t ownModule,
                                           ICanOpenServerDictionary& dictionary, ZelDataBase* database,
                                           zel::hw::IOsShell* osShell)
    : m_net(net),
      m_ownModule(ownModule),
      m_service(kSetup.mailboxSize, MailboxName{mailboxName(net).c_str()}),
      m_dictionary(dictionary),
      m_upload(m_service, net, ownModule, database, osShell),
      m_download(m_service, net, ownModule, database, osShell),
      m_task("CanOpenSDOServer", kSetup.priority, kSetup.stackSize, [this] { run(); })
{
    // Registered before the task runs, so that no request sent meanwhile is
    // lost.
    m_service.registerReceiver(requestHeader());
}

CanOpenSDOServerTask::~CanOpenSDOServerTask()
{
    m_task.stop([this] { CanMailbox::trySend(m_service.getMailbox(), CanMail()); });
    m_service.unregisterReceiver(requestHeader());
}

CanMailHeader CanOpenSDOServerTask::requestHeader() const
{
    return CanMailHeader(m_net, canopen::kSdoRequestFunction, false, m_ownModule);
}

void CanOpenSDOServerTask::run()
{
    m_dictionary.buildMaps();
    CanMail request;
    while (!m_task.isStopping()) {
        m_service.receive(request);
        if (m_task.isStopping()) {
            return;
        }
        serve(request);
    }
}

void CanOpenSDOServerTask::serve(const CanMail& request)
{
    const std::uint8_t command = request.data[0];
    const std::uint8_t specifier = command >> 5;
    const std::uint32_t key = CanOpenServerDictionaryItem::makeKey(sdo::indexOf(request), sdo::subIndexOf(request));
    if (specifier == kAbort) {
        return;
    }
    if (specifier == kDownloadSegment || specifier == kUploadSegment || !opensTransfer(command)) {
        DebugInfo::reportAssertValue(kCanOpenSDOServerTaskSource, kStrayCheck, specifier);
        return;
    }
    CanOpenServerDictionaryItem entry;
    switch (specifier) {
    case kDownloadInitiate:
        if (m_dictionary.findDownloadEntry(key, entry)) {
            m_download.downloadInitiate(request, entry);
            entry.notifyDone();
        }
        return;
    case kUploadInitiate:
        if (m_dictionary.findUploadEntry(key, entry)) {
            entry.prepare();
            m_upload.uploadInitiate(request, entry);
            entry.notifyDone();
        }
        return;
    case kBlockUpload:
        if (m_dictionary.findUploadEntry(key, entry)) {
            entry.prepare();
            m_upload.blockUpload(request, entry);
            entry.notifyDone();
        }
        return;
    case kBlockDownload:
        if (m_dictionary.findDownloadEntry(key, entry) && !m_download.blockDownload(request, entry)) {
            entry.notifyFailed();
        }
        return;
    default:
        if (m_dictionary.findDownloadEntry(key, entry)) {
            if (m_download.broadcast(request, entry)) {
                entry.notifyDone();
            } else {
                entry.notifyFailed();
            }
        }
        return;
    }
}

} // namespace zel::can_open
