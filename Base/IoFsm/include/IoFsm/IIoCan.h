// IIoCan: the CAN functions the I/O state machine uses, behind an interface
// so that the machine runs over a test double. IoCan forwards to the CAN
// functions of the program.
#ifndef IOFSM_IIOCAN_H
#define IOFSM_IIOCAN_H

#include <cstdint>

#include "Hw/os_shell_mailbox.h"

class CanMail;
struct CanMailHeader;

class IIoCan {
public:
    virtual ~IIoCan();
    // With local, this program's receivers get the frame as well.
    virtual void send(const CanMail& mail, bool local) = 0;
    virtual void registerReceiver(OSH_Mailbox mailbox, const CanMailHeader& header) = 0;
    virtual void unregisterReceiver(const CanMailHeader& header) = 0;
    virtual bool is29Bit(std::uint16_t net) = 0;
};

class IoCan : public IIoCan {
public:
    void send(const CanMail& mail, bool local) override;
    void registerReceiver(OSH_Mailbox mailbox, const CanMailHeader& header) override;
    void unregisterReceiver(const CanMailHeader& header) override;
    bool is29Bit(std::uint16_t net) override;
};

#endif
