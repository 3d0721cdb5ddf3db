// zel::can::DDCanMailWithTime: one record of the CAN log: the driver's frame
// (identifier, length, data) with the time at which the net logged it and
// the status word the net adds (0 for a frame this program sent, 9 for one
// it received). Copies copy every field.
//
// Serialized form (kSerializedSize = 22 bytes, little-endian), as the CAN
// log reads it from mails and files:
//
//     offset  0  time (4)          offset  8  length (2)
//     offset  4  identifier (4)    offset 10  status (4)
//                                  offset 14  data, all eight bytes
//
// Less than 22 bytes of room (or no buffer) is a failed check that answers
// 0 and touches neither the buffer nor the fields. A length read back is
// kept as it is, even above 8: the log shows such a record as corrupt.
#ifndef ZELGENERAL_CAN_DDCANMAILWITHTIME_H
#define ZELGENERAL_CAN_DDCANMAILWITHTIME_H

#include <cstdint>

#include "Hw/DDCanNet.h"
#include "ZelBasic/ZelObject.h"

namespace zel::can {

class DDCanMailWithTime : public DDCanFrame, public ZelObject {
public:
    static constexpr long kSerializedSize = 22;

    // An empty frame (every byte 0), time 0, status 0.
    DDCanMailWithTime() : DDCanFrame(), m_time(0), m_status(0) {}
    DDCanMailWithTime(const DDCanFrame& frame, std::int32_t time, std::int32_t status)
        : DDCanFrame(frame), m_time(time), m_status(status)
    {
    }

    const DDCanFrame& getFrame() const { return *this; }
    std::int32_t getTime() const { return m_time; }
    std::int32_t getStatus() const { return m_status; }

    using ZelObject::serialize;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

private:
    std::int32_t m_time;
    std::int32_t m_status;
};

} // namespace zel::can

#endif
