// ProcessMailbox: the OS-shell mailbox of a process, with slots of one mail
// (232 bytes). A count below 1 gives no mailbox; of() takes one made
// elsewhere.
#ifndef ZELGENERAL_PROCESS_PROCESSMAILBOX_H
#define ZELGENERAL_PROCESS_PROCESSMAILBOX_H

#include <cstdint>

#include "Hw/os_shell_mailbox.h"

class ZelMail;

class ProcessMailbox {
public:
    // Named "MailboxMbx".
    explicit ProcessMailbox(std::int32_t mailCount);
    // A null name lets the OS shell name the box.
    ProcessMailbox(std::int32_t mailCount, const char* name);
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
