// zel::activecxt::detail::WorkerThreadPostOffice: the post office of a
// worker thread's process: it receives from the thread's mailbox and sends
// through the program's mail server with the thread's process as sender
// (process id and instance); the forms without receiver address the
// thread's own process.
#ifndef ZELGENERAL_THREAD_WORKERTHREADPOSTOFFICE_H
#define ZELGENERAL_THREAD_WORKERTHREADPOSTOFFICE_H

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/mail/IPostOffice.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMailbox.h"

namespace zel::activecxt::detail {

class WorkerThreadPostOffice : public zel::mail::IPostOffice {
public:
    // The mailbox registered under ident; not owned.
    WorkerThreadPostOffice(OSH_Mailbox mailbox, const ProcessIdent& ident)
        : m_mailbox(ProcessMailbox::of(mailbox)),
          m_ident(ident)
    {
    }

    void send(const Message& message) override;
    void send(const ProcessIdent& receiver, const Message& message) override;
    bool sendTimeout(const Message& message, std::uint32_t milliseconds) override;
    bool sendTimeout(const ProcessIdent& receiver, const Message& message, std::uint32_t milliseconds) override;
    void sendUrgent(const Message& message) override;
    void sendUrgent(const ProcessIdent& receiver, const Message& message) override;
    bool sendUrgentTimeout(const Message& message, std::uint32_t milliseconds) override;
    bool sendUrgentTimeout(const ProcessIdent& receiver, const Message& message, std::uint32_t milliseconds) override;
    bool trySend(const Message& message) override;
    bool trySend(const ProcessIdent& receiver, const Message& message) override;
    bool trySendUrgent(const Message& message) override;
    bool trySendUrgent(const ProcessIdent& receiver, const Message& message) override;

    void receive(ZelMail& mail) override;
    bool receiveTimeout(ZelMail& mail, std::uint32_t milliseconds) override;
    bool tryReceive(ZelMail& mail) override;

private:
    ProcessMailbox m_mailbox;
    ProcessIdent m_ident;
};

} // namespace zel::activecxt::detail

#endif
