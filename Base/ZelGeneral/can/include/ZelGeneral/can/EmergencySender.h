// EmergencySender: sends a CANopen emergency frame from this node: net 0,
// function code 1, this program's module number, 8 data bytes in the layout
// the emergency receivers read (EmergencyError.h), little-endian:
//
//     bytes 0-1  error code         byte 3     active flag (1)
//     byte  2    error register     bytes 4-7  additional data
#ifndef ZELGENERAL_CAN_EMERGENCYSENDER_H
#define ZELGENERAL_CAN_EMERGENCYSENDER_H

#include <cstdint>

class CanMail;
class ICanAccess;

class EmergencySender {
public:
    // The frame as it is sent.
    static CanMail makeFrame(std::uint16_t errorCode, std::uint8_t errorRegister, std::uint32_t additionalData);
    // Sends it through the access (null: the CAN functions).
    static void send(std::uint16_t errorCode, std::uint8_t errorRegister, std::uint32_t additionalData,
                     ICanAccess* access = nullptr);
};

#endif
