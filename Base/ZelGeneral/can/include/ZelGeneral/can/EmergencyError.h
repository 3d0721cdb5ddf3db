// EmergencyError: one error that a unit reports in a CANopen emergency
// frame: its error code, whether it is active (the flag byte is non-zero
// while it is) and the additional data. Errors are equal when their error
// codes are.
//
// Serialized form: the 8 data bytes of the emergency frame (little-endian):
//
//     bytes 0-1  error code         byte 3     active flag
//     byte  2    error register     bytes 4-7  additional data
//                (written 0, ignored on reading)
//
// Less than 8 bytes of room (or no buffer) is a failed check
// ("EmergencyError", line 37) that answers 0 and touches neither the buffer
// nor the fields; otherwise serialize answers 8.
#ifndef ZELGENERAL_CAN_EMERGENCYERROR_H
#define ZELGENERAL_CAN_EMERGENCYERROR_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"

class EmergencyError : public ZelObject {
public:
    static constexpr long kSerializedSize = 8;

    EmergencyError() = default;
    EmergencyError(std::uint16_t errorCode, std::uint8_t activeFlag, std::uint32_t additionalData = 0)
        : m_errorCode(errorCode), m_activeFlag(activeFlag), m_additionalData(additionalData)
    {
    }

    std::uint16_t getErrorCode() const { return m_errorCode; }
    std::uint8_t getActiveFlag() const { return m_activeFlag; }
    bool isActive() const { return m_activeFlag != 0; }
    std::uint32_t getAdditionalData() const { return m_additionalData; }

    bool operator==(const EmergencyError& other) const { return m_errorCode == other.m_errorCode; }
    bool operator!=(const EmergencyError& other) const { return !(*this == other); }

    using ZelObject::serialize;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

private:
    std::uint16_t m_errorCode = 0;
    std::uint8_t m_activeFlag = 0;
    std::uint32_t m_additionalData = 0;
};

#endif
