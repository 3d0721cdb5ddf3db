// LinkMail (-32721): a value for one link, handed to the link data
// handler of the move process.
//
//     offset  width  field
//     0       1      flag (byte)
//     1       4      link number (32-bit signed; kept as 16 bits)
//     5       8      value (double)
#ifndef POS_LINKMAIL_H
#define POS_LINKMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class LinkMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -32721;

    LinkMail() : Message(kMessageId) {}

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int16_t linkNumber = 0;
    double value = 0.0;
    std::uint8_t flag = 0;
};

#endif
