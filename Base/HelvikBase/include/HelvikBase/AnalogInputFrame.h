// AnalogInputFrame: the analog input frame of one group of a simulated I/O
// module (the MMI and PWM I/O modules): the payload of the module's layout
// (AnalogIn, its group and values) as set, written by the layout's Put into
// zeroed bytes. The frame goes out (by its transmission) once the init
// record's modes have enabled one of the group's channels. A module's class
// takes the modes and timing from its record (take) and says which of the
// payload's values a channel sets.
#ifndef HELVIKBASE_ANALOGINPUTFRAME_H
#define HELVIKBASE_ANALOGINPUTFRAME_H

#include <cstdint>

#include "HelvikBase/InputTransmission.h"
#include "ZelGeneral/can/CanMail.h"

template <class AnalogIn, void (*Put)(const AnalogIn&, std::uint8_t*)>
class AnalogInputFrame {
public:
    void start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group)
    {
        m_in.group = group;
        m_transmission.start(net, moduleNumber);
    }

    void sendOnTrigger(std::int32_t trigger)
    {
        if (!m_enabled) {
            return;
        }
        CanMail& frame = m_transmission.frame();
        for (std::uint8_t& byte : frame.data) {
            byte = 0;
        }
        Put(m_in, frame.data);
        m_transmission.sendOnTrigger(trigger);
    }

protected:
    AnalogInputFrame(std::uint16_t functionCode, std::uint16_t length) : m_transmission(functionCode, length) {}

    // Whether the record enables the group (once enabled, it stays so), the
    // period (ms) and the transmission mode.
    void take(bool enabled, std::int32_t periodMs, std::int32_t mode)
    {
        m_enabled = m_enabled || enabled;
        m_transmission.setPeriod(periodMs);
        m_transmission.setMode(mode);
        m_transmission.restartIfCyclic();
    }

    std::int32_t group() const { return m_in.group; }

    AnalogIn m_in;

private:
    bool m_enabled = false;
    InputTransmission m_transmission;
};

#endif
