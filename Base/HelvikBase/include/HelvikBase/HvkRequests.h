// The argument checks of the HVK requests and the request each accepted
// frame becomes. The checks run in this order; the first that fails gives
// the reply code and nothing is mailed:
//
//     30 31 32 39 3A  any argument: 252
//     33 34           254, the arguments not examined
//     36              < 3 arguments 250; net -1..1, node -1..7, boom or ALL;
//                     with net and node not -1 a 4th argument is the name
//     37              > 4 arguments 252, < 3 250; net -1..1, node -1 or
//                     more, boom or ALL; a name as for 36
//     3B              > 3 arguments 252, < 3 250; instance (number), boom
//                     or ALL, name; then 254 (the simulator has no answer)
//     3A              254
//     3E              > 3 arguments 252, < 3 250; sync 0|1, piggyback 0|1,
//                     frequency (number; its low 8 bits, 16..255 become 1)
//     35 38 40 41     count (four hex characters), then groups of 5, 5, 4,
//                     2 arguments: the count against the groups as given
//                     below, then each group:
//                       35  net 0|1, node 0..7, boom, name, lock 0|1
//                       38  net 0|1, node 0 or more (low 8 bits), boom,
//                           name, value (%e form)
//                       40  net 0..4, node (0..7, else 189), name, flag 0|1
//                       41  marking (printable; 4 characters, else 187),
//                           flag 0|1
//
// Every failing argument gives 251 unless told otherwise. Names are
// printable and of 1 to 127 characters. Lock and flag are one character.
// Each accepted group becomes one RespDataBlock entry.
#ifndef HELVIKBASE_HVKREQUESTS_H
#define HELVIKBASE_HVKREQUESTS_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HelvikBase/HvkProtocol.h"
#include "HelvikBase/HvkRespMsgList.h"
#include "ZelGeneral/mail/Message.h"

struct HvkRequest {
    // kAck: mail the request and await answerId; another code: answer it.
    std::uint8_t code = hvk::kAck;
    // Request 32: answered with this text and nothing mailed.
    std::string textReply;
    std::unique_ptr<Message> mail;
    std::int32_t answerId = 0;
    std::vector<RespDataBlock> entries;
    // Request 3E: the piggyback flag the server takes at once.
    bool setsPiggyback = false;
    bool piggyback = false;
};

// The request of a frame whose checks passed.
HvkRequest buildHvkRequest(const hvk::Frame& frame);

#endif
