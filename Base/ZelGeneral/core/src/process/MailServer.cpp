/*
 * Finds the mailbox for a process and sends mails to it. Registration fills a fixed table without
 * a lock; the send methods go through prepare, which looks up the mailbox and completes the mail's
 * header. A process on this module gets its own mailbox, while known processes elsewhere share the
 * remote mailbox.
 */
#include "ZelGeneral/process/MailServer.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

// Gives the singleton a default-constructible type whose server is bound to the program's process
// map.
struct ProgramMailServer {
    MailServer server{*ProcessMap::instance()};
};

} // namespace

IMailServer::~IMailServer() = default;

MailServer* MailServer::instance()
{
    return &Singleton<ProgramMailServer>::getInstance()->server;
}

MailServer::MailServer(const IfaceProcessMap& processMap)
    : m_processMap(processMap), m_entries(new Entry[kCapacity]), m_handedOut(0), m_remoteMailbox(nullptr)
{
}

MailServer::~MailServer() { delete[] m_entries; }

// The module index is not compared; callers first check through isLocalProcess that the ident
// belongs to this module.
const MailServer::Entry* MailServer::findLocal(const ProcessIdent& ident) const
{
    const std::int32_t count = m_handedOut.load();
    for (std::int32_t i = 0; i < count && i < kCapacity; ++i) {
        const Entry& entry = m_entries[i];
        // used is tested first: registerProcess sets it last, so the other fields are complete
        // once it reads non-zero. A slot handed out but not yet filled is passed over.
        if (entry.used.load() != 0 && entry.processId == ident.getProcessId() &&
            entry.instance == ident.getInstance()) {
            return &entry;
        }
    }
    return nullptr;
}

bool MailServer::lookup(const ProcessIdent& ident, OSH_Mailbox& mailbox) const
{
    if (m_processMap.isLocalProcess(ident.getProcessId(), ident.getModuleIndex())) {
        // A local process without an entry gives false with no report here, which lets
        // registerProcess ask about a new ident quietly.
        const Entry* entry = findLocal(ident);
        mailbox = entry != nullptr ? entry->mailbox : nullptr;
        return entry != nullptr;
    }
    // Loaded once, so the null test and the result concern the same mailbox even if
    // setRemoteMailbox runs meanwhile.
    OSH_Mailbox remote = m_remoteMailbox.load();
    if (remote != nullptr && m_processMap.isKnownProcess(ident.getProcessId(), ident.getModuleIndex())) {
        mailbox = remote;
        return true;
    }
    DebugInfo::reportAssertValue(__FILE__, __LINE__, ident.getProcessId());
    DebugInfo::reportAssertValue(__FILE__, __LINE__, ident.getModuleIndex());
    mailbox = nullptr;
    return false;
}

OSH_Mailbox MailServer::prepare(const ProcessIdent& ident, ZelMail& mail) const
{
    OSH_Mailbox box = nullptr;
    if (!lookup(ident, box) || box == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, ident.getProcessId());
        return nullptr;
    }
    // Stores the payload size too, so the mail must be fully written before it is sent. The header
    // names the real receiver even if box is the shared remote mailbox.
    mail.setReceiver(ident.getProcessId(), ident.getInstance(), ident.getModuleIndex());
    return box;
}

void MailServer::dump() const
{
    const std::int32_t count = m_handedOut.load();
    for (std::int32_t i = 0; i < count && i < kCapacity; ++i) {
        const Entry& entry = m_entries[i];
        if (entry.used.load() != 0) {
            printHook("%d %d %p\n", static_cast<int>(entry.processId), static_cast<int>(entry.instance),
                      static_cast<void*>(entry.mailbox));
        }
    }
}

bool MailServer::isRegistered(const ProcessIdent& ident) const
{
    return m_processMap.isLocalProcess(ident.getProcessId(), ident.getModuleIndex()) && findLocal(ident) != nullptr;
}

// False covers both a missing mailbox, which prepare reports, and a refusal by OSH_trySendMail.
bool MailServer::trySend(const ProcessIdent& ident, ZelMail& mail)
{
    OSH_Mailbox box = prepare(ident, mail);
    return box != nullptr && OSH_trySendMail(box, mail.data());
}

bool MailServer::trySendUrgent(const ProcessIdent& ident, ZelMail& mail)
{
    OSH_Mailbox box = prepare(ident, mail);
    return box != nullptr && OSH_trySendUrgentMail(box, mail.data());
}

void MailServer::sendUrgent(const ProcessIdent& ident, ZelMail& mail)
{
    if (OSH_Mailbox box = prepare(ident, mail)) {
        OSH_sendUrgentMail(box, mail.data());
    }
}

bool MailServer::sendTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t milliseconds)
{
    OSH_Mailbox box = prepare(ident, mail);
    return box != nullptr && OSH_sendMailTimeout(box, mail.data(), milliseconds);
}

// The caller learns of no failure: a mail not taken within kSendTimeout is reported and given up.
void MailServer::send(const ProcessIdent& ident, ZelMail& mail)
{
    OSH_Mailbox box = prepare(ident, mail);
    if (box != nullptr && !OSH_sendMailTimeout(box, mail.data(), kSendTimeout)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, ident.getProcessId());
    }
}

bool MailServer::sendUrgentTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t milliseconds)
{
    OSH_Mailbox box = prepare(ident, mail);
    return box != nullptr && OSH_sendUrgentMailTimeout(box, mail.data(), milliseconds);
}

void MailServer::registerProcess(ProcessIdent ident, OSH_Mailbox mailbox)
{
    OSH_Mailbox registered = nullptr;
    if (lookup(ident, registered)) {
        printHook("Process:%s is already registered\n", m_processMap.getProcessName(ident).c_str());
        DebugInfo::reportAssertValue(__FILE__, __LINE__, ident.getProcessId());
    }
    std::int32_t index = m_handedOut.load();
    // Claims a slot number. A failed exchange reloads index, so the capacity test has to run again
    // each time; this keeps m_handedOut from passing kCapacity.
    do {
        if (index >= kCapacity) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, ident.getProcessId());
            return;
        }
    } while (!m_handedOut.compare_exchange_weak(index, index + 1));
    Entry& entry = m_entries[index];
    entry.processId = ident.getProcessId();
    entry.instance = ident.getInstance();
    entry.mailbox = mailbox;
    // Must stay last, as it makes the entry visible to findLocal and dump.
    entry.used.store(1);
}

void MailServer::setRemoteMailbox(OSH_Mailbox mailbox)
{
    // The new mailbox takes effect even when an earlier one was set; that case is only reported.
    if (m_remoteMailbox.exchange(mailbox) != nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}
