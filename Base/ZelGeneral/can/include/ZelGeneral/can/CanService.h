// zel::can::CanService: an ICanService over the CAN functions with a
// private CanMailbox, of the size and name given at construction, each by
// its type (none for a size of 0 or less):
//
//     CanService service(MailboxSize{200}, MailboxName{"SdoServerMbx"});
// Registering, unregistering and receiving
// without a mailbox are failed checks ("CanService") that do nothing; the
// receives then answer false and never block.
//
// The service is used by the thread of the process that owns it; the nets'
// Can tasks fill its mailbox.
#ifndef ZELGENERAL_CAN_CANSERVICE_H
#define ZELGENERAL_CAN_CANSERVICE_H

#include <cstdint>

#include "Hw/TaskSettings.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ICanService.h"

namespace zel::can {

class CanService : public ICanService {
public:
    CanService(MailboxSize capacity, MailboxName mailboxName);
    CanService(const CanService&) = delete;
    CanService& operator=(const CanService&) = delete;

    void registerReceiver(const CanMailHeader& header) override;
    void unregisterReceiver(const CanMailHeader& header) override;
    void send(const CanMail& mail, bool local) override;
    void receive(CanMail& mail) override;
    bool receiveTimeout(CanMail& mail, std::uint32_t milliseconds) override;
    bool tryReceive(CanMail& mail) override;
    bool is29Bit(std::uint16_t net) override;

    OSH_Mailbox getMailbox() const { return m_mailbox.getHandle(); }

private:
    CanMailbox m_mailbox;
};

} // namespace zel::can

#endif
