// NetworkControlMail (-24): an order to the network control process.
//
//     offset  width  field
//     0       1      command (1: connect the WLAN again with the settings
//                    in the database)
#ifndef BASE_NETWORK_NETWORKCONTROLMAIL_H
#define BASE_NETWORK_NETWORKCONTROLMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

namespace rir::network {

class NetworkControlMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -24;
    static constexpr std::int32_t kReconnectWlan = 1;

    explicit NetworkControlMail(std::int32_t command = 0) : Message(kMessageId), m_command(command) {}

    std::int32_t getCommand() const { return m_command; }
    void setCommand(std::int32_t command) { m_command = command; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_command;
};

} // namespace rir::network

#endif
