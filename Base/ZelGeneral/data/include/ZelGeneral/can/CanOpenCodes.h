// The CANopen numbers every unit of the CAN nets shares: the function codes
// that are the same on every node (a frame's identifier is 128 times the
// function code plus the node), the network-management commands (byte 0 of
// an NMT frame) and the node states a heartbeat reports (its byte 0). On an
// I/O module the function codes 3 to 10 carry the module's own frames and
// are its layout's; between the control units 7 is the database's.
#ifndef ZELGENERAL_CAN_CANOPENCODES_H
#define ZELGENERAL_CAN_CANOPENCODES_H

#include <cstdint>

namespace canopen {

constexpr std::uint16_t kNmtFunction = 0;        // broadcast
constexpr std::uint16_t kSyncFunction = 1;       // broadcast
constexpr std::uint16_t kEmergencyFunction = 1;  // from a node
constexpr std::uint16_t kTimeFunction = 2;       // broadcast
constexpr std::uint16_t kDatabaseFunction = 7;   // the database messages between control units
constexpr std::uint16_t kSdoAnswerFunction = 11;
constexpr std::uint16_t kSdoRequestFunction = 12;
constexpr std::uint16_t kHeartbeatFunction = 14;  // the error control of every node

constexpr std::uint8_t kNmtStart = 1;
constexpr std::uint8_t kNmtStop = 2;
constexpr std::uint8_t kNmtEnterPreOperational = 0x80;

constexpr std::uint8_t kBootUpState = 0;
constexpr std::uint8_t kStoppedState = 4;
constexpr std::uint8_t kOperationalState = 5;
constexpr std::uint8_t kPreOperationalState = 127;

} // namespace canopen

#endif
