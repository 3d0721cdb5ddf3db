// zel::can::ICanService: a process's own way to take part in CAN traffic:
// register its receiver for identifiers, send, and receive the CAN mails
// of its registrations with or without waiting.
#ifndef ZELGENERAL_CAN_ICANSERVICE_H
#define ZELGENERAL_CAN_ICANSERVICE_H

#include <cstdint>

class CanMail;
struct CanMailHeader;

namespace zel::can {

class ICanService {
public:
    virtual void registerReceiver(const CanMailHeader& header) = 0;
    virtual void unregisterReceiver(const CanMailHeader& header) = 0;
    virtual void send(const CanMail& mail, bool local) = 0;
    // Waits without limit for the next mail.
    virtual void receive(CanMail& mail) = 0;
    // False when no mail came within the time-out.
    virtual bool receiveTimeout(CanMail& mail, std::uint32_t milliseconds) = 0;
    // False when no mail was waiting.
    virtual bool tryReceive(CanMail& mail) = 0;
    virtual bool is29Bit(std::uint16_t net) = 0;
    virtual ~ICanService();
};

} // namespace zel::can

#endif
