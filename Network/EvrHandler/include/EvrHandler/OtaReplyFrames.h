// The reply frames of the request channel, each ended by its checksum and
// CR LF:
//
//     81  $ss81:code,"serial",events,items,"version",booms,"date time"*
//     91  $ss91:ii,itemid__,qq,tt,<value>     (item id -1: type ff, no value)
//                                             value by type letter:
//             b "%02x,*"  f "\"%1.4e\",*"  l "%08x,*"  s/t "\"text\"*"
//             w "%04x,*"  x "%08x,*"       y "\"%1.8e\",*"  none "*"
//     92  $ss92:itemid__*                     (item id -1: refused)
//     93  $ss93:itemid__,tt,cccc,pp,"min","max","name","text"*
//     A0  $ssA0:eventid_*                     (event id -100000: refused)
//     A1  $ssA1:eventid_,a1,kk,a2,"name","text"*
//
// 16-bit texts go out as UTF-8.
#ifndef EVRHANDLER_OTAREPLYFRAMES_H
#define EVRHANDLER_OTAREPLYFRAMES_H

#include <cstdint>
#include <string>

#include "EvrHandler/EvrReplyMessages.h"

namespace evr {

std::string machineIdReplyFrame(std::uint8_t sequence, const EvrMachineIdRespMsg& reply);
std::string valueReplyFrame(std::uint8_t sequence, const EvrDbRespMsg& reply);
std::string itemIdReplyFrame(std::uint8_t sequence, const EvrDbRespMsg& reply);
std::string itemDescriptionReplyFrame(std::uint8_t sequence, const EvrDbRespMsg& reply);
std::string eventIdReplyFrame(std::uint8_t sequence, const EvrEventRespMsg& reply);
std::string eventDescriptionReplyFrame(std::uint8_t sequence, const EvrEventRespMsg& reply);

} // namespace evr

#endif
