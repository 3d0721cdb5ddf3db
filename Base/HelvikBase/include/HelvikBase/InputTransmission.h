// InputTransmission: the transmission settings and the frame of one input
// channel group of a simulated module, and the rule by which the group
// sends. Modes: 0 on request, 1 cyclic, 2 on SYNC, 3 never (start 0).
// sendOnTrigger(2) is a SYNC, sendOnTrigger(0) a request; the frame goes
// out when the mode matches the trigger, or in mode 1 whatever the trigger
// once more than the period has passed (the watch restarts then). A group
// restarts its watch after a configuration command that leaves it in mode
// 1 (restartIfCyclic). Times run on the module clock.
#ifndef HELVIKBASE_INPUTTRANSMISSION_H
#define HELVIKBASE_INPUTTRANSMISSION_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/can/CanMail.h"

class InputTransmission {
public:
    static constexpr std::int32_t kOnRequest = 0;
    static constexpr std::int32_t kCyclic = 1;
    static constexpr std::int32_t kOnSync = 2;
    static constexpr std::int32_t kNever = 3;
    static constexpr std::int32_t kRequestTrigger = 0;
    static constexpr std::int32_t kSyncTrigger = 2;

    InputTransmission(std::uint16_t functionCode, std::uint16_t length);

    // The frame's header: net, module, the group's function code and
    // length; data bytes zero.
    void start(std::uint16_t net, std::int32_t moduleNumber);
    // True when the frame went out.
    bool sendOnTrigger(std::int32_t trigger);
    void restartIfCyclic();
    // Takes the period (in units of unitMs) or the mode of the group from
    // a periods or modes message; false for another message.
    bool takeTiming(const CanMail& init, std::uint8_t periodsMessage, std::uint8_t modesMessage,
                    const InputTiming& timing, std::int32_t unitMs);
    // Takes both from a message that carries them together.
    void takeTiming(const std::uint8_t* message, const InputTiming& timing, std::int32_t unitMs);

    void setMode(std::int32_t mode) { m_mode = mode; }
    // The period in milliseconds.
    void setPeriod(std::int32_t periodMs) { m_periodMs = periodMs; }
    std::int32_t getMode() const { return m_mode; }
    std::int32_t getPeriod() const { return m_periodMs; }
    CanMail& frame() { return m_frame; }
    const CanMail& frame() const { return m_frame; }

private:
    std::int32_t m_mode;
    std::int32_t m_periodMs;
    ZelStopWatch m_watch;
    CanMail m_frame;
};

#endif
