// The CANopen network-management commands that start and stop I/O modules,
// sent on net 0 or net 1 as broadcast CAN mails outside the CAN service:
//
//     function code 0, broadcast, module -1, two data bytes:
//     byte 0  the command (1 start, 2 stop)
//     byte 1  the module's CAN node number on the net, 0 for all nodes
//
//     startNode(0, kNmtAllModules);         // start every node of net 0
//     stopNode(1, 43);                      // stop module 43 on net 1
//
// The mail goes out with canSend, locally as well (this program's own
// receivers see it too); a net without a Can sends nothing. A net number
// above 1 is a failed check, and nothing is sent.
#ifndef ZELGENERAL_CAN_NETWORKMANAGER_H
#define ZELGENERAL_CAN_NETWORKMANAGER_H

#include <cstdint>


// The module number that addresses every node of the net (node number 0).
constexpr std::int32_t kNmtAllModules = -1;

void sendNmtCommand(std::uint16_t net, std::int32_t module, std::uint8_t command);
void startNode(std::uint16_t net, std::int32_t module);
void stopNode(std::uint16_t net, std::int32_t module);

#endif
