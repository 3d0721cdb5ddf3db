// zel::can::ZelDumpCanLog (message id -31, no payload): the order to the CAN
// log process to dump the CAN log of each net into a new file.
#ifndef ZELGENERAL_CAN_ZELDUMPCANLOG_H
#define ZELGENERAL_CAN_ZELDUMPCANLOG_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

namespace zel::can {

class ZelDumpCanLog : public Message {
public:
    static constexpr std::int32_t kMessageId = -31;

    ZelDumpCanLog() : Message(kMessageId) {}

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
};

} // namespace zel::can

#endif
