// zel::can::ZelDDCanMailWithTime (message id -30): one logged CAN frame on
// its way from the net that logged it to the CAN log process. Payload: the
// net number (16 bits), then the DDCanMailWithTime in its 22-byte form.
//
//     ZelDDCanMailWithTime message(DDCanMailWithTime(frame, time, 9), net);
//     store.send(message);                 // CANLogStore
#ifndef ZELGENERAL_CAN_ZELDDCANMAILWITHTIME_H
#define ZELGENERAL_CAN_ZELDDCANMAILWITHTIME_H

#include <cstdint>

#include "ZelGeneral/can/DDCanMailWithTime.h"
#include "ZelGeneral/mail/Message.h"

namespace zel::can {

class ZelDDCanMailWithTime : public Message {
public:
    static constexpr std::int32_t kMessageId = -30;

    // An empty frame of net 0.
    ZelDDCanMailWithTime() : Message(kMessageId), m_net(0) {}
    ZelDDCanMailWithTime(const DDCanMailWithTime& frame, std::uint16_t net)
        : Message(kMessageId), m_net(net), m_frame(frame)
    {
    }

    void set(const DDCanMailWithTime& frame, std::uint16_t net)
    {
        m_frame = frame;
        m_net = net;
    }
    std::uint16_t getNet() const { return m_net; }
    DDCanMailWithTime getFrame() const { return m_frame; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::uint16_t m_net;
    DDCanMailWithTime m_frame;
};

} // namespace zel::can

#endif
