#include "ZelGeneral/canopen/CanOpenProxyProcess.h"

#include <mutex>

#include "Hw/OsShell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/can/GeneralStatusMail.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "canopen/CanOpenItemKey.h"

namespace zel::can_open {
namespace {

const char kCanOpenProxyProcessSource[] = "CanOpenProxyProcess";
constexpr int kUnexpectedMailCheck = 381;
constexpr int kTooManyNodesCheck = 298;
constexpr int kNoResultCheck = 402;

// The caller waits this much longer than the proxy, which answers an
// expired step itself.
constexpr std::uint32_t kCallerMarginMs = 1000;

ZelString textOf(const ZelFileInfo& file)
{
    ZelFileInfo copy(file);
    ZelString text;
    copy.serializeText(text, true);
    return text;
}

// The client download time-out of one request: set when above 0, given
// back on every path.
class SdoTimeoutScope {
public:
    explicit SdoTimeoutScope(std::int32_t timeoutMs)
        : m_previous(CanOpenSdoTimeouts::clientDownload.get()), m_set(timeoutMs > 0)
    {
        if (m_set) {
            CanOpenSdoTimeouts::clientDownload.set(static_cast<std::uint32_t>(timeoutMs));
        }
    }
    ~SdoTimeoutScope()
    {
        if (m_set) {
            CanOpenSdoTimeouts::clientDownload.set(m_previous);
        }
    }
    SdoTimeoutScope(const SdoTimeoutScope&) = delete;
    SdoTimeoutScope& operator=(const SdoTimeoutScope&) = delete;

private:
    std::uint32_t m_previous;
    bool m_set;
};

CanOpenTransferItems itemsOfDownload(const CanOpenClientDictionaryItem& entry)
{
    return CanOpenTransferItems{entry.getDataItemId(), entry.getControlItemId(), entry.getModuleItemId()};
}

// An upload entry is started by its control item and answers in its data
// item.
CanOpenTransferItems itemsOfUpload(const CanOpenClientDictionaryItem& entry)
{
    return CanOpenTransferItems{entry.getControlItemId(), entry.getDataItemId(), entry.getModuleItemId()};
}

} // namespace

CanOpenProxyProcess* CanOpenProxyProcess::instance(zel::hw::IOsShell* osShell)
{
    static CanOpenProxyProcess* const process = [osShell] {
        auto* made = new CanOpenProxyProcess(nullptr, osShell);
        setCanOpenProxy(made);
        made->resume();
        return made;
    }();
    return process;
}

CanOpenProxyProcess::CanOpenProxyProcess(ZelDataBase* database, zel::hw::IOsShell* osShell)
    : ZelProcess(ProcessMap::instance()->getLocalProcessId(kLogicalNumber), kSetup, "CanOpenProxyP", nullptr, true),
      m_database(database),
      m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance()),
      m_mutex("CanOpenProxyProcess"),
      m_start("CanOpenProxyProcess.m_start"),
      m_ready("CanOpenProxyProcess.m_ready"),
      m_awaited(-1),
      m_result(0),
      m_waitLimitMs(kDefaultWaitLimitMs)
{
}

CanOpenProxyProcess::~CanOpenProxyProcess() = default;

void CanOpenProxyProcess::run()
{
    for (;;) {
        m_start.wait();
        m_start.reset();
        if (!collectResult(m_awaited.load())) {
            DebugInfo::reportAssertValue(kCanOpenProxyProcessSource, kNoResultCheck, m_awaited.load());
            m_result.store(0);
        }
        m_ready.set();
    }
}

bool CanOpenProxyProcess::collectResult(std::int32_t statusItem)
{
    const std::uint32_t limit = m_waitLimitMs.load();
    const std::uint32_t begin = m_osShell->OSH_getTickCount();
    for (;;) {
        const std::uint32_t spent = m_osShell->OSH_getTickCount() - begin;
        if (spent >= limit) {
            return false;
        }
        ZelMail mail;
        const bool received = m_osShell->OSH_receiveMailTimeout(getMailbox(), mail.data(), limit - spent);
        mail.rewind();
        if (!received) {
            return false;
        }
        if (evaluate(mail, statusItem)) {
            return true;
        }
    }
}

bool CanOpenProxyProcess::evaluate(ZelMail& mail, std::int32_t statusItem)
{
    if (mail.getMsgId() == DbParamOrder::kMessageId) {
        DbParamOrder order;
        order.fromMail(mail);
        if (order.getDataBaseIdent().id == statusItem) {
            // The subscription's notice of the cleared status is no result.
            if (order.getLong() == 0) {
                return false;
            }
            m_result.store(order.getLong());
            return true;
        }
    } else if (mail.getMsgId() == GeneralStatusMail::kMessageId) {
        GeneralStatusMail status;
        status.fromMail(mail);
        m_result.store(status.getStatus());
        return true;
    }
    DebugInfo::reportAssertValue(kCanOpenProxyProcessSource, kUnexpectedMailCheck, mail.getMsgId());
    return false;
}

void CanOpenProxyProcess::dropLeftovers()
{
    ZelMail mail;
    while (tryReceive(mail)) {
    }
}

void CanOpenProxyProcess::prepare(std::int32_t node, std::int32_t statusItem, std::int32_t nodeItem)
{
    DataBaseAccess database(m_database);
    if (nodeItem != -1) {
        database.setLong(itemKey(nodeItem), node);
    }
    database.setLong(itemKey(statusItem), 0);
    database.subscribe(itemKey(statusItem), getProcessIdent(), true, true);
}

bool CanOpenProxyProcess::awaitResult(std::int32_t statusItem)
{
    m_awaited.store(statusItem);
    m_result.store(0);
    m_ready.reset();
    m_start.set();
    const bool answered = m_ready.waitTimeout(m_waitLimitMs.load() + kCallerMarginMs);
    m_ready.reset();
    DataBaseAccess database(m_database);
    database.unsubscribe(itemKey(statusItem), getProcessIdent(), true);
    return answered && m_result.load() == kDone;
}

bool CanOpenProxyProcess::transferStep(const ZelString& text, std::int32_t node, std::int32_t fileItem,
                                       std::int32_t statusItem, std::int32_t nodeItem)
{
    std::lock_guard<ZelMutex> locked(m_mutex);
    dropLeftovers();
    prepare(node, statusItem, nodeItem);
    DataBaseAccess database(m_database);
    database.setString(itemKey(fileItem), text);
    return awaitResult(statusItem);
}

bool CanOpenProxyProcess::downloadFile(const ZelFileInfo& file, std::int32_t node, const CanOpenTransferItems& items,
                                       std::int32_t sdoTimeoutMs)
{
    std::lock_guard<ZelMutex> locked(m_mutex);
    SdoTimeoutScope timeout(sdoTimeoutMs);
    return transferStep(textOf(file), node, items.file, items.status, items.node);
}

bool CanOpenProxyProcess::uploadFile(const ZelFileInfo& file, std::int32_t node, std::int32_t fileItem,
                                     std::int32_t statusItem, std::int32_t nodeItem)
{
    return transferStep(textOf(file), node, fileItem, statusItem, nodeItem);
}

bool CanOpenProxyProcess::download(const ZelString& source, std::int32_t node, const ZelString& target,
                                   const CanOpenTransferItems& localItems, const CanOpenTransferItems& remoteItems,
                                   std::int32_t sdoTimeoutMs)
{
    std::lock_guard<ZelMutex> locked(m_mutex);
    SdoTimeoutScope timeout(sdoTimeoutMs);
    if (!transferStep(target, node, remoteItems.file, remoteItems.status, localItems.node)) {
        return false;
    }
    return transferStep(source, node, localItems.file, localItems.status, localItems.node);
}

bool CanOpenProxyProcess::upload(const ZelString& first, std::int32_t node, const ZelString& second,
                                 const CanOpenTransferItems& setA, const CanOpenTransferItems& setB)
{
    std::lock_guard<ZelMutex> locked(m_mutex);
    if (!transferStep(second, node, setB.file, setB.status, setA.node)) {
        return false;
    }
    return transferStep(first, node, setA.file, setA.status, setA.node);
}

bool CanOpenProxyProcess::broadcast(const ZelString& source, const ZelList<std::int32_t>& nodes,
                                    const ZelString& perNode, const CanOpenBroadcastItems& broadcastItems,
                                    const CanOpenTransferItems& perNodeItems)
{
    DataBaseAccess database(m_database);
    const std::int32_t slots = database.getNumberOfItems(itemKey(broadcastItems.nodeVector));
    if (nodes.count() >= slots) {
        DebugInfo::reportAssertValue(kCanOpenProxyProcessSource, kTooManyNodesCheck, slots);
        return false;
    }
    std::lock_guard<ZelMutex> locked(m_mutex);
    database.setLongVector(itemKey(broadcastItems.secondVector), ZelVector<std::int32_t>(slots, 0), false, true);
    database.setLong(itemKey(broadcastItems.status), 0);
    ZelVector<std::int32_t> targets(slots, -1);
    long next = 0;
    for (const std::int32_t node : nodes) {
        if (!transferStep(perNode, node, perNodeItems.file, perNodeItems.status, perNodeItems.node)) {
            return false;
        }
        targets.set(next++, node);
    }
    database.setLongVector(itemKey(broadcastItems.nodeVector), targets, false, true);
    dropLeftovers();
    database.subscribe(itemKey(broadcastItems.status), getProcessIdent(), true, true);
    database.setString(itemKey(broadcastItems.file), source);
    return awaitResult(broadcastItems.status);
}

bool CanOpenProxyProcess::downloadFile(const CanOpenClientDictionaryItem& nameEntry,
                                       const CanOpenClientDictionaryItem& dataEntry, std::int32_t module,
                                       const ZelString& destinationFile, const ZelString& sourceFile,
                                       std::int32_t timeoutMs)
{
    const CanOpenTransferItems local = itemsOfDownload(dataEntry);
    CanOpenTransferItems remote = itemsOfDownload(nameEntry);
    if (local.node == -1) {
        // Without a node item of its own the data entry's module goes with
        // the name entry's.
        return download(sourceFile, module, destinationFile, CanOpenTransferItems{local.file, local.status,
                                                                                   remote.node},
                        remote, timeoutMs);
    }
    return download(sourceFile, module, destinationFile, local, remote, timeoutMs);
}

bool CanOpenProxyProcess::downloadLocalFile(const CanOpenClientDictionaryItem& entry, std::int32_t module,
                                            const ZelFileInfo& file, std::int32_t timeoutMs)
{
    return downloadFile(file, module, itemsOfDownload(entry), timeoutMs);
}

bool CanOpenProxyProcess::uploadFile(const CanOpenClientDictionaryItem& uploadEntry,
                                     const CanOpenClientDictionaryItem& downloadEntry, std::int32_t module,
                                     const ZelString& destinationFile, const ZelString& sourceFile)
{
    return upload(destinationFile, module, sourceFile, itemsOfUpload(uploadEntry), itemsOfDownload(downloadEntry));
}

bool CanOpenProxyProcess::uploadLocalFile(const CanOpenClientDictionaryItem& uploadEntry, std::int32_t module,
                                          const ZelFileInfo& file)
{
    const CanOpenTransferItems items = itemsOfUpload(uploadEntry);
    return uploadFile(file, module, items.file, items.status, items.node);
}

bool CanOpenProxyProcess::broadcastFile(const CanOpenBroadcastDictionaryItem& broadcastEntry,
                                        const CanOpenClientDictionaryItem& downloadEntry, const ZelString& file,
                                        const ZelList<std::int32_t>& modules, const ZelString& otherFile)
{
    const CanOpenBroadcastItems items{broadcastEntry.getDataItemId(), broadcastEntry.getControlItemId(),
                                      broadcastEntry.getModulesItemId(), broadcastEntry.getStatusItemId()};
    return broadcast(file, modules, otherFile, items, itemsOfDownload(downloadEntry));
}

} // namespace zel::can_open
