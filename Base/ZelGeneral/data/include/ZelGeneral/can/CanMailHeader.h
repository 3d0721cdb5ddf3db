// CanMailHeader: the key under which receivers register for CAN frames:
// net, CANopen function code, broadcast flag and module number (the first
// four fields of a CanMail).
//
// Order (the key order of sorted maps): every non-broadcast header sorts
// before every broadcast one; between headers of the same kind by net, then
// by function code, then, for non-broadcast headers only, by module.
// Equality follows the order: two broadcast headers are equal when net and
// function code are equal, whatever their modules; two non-broadcast headers
// when net, function code and module are equal. Any non-zero broadcast byte
// counts as broadcast.
#ifndef ZELGENERAL_CAN_CANMAILHEADER_H
#define ZELGENERAL_CAN_CANMAILHEADER_H

#include <cstdint>

struct CanMailHeader {
    // Module of no particular unit (the default), and the module that frames
    // delivered to a broadcast receiver carry.
    static constexpr std::int32_t kNoModule = -1;
    static constexpr std::int32_t kBroadcastModule = -2;

    std::uint16_t net = 0;
    std::uint16_t functionCode = 0;
    std::uint8_t broadcast = 0;
    std::int32_t module = kNoModule;

    CanMailHeader() = default;
    CanMailHeader(std::uint16_t netNumber, std::uint16_t code, bool isBroadcast, std::int32_t moduleNumber)
        : net(netNumber), functionCode(code), broadcast(isBroadcast ? 1 : 0), module(moduleNumber)
    {
    }

    bool isBroadcast() const { return broadcast != 0; }

    bool operator<(const CanMailHeader& other) const;
    bool operator==(const CanMailHeader& other) const;
    bool operator!=(const CanMailHeader& other) const { return !(*this == other); }
};

#endif
