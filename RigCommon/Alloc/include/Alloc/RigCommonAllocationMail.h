// RigCommonAllocationMail (-32735): the positioning function taken into use
// (allocated true) or released, from the operating modes to the move
// process, and the allocation changes passed on to the drill context. The
// receivers compare allocationId with the rig-common allocation ids
// (-16002 acted on by the main drill state machine, -16001 ignored).
//
//     offset  width  field
//     0       1      allocated (bool, default false)
//     1       4      allocationId (16 bits, sign-extended; default -16000)
//     5       4      secondaryId (16 bits, sign-extended; default -16000)
//
// 9 payload bytes; a received long is cut to its low 16 bits (70000 reads
// as 4464).
#ifndef ALLOC_RIGCOMMONALLOCATIONMAIL_H
#define ALLOC_RIGCOMMONALLOCATIONMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class RigCommonAllocationMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -32735;
    static constexpr std::int16_t kUnsetId = -16000;

    RigCommonAllocationMail() : Message(kMessageId) {}

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    void setAllocated(bool allocated) { m_allocated = allocated; }
    bool isAllocated() const { return m_allocated; }
    void setAllocationId(std::int16_t id) { m_allocationId = id; }
    std::int16_t getAllocationId() const { return m_allocationId; }
    void setSecondaryId(std::int16_t id) { m_secondaryId = id; }
    std::int16_t getSecondaryId() const { return m_secondaryId; }

private:
    bool m_allocated = false;
    std::int16_t m_allocationId = kUnsetId;
    std::int16_t m_secondaryId = kUnsetId;
};

#endif
