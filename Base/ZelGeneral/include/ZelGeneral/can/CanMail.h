// CanMail: a CAN frame as the CAN service hands it to processes and takes
// it from them: net index, CANopen function code, a flag byte, node number,
// data length and eight data bytes. It is copied as it is into OS-shell
// mailboxes (slots of sizeof(CanMail) bytes).
//
// CanMailKey: what a subscription matches (net, function code, flag, node).
#ifndef ZELGENERAL_CAN_CANMAIL_H
#define ZELGENERAL_CAN_CANMAIL_H

#include <cstdint>

struct CanMail {
    static constexpr std::uint16_t kMaxData = 8;

    std::uint16_t net = 0;
    std::uint16_t functionCode = 0;
    std::uint8_t flag = 0;
    std::int32_t node = -1;
    std::uint16_t length = 0;
    std::uint8_t data[kMaxData] = {};
};

struct CanMailKey {
    std::uint16_t net = 0;
    std::uint16_t functionCode = 0;
    std::uint8_t flag = 0;
    std::int32_t node = -1;

    bool matches(const CanMail& mail) const
    {
        return mail.net == net && mail.functionCode == functionCode && mail.flag == flag && mail.node == node;
    }
    bool operator==(const CanMailKey& other) const
    {
        return net == other.net && functionCode == other.functionCode && flag == other.flag && node == other.node;
    }
};

#endif
