// MailServer: the program's registry from a receiver's ProcessIdent to its
// mailbox, and the delivery of mails there. Every process with an ident
// registers its mailbox at construction; every send goes through here. Mails
// for processes of other modules go into the one remote mailbox, which the
// process mail sender empties and forwards.
//
//     MailServer::instance()->send(receiver, mail);   // waits up to 10 s
//
// A delivery sets the mail's receiver (so its payload size becomes the
// sender's cursor) and copies the 232 bytes into the mailbox; urgent mails
// go in front of the waiting ones. Failures are failed checks and false
// answers; nothing throws. Registration and lookup take no lock: an entry is
// complete before its used flag is set.
#ifndef ZELGENERAL_PROCESS_MAILSERVER_H
#define ZELGENERAL_PROCESS_MAILSERVER_H

#include <atomic>
#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class IfaceProcessMap;
class ZelMail;

class IMailServer {
public:
    virtual ~IMailServer();
    // "%d %d %p" (process id, instance, mailbox) per used entry.
    virtual void dump() const = 0;
    virtual bool isRegistered(const ProcessIdent& ident) const = 0;
    virtual bool trySend(const ProcessIdent& ident, ZelMail& mail) = 0;
    virtual bool trySendUrgent(const ProcessIdent& ident, ZelMail& mail) = 0;
    virtual void sendUrgent(const ProcessIdent& ident, ZelMail& mail) = 0;
    virtual bool sendTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t milliseconds) = 0;
    // Waits up to 10 seconds for a free slot; after that the mail is lost
    // (failed check).
    virtual void send(const ProcessIdent& ident, ZelMail& mail) = 0;
    virtual bool sendUrgentTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t milliseconds) = 0;
    // A second registration of an ident prints "Process:%s is already
    // registered", is a failed check and takes an entry the lookup never
    // reaches. A full table (250) is a failed check.
    virtual void registerProcess(ProcessIdent ident, OSH_Mailbox mailbox) = 0;
    // Setting it a second time is a failed check; the new one is kept.
    virtual void setRemoteMailbox(OSH_Mailbox mailbox) = 0;
};

class MailServer : public IMailServer {
public:
    static constexpr std::int32_t kCapacity = 250;
    static constexpr std::uint32_t kSendTimeout = 10000;

    // The program's mail server over the program's process map, created on
    // first use.
    static MailServer* instance();

    // A mail server of its own over the given map (not owned).
    explicit MailServer(const IfaceProcessMap& processMap);
    ~MailServer() override;
    MailServer(const MailServer&) = delete;
    MailServer& operator=(const MailServer&) = delete;

    void dump() const override;
    bool isRegistered(const ProcessIdent& ident) const override;
    bool trySend(const ProcessIdent& ident, ZelMail& mail) override;
    bool trySendUrgent(const ProcessIdent& ident, ZelMail& mail) override;
    void sendUrgent(const ProcessIdent& ident, ZelMail& mail) override;
    bool sendTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t milliseconds) override;
    void send(const ProcessIdent& ident, ZelMail& mail) override;
    bool sendUrgentTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t milliseconds) override;
    void registerProcess(ProcessIdent ident, OSH_Mailbox mailbox) override;
    void setRemoteMailbox(OSH_Mailbox mailbox) override;

private:
    struct Entry {
        std::atomic<std::int32_t> used{0};
        std::int32_t processId = 0;
        std::int32_t instance = 0;
        OSH_Mailbox mailbox = nullptr;
    };

    // The first used entry with equal process id and instance; null when
    // none.
    const Entry* findLocal(const ProcessIdent& ident) const;
    // The mailbox of a local process (null when it has none), else the
    // remote mailbox for a known process; false when none is found (a local
    // miss without a report, anything else after two failed checks).
    bool lookup(const ProcessIdent& ident, OSH_Mailbox& mailbox) const;
    // Lookup and receiver; null (after a failed check with the process id)
    // when there is no mailbox to deliver to.
    OSH_Mailbox prepare(const ProcessIdent& ident, ZelMail& mail) const;

    const IfaceProcessMap& m_processMap;
    Entry* m_entries;
    std::atomic<std::int32_t> m_handedOut;
    std::atomic<OSH_Mailbox> m_remoteMailbox;
};

#endif
