// The program's mail server, counting the sends that may wait for a free
// slot (the others go through uncounted), so that a test sees that code
// never waits on a full mailbox without measuring any time.
#ifndef ZELGENERALTEST_WAITCOUNTINGMAILSERVER_H
#define ZELGENERALTEST_WAITCOUNTINGMAILSERVER_H

#include <atomic>
#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/MailServer.h"

// Each call is passed on to the one MailServer instance, so mail sent through this object reaches
// the same mailboxes as mail sent around it. The sends that may block first go through counted,
// which raises an atomic counter that waitingSends reads, while trySend and trySendUrgent bypass
// it. Only calls made through this object are seen, so the code under test has to be given it as
// its mail server.
class WaitCountingMailServer : public IMailServer {
public:
    void dump() const override { m_real.dump(); }
    bool isRegistered(const ProcessIdent& ident) const override { return m_real.isRegistered(ident); }
    bool trySend(const ProcessIdent& ident, ZelMail& mail) override { return m_real.trySend(ident, mail); }
    bool trySendUrgent(const ProcessIdent& ident, ZelMail& mail) override { return m_real.trySendUrgent(ident, mail); }
    void sendUrgent(const ProcessIdent& ident, ZelMail& mail) override
    {
        counted([&] { m_real.sendUrgent(ident, mail); });
    }
    bool sendTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t milliseconds) override
    {
        return counted([&] { return m_real.sendTimeout(ident, mail, milliseconds); });
    }
    void send(const ProcessIdent& ident, ZelMail& mail) override
    {
        counted([&] { m_real.send(ident, mail); });
    }
    bool sendUrgentTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t milliseconds) override
    {
        return counted([&] { return m_real.sendUrgentTimeout(ident, mail, milliseconds); });
    }
    void registerProcess(ProcessIdent ident, OSH_Mailbox mailbox) override { m_real.registerProcess(ident, mailbox); }
    void setRemoteMailbox(OSH_Mailbox mailbox) override { m_real.setRemoteMailbox(mailbox); }

    // Counts calls, not real waits: a send that found a free slot at once is included.
    int waitingSends() const { return m_waitingSends.load(); }

private:
    // The count rises before the send starts, so another thread already sees a send that is still
    // blocked. The decltype return lets one template serve the void sends and those that give a
    // bool.
    template <typename Send>
    auto counted(Send send) -> decltype(send())
    {
        ++m_waitingSends;
        return send();
    }

    IMailServer& m_real = *MailServer::instance();
    std::atomic<int> m_waitingSends{0};
};

#endif
