// LengthSensorOrderMail (28): asks the drill context to take the current raw
// reading of a position sensor as its reference. Order 1 addresses the
// length sensor, 2 the traverse position sensor; the receiver refuses any
// other order.
//
//     offset  width  field
//     0       1      order (byte)
//
// An order that does not fit the byte is a failed check and travels as 0,
// which no sensor answers, rather than as its low byte (257 would otherwise
// address the length sensor).
#ifndef PERIPHERALDEVICES_LENGTHSENSORORDERMAIL_H
#define PERIPHERALDEVICES_LENGTHSENSORORDERMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class LengthSensorOrderMail : public Message {
public:
    static constexpr std::int32_t kMessageId = 28;
    static constexpr std::int32_t kLengthSensor = 1;
    static constexpr std::int32_t kTraversePositionSensor = 2;

    LengthSensorOrderMail() : Message(kMessageId) {}

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    void setOrder(std::int32_t order) { m_order = order; }
    std::int32_t getOrder() const { return m_order; }

private:
    std::int32_t m_order = 0;
};

#endif
