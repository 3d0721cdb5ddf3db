// The reply frames of the HVK server ("%02x" first is always the node; the
// count "%04x"; "%e" with a three-digit exponent; masks as the 16 hex
// digits of their low 64 bits):
//
//     B0    $nnB0:<status text>*0000
//     B1    $nnB1:<count>,<entry>,<entry>*0000          entries:
//           <type name>,<name>,<net>,<node>,<io text>,<mask1>,<boom name>,
//           <mask3>,<tag>,"<item name or name>",<module text>
//           (type name "CIO_ControlVar" for IoType 25)
//     B6    $nnB6:<count>,<entry>,<entry>*0000          entries:
//           <name>,<value type letter>,"<min>","<max>",<lock state>
//     B7    $nnB7:<count>,<entry>,<entry>,*0000         entries:
//           <name>,<net>,<node>,<boom name>,"<value>"
//     B9    $nnB9:<observer text>*0000, or $nnB9:<code %x>*0000
//     BE    $nnbe:<1|0>*0000
//     BF    $nnbf:*0000                                 sync notification
//     code  $nn<cmd+0x80>:ACK*ABCD for 6, else
//           $nn<cmd>:<code>,"<text>"*ABCD
// every frame ended by CR LF. A list without entries is $nnB1:0000*0000
// (B6, B7 alike). B1 and B6 go out piece by piece: the header with the first
// entry, "," and each further entry, the end.
#ifndef HELVIKBASE_HVKREPLIES_H
#define HELVIKBASE_HVKREPLIES_H

#include <cstdint>
#include <string>
#include <vector>

#include "HelvikBase/HvkRespMsgList.h"

namespace hvk {

std::string statusReply(std::uint8_t node, std::uint8_t status);
std::string codeReply(std::uint8_t node, std::uint8_t command, std::uint8_t code);
std::string transmitSyncReply(std::uint8_t node, bool syncOn);
std::string syncNotification(std::uint8_t node);
std::string configurationCodeReply(std::uint8_t node, std::uint8_t code);
std::string configurationTextReply(std::uint8_t node, const std::string& text);

std::string signalListEntry(const RespDataBlock& entry);
std::string signalInfoEntry(const RespDataBlock& entry);
std::string signalValueEntry(const RespDataBlock& entry);

// The pieces of a B1 (0xB1), B6 or B7 reply in the order they are sent; B7
// is one piece.
std::vector<std::string> listReply(std::uint8_t node, std::uint8_t code, const RespDataBlockList& entries);

} // namespace hvk

#endif
