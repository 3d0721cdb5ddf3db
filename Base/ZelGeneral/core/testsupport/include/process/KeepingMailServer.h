// Test helper: a mail server that sends nothing and hands every mail, by
// whichever send it comes, to keep(); every process counts as registered.
// A send answers what keep() answers.
#ifndef ZELGENERAL_TESTS_PROCESS_KEEPINGMAILSERVER_H
#define ZELGENERAL_TESTS_PROCESS_KEEPINGMAILSERVER_H

#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

class KeepingMailServer : public IMailServer {
public:
    void dump() const override {}
    bool isRegistered(const ProcessIdent&) const override { return true; }
    bool trySend(const ProcessIdent& ident, ZelMail& mail) override { return keep(ident, mail); }
    bool trySendUrgent(const ProcessIdent& ident, ZelMail& mail) override { return keep(ident, mail); }
    void sendUrgent(const ProcessIdent& ident, ZelMail& mail) override { keep(ident, mail); }
    bool sendTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t) override { return keep(ident, mail); }
    void send(const ProcessIdent& ident, ZelMail& mail) override { keep(ident, mail); }
    bool sendUrgentTimeout(const ProcessIdent& ident, ZelMail& mail, std::uint32_t) override
    {
        return keep(ident, mail);
    }
    void registerProcess(ProcessIdent, OSH_Mailbox) override {}
    void setRemoteMailbox(OSH_Mailbox) override {}

protected:
    virtual bool keep(const ProcessIdent& ident, ZelMail& mail) = 0;
};

#endif
