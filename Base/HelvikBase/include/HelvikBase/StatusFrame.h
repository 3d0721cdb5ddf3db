// StatusFrame: the status frame of a simulated I/O module (the MMI, PWM and
// power I/O modules, data[0] 0): its bytes as set, sent by its
// transmission, whose period and mode the init record gives (the period
// byte, and the mode as the module's layout reads it).
#ifndef HELVIKBASE_STATUSFRAME_H
#define HELVIKBASE_STATUSFRAME_H

#include <cstdint>

#include "HelvikBase/InputTransmission.h"

class StatusFrame {
public:
    using ModeOf = std::int32_t (*)(const std::uint8_t* record);

    StatusFrame(std::uint16_t functionCode, std::uint16_t length, int periodByte, ModeOf modeOf);

    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const std::uint8_t* record);
    void sendOnTrigger(std::int32_t trigger);
    // An index outside the frame is ignored.
    void setByte(std::int32_t index, std::uint8_t value);

private:
    std::uint16_t m_length;
    int m_periodByte;
    ModeOf m_modeOf;
    InputTransmission m_transmission;
};

#endif
