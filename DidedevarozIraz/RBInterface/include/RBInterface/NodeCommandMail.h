// rb::io::nodeCommandMail: a CANopen network-management command to one node
// as the rig's I/O units send it through their own CAN queue: function code
// 0, broadcast, addressed to the unit's module, and two data bytes, the
// command and the node number.
#ifndef RBINTERFACE_NODECOMMANDMAIL_H
#define RBINTERFACE_NODECOMMANDMAIL_H

#include <cstdint>

#include "ZelGeneral/can/CanMail.h"

namespace rb::io {

constexpr std::uint8_t kStartNode = 0x01;
constexpr std::uint8_t kEnterPreOperational = 0x80;

inline CanMail nodeCommandMail(std::uint16_t net, std::int32_t module, std::uint8_t command, std::uint8_t node)
{
    CanMail mail(CanMailHeader(net, 0, true, module));
    mail.length = 2;
    mail.data[0] = command;
    mail.data[1] = node;
    return mail;
}

} // namespace rb::io

#endif
