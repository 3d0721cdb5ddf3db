// DataProxyMail (message id -22): what the data proxy processes pass round
// their ring. Its payload, every word little-endian:
//
//     offset  0  kind (4): 0 token, 1 ignored, 3 order
//     offset  4  ring value (4): the token generation of the sender
//     offset  8  sender's module number (4)
//     offset 12  the order's proxy id (4)
//     offset 16  the order's kind (4)
//     offset 20  the order's data length n (4)
//     offset 24  n data bytes
//
// At most 176 data bytes fit into the 200-byte payload: a longer order is
// sent cut to 176 bytes with a failed check. Reading a length outside
// 0..176 is a failed check and reads no data (length 0).
#ifndef ZELGENERAL_CAN_DATAPROXYMAIL_H
#define ZELGENERAL_CAN_DATAPROXYMAIL_H

#include <cstdint>

#include "ZelGeneral/can/DataProxyBase.h"
#include "ZelGeneral/mail/Message.h"

class DataProxyMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -22;
    static constexpr std::int32_t kToken = 0;
    static constexpr std::int32_t kIgnored = 1;
    static constexpr std::int32_t kOrder = 3;
    static constexpr std::int32_t kMaxDataBytes = 176;

    DataProxyMail();

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t kind = kToken;
    std::int32_t ringValue = 0;
    std::int32_t senderModule = 0;
    DataProxyOrder order;
};

#endif
