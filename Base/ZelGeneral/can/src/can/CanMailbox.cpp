#include "ZelGeneral/can/CanMailbox.h"

#include "Hw/os_shell_sync.h"
#include "ZelGeneral/can/CanMail.h"

static_assert(CanMailbox::kSlotSize == CanMail::kSerializedSize, "a slot holds one serialized CanMail");

namespace {

typedef unsigned char Slot[CanMailbox::kSlotSize];

void fill(Slot& slot, const CanMail& mail)
{
    // Serializing for writing leaves the mail as it is.
    const_cast<CanMail&>(mail).serialize(slot, sizeof slot, true);
}

void take(Slot& slot, CanMail& mail)
{
    mail.serialize(slot, sizeof slot, false);
}

} // namespace

CanMailbox::CanMailbox(MailboxSize size, MailboxName name) : m_handle(nullptr)
{
    if (size.mails >= 1) {
        OSH_createMailbox(&m_handle, MessageSize{kSlotSize}, size, name);
    }
}

bool CanMailbox::trySend(OSH_Mailbox box, const CanMail& mail)
{
    Slot slot;
    fill(slot, mail);
    return OSH_trySendMail(box, slot);
}

bool CanMailbox::sendTimeout(OSH_Mailbox box, const CanMail& mail, std::uint32_t milliseconds)
{
    Slot slot;
    fill(slot, mail);
    return OSH_sendMailTimeout(box, slot, milliseconds);
}

void CanMailbox::receive(OSH_Mailbox box, CanMail& mail)
{
    receiveTimeout(box, mail, OSH_INFINITE);
}

bool CanMailbox::receiveTimeout(OSH_Mailbox box, CanMail& mail, std::uint32_t milliseconds)
{
    Slot slot;
    if (!OSH_receiveMailTimeout(box, slot, milliseconds)) {
        return false;
    }
    take(slot, mail);
    return true;
}

bool CanMailbox::tryReceive(OSH_Mailbox box, CanMail& mail)
{
    Slot slot;
    if (!OSH_tryReceiveMail(box, slot)) {
        return false;
    }
    take(slot, mail);
    return true;
}
