// CanMail: a CAN frame as the program handles it above the bus driver. It
// names the frame by net, CANopen function code and module instead of by
// its raw identifier; the per-net Can turns the one into the other. Its
// header part (CanMailHeader) is the key receivers register under.
//
// A new CanMail is not broadcast, has module -1, length 0 and eight zero data
// bytes. Copies copy every field.
//
// Serialized form (kSerializedSize = 22 bytes, little-endian), used in mails
// and in mailboxes, wherever a CanMail is kept as bytes:
//
//     offset  0  net (2)              offset  8  module, signed (4)
//     offset  2  function code (2)    offset 12  length (2)
//     offset  4  broadcast (1)        offset 14  data, all eight bytes
//     offset  5  reserved (3, written 0, ignored on reading)
//
// A CanMail has a virtual table, so it is never copied into a mailbox slot
// as it lies in memory: CanMailbox keeps the serialized form and builds the
// object again on taking it out.
#ifndef ZELGENERAL_CAN_CANMAIL_H
#define ZELGENERAL_CAN_CANMAIL_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"
#include "ZelGeneral/can/CanMailHeader.h"

class CanMail : public ZelObject, public CanMailHeader {
public:
    static constexpr std::uint16_t kMaxData = 8;
    static constexpr long kSerializedSize = 22;

    CanMail() = default;
    explicit CanMail(const CanMailHeader& header) : CanMailHeader(header) {}

    const CanMailHeader& getHeader() const { return *this; }

    // Writing (toBuffer) copies the 22 bytes into the buffer, reading fills
    // the fields from them; both answer 22. Less than 22 bytes of room (or no
    // buffer) is a failed check ("CanMail") that answers 0 and touches
    // neither the buffer nor the fields.
    using ZelObject::serialize;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

    std::uint16_t length = 0;
    std::uint8_t data[kMaxData] = {};
};

#endif
