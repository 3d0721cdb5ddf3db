#include "HelvikBase/InputTransmission.h"

#include "HelvikBase/ModuleClock.h"
#include "ZelGeneral/can/ICan.h"

InputTransmission::InputTransmission(std::uint16_t functionCode, std::uint16_t length)
    : m_mode(kOnRequest), m_periodMs(0), m_watch(&ModuleClock::ticks), m_frame()
{
    m_frame.functionCode = functionCode;
    m_frame.length = length;
}

void InputTransmission::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame.net = net;
    m_frame.broadcast = 0;
    m_frame.module = moduleNumber;
    for (std::uint8_t& byte : m_frame.data) {
        byte = 0;
    }
}

bool InputTransmission::sendOnTrigger(std::int32_t trigger)
{
    bool send = false;
    if (m_mode == kCyclic) {
        if (m_watch.getTime() > m_periodMs) {
            send = true;
            m_watch.start(true);
        }
    } else if (m_mode == kOnSync || m_mode == kOnRequest) {
        send = m_mode == trigger;
    }
    if (send) {
        canSend(m_frame, false);
    }
    return send;
}

void InputTransmission::restartIfCyclic()
{
    if (m_mode == kCyclic) {
        m_watch.start(true);
    }
}

bool InputTransmission::takeTiming(const CanMail& init, std::uint8_t periodsMessage, std::uint8_t modesMessage,
                                   const InputTiming& timing, std::int32_t unitMs)
{
    if (init.data[0] == periodsMessage) {
        m_periodMs = init.data[timing.periodByte] * unitMs;
        return true;
    }
    if (init.data[0] == modesMessage) {
        m_mode = inputMode(init.data, timing);
        return true;
    }
    return false;
}

void InputTransmission::takeTiming(const std::uint8_t* message, const InputTiming& timing, std::int32_t unitMs)
{
    m_periodMs = message[timing.periodByte] * unitMs;
    m_mode = inputMode(message, timing);
}
