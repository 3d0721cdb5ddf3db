// zel::can_open::CanOpenProxyProcess: the process "CanOpenProxyP" (the
// process of logical number -11, priority 31, stack 10240, 200 mails) that
// waits for the end of file transfers over CANopen on behalf of callers on
// other threads. A transfer is driven through database items of the client
// dictionary: the caller writes the server module into the node item and 0
// into the status item, subscribes the proxy to the status item and writes
// the file text into the file item, which starts the transfer in the SDO
// client process; the proxy receives the status change and hands the value
// back (1 = success).
//
//     one step   node -> node item, 0 -> status, subscribe the proxy,
//                text -> file item, wake the proxy, wait for its result,
//                end the subscription
//
// Requests run one at a time under a re-entrant mutex; a two-step
// operation stops after a failed first step. The result of a step is the
// first write of a non-zero value to its status item (the subscription's
// own notice of the 0 is passed over) or a GeneralStatusMail; any other
// mail is dropped as a failed check. Both the proxy's wait for the result
// and the caller's wait for the proxy are bounded (getWaitLimit, 600 s by
// default): on expiry the step fails, its subscription ends and the mails
// left behind are dropped before the next request.
//
// The process-wide instance is made on the first call of instance (which
// installs it as the file transfer classes' proxy, setCanOpenProxy) and
// lives to the end of the program.
#ifndef ZELGENERAL_CANOPEN_CANOPENPROXYPROCESS_H
#define ZELGENERAL_CANOPEN_CANOPENPROXYPROCESS_H

#include <atomic>
#include <cstdint>

#include "Hw/OsEvent.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelDataBase;
class ZelFileInfo;
class ZelMail;

namespace zel {
namespace hw {
class IOsShell;
}

namespace can_open {

// The items of one transfer: the text that starts it goes into the file
// item, its outcome comes back in the status item, the server module goes
// into the node item (-1: none, the entry names its module itself).
struct CanOpenTransferItems {
    std::int32_t file = -1;
    std::int32_t status = -1;
    std::int32_t node = -1;
};

// The items of a broadcast: the source's text into the file item, the
// outcome in the status item, the targets in the node vector (ended by -1)
// and one outcome per target in the second vector.
struct CanOpenBroadcastItems {
    std::int32_t file = -1;
    std::int32_t status = -1;
    std::int32_t nodeVector = -1;
    std::int32_t secondVector = -1;
};

class CanOpenProxyProcess : public ZelProcess, public ICanOpenProxy {
public:
    static constexpr std::int32_t kLogicalNumber = -11;
    static constexpr ProcessSetup kSetup{TaskPriority::kCanOpenProxyProcess, StackSize{10240}, MailboxSize{200}};
    static constexpr std::int32_t kDone = 1;
    static constexpr std::uint32_t kDefaultWaitLimitMs = 600000;

    // Made and started on the first call (on that call's OS shell, null:
    // the program's), then installed with setCanOpenProxy; never destroyed.
    static CanOpenProxyProcess* instance(zel::hw::IOsShell* osShell = nullptr);

    // A null database or OS shell takes the program's. The shell's clock and
    // mailbox wait bound the wait for a step's result.
    explicit CanOpenProxyProcess(ZelDataBase* database = nullptr, zel::hw::IOsShell* osShell = nullptr);
    ~CanOpenProxyProcess() override;

    void run() override;

    // The bound of both waits of a step, in milliseconds.
    void setWaitLimit(std::uint32_t milliseconds) { m_waitLimitMs.store(milliseconds); }
    std::uint32_t getWaitLimit() const { return m_waitLimitMs.load(); }

    // One step with the text.
    bool transferStep(const ZelString& text, std::int32_t node, std::int32_t fileItem, std::int32_t statusItem,
                      std::int32_t nodeItem);
    // One step with the description's text; an SDO time-out above 0 (ms)
    // replaces the client download time-out for the request.
    bool downloadFile(const ZelFileInfo& file, std::int32_t node, const CanOpenTransferItems& items,
                      std::int32_t sdoTimeoutMs);
    bool uploadFile(const ZelFileInfo& file, std::int32_t node, std::int32_t fileItem, std::int32_t statusItem,
                    std::int32_t nodeItem);
    // The target's name to the module with the remote items (their node
    // item is the local set's), then the source's data with the local
    // items.
    bool download(const ZelString& source, std::int32_t node, const ZelString& target,
                  const CanOpenTransferItems& localItems, const CanOpenTransferItems& remoteItems,
                  std::int32_t sdoTimeoutMs);
    // The second name to the module with set B (its node item is set A's),
    // then the transfer of the first with set A.
    bool upload(const ZelString& first, std::int32_t node, const ZelString& second, const CanOpenTransferItems& setA,
                const CanOpenTransferItems& setB);
    // The per-node name to every node of the list (shorter than the node
    // vector), then the source to all of them at once.
    bool broadcast(const ZelString& source, const ZelList<std::int32_t>& nodes, const ZelString& perNode,
                   const CanOpenBroadcastItems& broadcastItems, const CanOpenTransferItems& perNodeItems);

    // ICanOpenProxy, over the operations above with the entries' items.
    bool downloadFile(const CanOpenClientDictionaryItem& nameEntry, const CanOpenClientDictionaryItem& dataEntry,
                      std::int32_t module, const ZelString& destinationFile, const ZelString& sourceFile,
                      std::int32_t timeoutMs) override;
    bool downloadLocalFile(const CanOpenClientDictionaryItem& entry, std::int32_t module, const ZelFileInfo& file,
                           std::int32_t timeoutMs) override;
    bool uploadFile(const CanOpenClientDictionaryItem& uploadEntry, const CanOpenClientDictionaryItem& downloadEntry,
                    std::int32_t module, const ZelString& destinationFile, const ZelString& sourceFile) override;
    bool uploadLocalFile(const CanOpenClientDictionaryItem& uploadEntry, std::int32_t module,
                         const ZelFileInfo& file) override;
    bool broadcastFile(const CanOpenBroadcastDictionaryItem& broadcastEntry,
                       const CanOpenClientDictionaryItem& downloadEntry, const ZelString& file,
                       const ZelList<std::int32_t>& modules, const ZelString& otherFile) override;

private:
    void prepare(std::int32_t node, std::int32_t statusItem, std::int32_t nodeItem);
    bool awaitResult(std::int32_t statusItem);
    // Takes the mails until the result of the awaited status item or the
    // deadline; false on expiry.
    bool collectResult(std::int32_t statusItem);
    bool evaluate(ZelMail& mail, std::int32_t statusItem);
    // Mails left from earlier requests, received before a new one starts.
    void dropLeftovers();

    ZelDataBase* m_database;
    zel::hw::IOsShell* m_osShell;
    ZelMutex m_mutex;
    OsEvent m_start;
    OsEvent m_ready;
    std::atomic<std::int32_t> m_awaited;
    std::atomic<std::int32_t> m_result;
    std::atomic<std::uint32_t> m_waitLimitMs;
};

} // namespace can_open
} // namespace zel

#endif
