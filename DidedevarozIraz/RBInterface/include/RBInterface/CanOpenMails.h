// The CANopen frames the rig's I/O units send themselves through their own
// CAN queue, packed in one place:
//
//     node command   two data bytes, the command and the node number; as a
//                    mail of its own: function code 0, broadcast, addressed
//                    to the unit's module
//     SDO download   an expedited download of a value to an object:
//                    0x22, index (2), subindex, value (4), little-endian;
//                    the mail's length is 6 or 8
//
// put... writes the length and the data bytes of the frame and leaves the
// header and any data bytes beyond the frame as they are.
#ifndef RBINTERFACE_CANOPENMAILS_H
#define RBINTERFACE_CANOPENMAILS_H

#include <cstdint>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"

namespace rb::io {

inline void putNodeCommand(CanMail& mail, std::uint8_t command, std::uint8_t node)
{
    mail.length = 2;
    mail.data[0] = command;
    mail.data[1] = node;
}

inline CanMail nodeCommandMail(std::uint16_t net, std::int32_t module, std::uint8_t command, std::uint8_t node)
{
    CanMail mail(CanMailHeader(net, canopen::kNmtFunction, true, module));
    putNodeCommand(mail, command, node);
    return mail;
}

inline void putSdoDownload(CanMail& mail, std::uint16_t index, std::uint8_t subindex, std::uint32_t value,
                           std::uint16_t length)
{
    mail.length = length;
    mail.data[0] = 0x22;
    mail.data[1] = static_cast<std::uint8_t>(index & 0xFF);
    mail.data[2] = static_cast<std::uint8_t>(index >> 8);
    mail.data[3] = subindex;
    for (int i = 0; i < 4; ++i) {
        mail.data[4 + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

} // namespace rb::io

#endif
