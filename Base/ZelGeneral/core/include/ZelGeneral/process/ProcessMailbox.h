// ProcessMailbox: the OS-shell mailbox of a process, with slots of one mail
// (232 bytes). A size below 1 gives no mailbox; of() takes one made
// elsewhere. The size and the name are typed (Hw/TaskSettings.h):
//
//     ProcessMailbox mailbox(MailboxSize{500}, MailboxName{"ProcessMailSenderMbx"});
#ifndef ZELGENERAL_PROCESS_PROCESSMAILBOX_H
#define ZELGENERAL_PROCESS_PROCESSMAILBOX_H

#include <cstdint>

#include "Hw/TaskSettings.h"
#include "Hw/os_shell_mailbox.h"

class ZelMail;

class ProcessMailbox {
public:
    // Named "MailboxMbx".
    explicit ProcessMailbox(MailboxSize size);
    // A null name text lets the OS shell name the box.
    ProcessMailbox(MailboxSize size, MailboxName name);
    // The mailbox of that handle (null: none).
    static ProcessMailbox of(OSH_Mailbox handle) { return ProcessMailbox(handle); }

    OSH_Mailbox getHandle() const { return m_handle; }
    bool exists() const { return m_handle != nullptr; }

    // The received mail is rewound.
    void receive(ZelMail& mail);
    bool receiveTimeout(ZelMail& mail, std::uint32_t milliseconds);
    bool tryReceive(ZelMail& mail);

private:
    explicit ProcessMailbox(OSH_Mailbox handle) : m_handle(handle) {}

    OSH_Mailbox m_handle;
};

#endif
