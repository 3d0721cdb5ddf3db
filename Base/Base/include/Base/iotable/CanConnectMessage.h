// CanConnectMessage: the mail (message id -111) with which an I/O module
// object asks the I/O process to register (connect) or unregister the
// mailbox of the I/O process's CAN task as the receiver of one CAN
// identifier, given as a CanMailHeader.
//
// Payload, 8 bytes:
//
//     offset  width  content
//     0       1      connect: 1 or 0 (any non-zero byte reads as true)
//     1       1      CANopen function code
//     2       1      broadcast flag: 1 or 0 (any non-zero byte reads as true)
//     3       4      module number, signed, little-endian
//     7       1      net number
//
// Net and function code travel in one byte each, so a header whose net or
// function code is above 255 cannot be carried: set refuses it (a failed
// check with the value) and the sender must send nothing.
#ifndef BASE_IOTABLE_CANCONNECTMESSAGE_H
#define BASE_IOTABLE_CANCONNECTMESSAGE_H

#include <cstdint>

#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/mail/Message.h"

class CanConnectMessage : public Message {
public:
    static constexpr std::int32_t kMessageId = -111;

    // Disconnect, net 0, function code 0, not broadcast, module -1.
    CanConnectMessage();
    ~CanConnectMessage() override;

    // Stores the flag and the whole header; false (failed check, message
    // unchanged) when net or function code does not fit in a byte.
    bool set(bool connect, const CanMailHeader& header);

    bool isConnect() const { return m_connect; }
    const CanMailHeader& getHeader() const { return m_header; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    bool m_connect;
    CanMailHeader m_header;
};

#endif
