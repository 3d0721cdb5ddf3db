// CanMailbox: an OS-shell mailbox whose slots each hold one CanMail in its
// 22-byte serialized form (CanMail::kSerializedSize). Sending serializes
// the mail into the slot, receiving builds a CanMail from the slot's bytes;
// no object is ever copied into a slot as it lies in memory. A MailboxSize
// below 1 gives no mailbox.
//
// The static forms work on any mailbox handle whose slots are CanMail slots
// (the Can delivers to registered mailboxes through them); a mailbox of
// another slot size must not be handed to them. A CanMailbox never deletes
// its box, so a handle stays valid after its CanMailbox is gone.
#ifndef ZELGENERAL_CAN_CANMAILBOX_H
#define ZELGENERAL_CAN_CANMAILBOX_H

#include <cstdint>

#include "Hw/TaskSettings.h"
#include "Hw/os_shell_mailbox.h"

class CanMail;

class CanMailbox {
public:
    static constexpr std::int32_t kSlotSize = 22;

    // A null name text lets the OS shell name the box.
    CanMailbox(MailboxSize size, MailboxName name);

    OSH_Mailbox getHandle() const { return m_handle; }
    bool exists() const { return m_handle != nullptr; }

    bool trySend(const CanMail& mail) { return trySend(m_handle, mail); }
    void receive(CanMail& mail) { receive(m_handle, mail); }
    bool receiveTimeout(CanMail& mail, std::uint32_t milliseconds)
    {
        return receiveTimeout(m_handle, mail, milliseconds);
    }
    bool tryReceive(CanMail& mail) { return tryReceive(m_handle, mail); }

    // False when the box is full (no wait) or absent.
    static bool trySend(OSH_Mailbox box, const CanMail& mail);
    static bool sendTimeout(OSH_Mailbox box, const CanMail& mail, std::uint32_t milliseconds);
    // The mail stays as it was when nothing was received.
    static void receive(OSH_Mailbox box, CanMail& mail);
    static bool receiveTimeout(OSH_Mailbox box, CanMail& mail, std::uint32_t milliseconds);
    static bool tryReceive(OSH_Mailbox box, CanMail& mail);

private:
    OSH_Mailbox m_handle;
};

#endif
