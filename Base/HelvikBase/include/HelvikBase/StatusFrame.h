// StatusFrame: the status frame of a simulated I/O module (data[0] 0): its
// bytes as set, sent by its transmission. A module whose init record times
// it gives that record (the period byte, and the mode as the module's
// layout reads it: configure); the decoders their periods and modes
// messages (takeTiming, for a frame made without a record layout).
#ifndef HELVIKBASE_STATUSFRAME_H
#define HELVIKBASE_STATUSFRAME_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "HelvikBase/InputTransmission.h"
#include "ZelGeneral/can/CanMail.h"

class StatusFrame {
public:
    using ModeOf = std::int32_t (*)(const std::uint8_t* record);

    StatusFrame(std::uint16_t functionCode, std::uint16_t length, int periodByte, ModeOf modeOf);

    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const std::uint8_t* record);
    void sendOnTrigger(std::int32_t trigger);
    // An index outside the frame is ignored.
    void setByte(std::int32_t index, std::uint8_t value);

protected:
    StatusFrame(std::uint16_t functionCode, std::uint16_t length);

    // Takes the period or the mode from a periods or modes message (the
    // watch restarts in mode 1); false for another message.
    bool takeTiming(const CanMail& init, std::uint8_t periodsMessage, std::uint8_t modesMessage,
                    const InputTiming& timing, std::int32_t unitMs);

private:
    std::uint16_t m_length;
    int m_periodByte;
    ModeOf m_modeOf;
    InputTransmission m_transmission;
};

#endif
