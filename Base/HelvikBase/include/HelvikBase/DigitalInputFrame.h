// DigitalInputFrame: the digital input frame of a simulated I/O module (the
// MMI, PWM and power I/O modules): N inputs, input i in frame bit i of the
// frame's bytes. An input counts only where the init record's channel
// modes make it one; the frame goes out (by its transmission) once the
// module has any input. A module's class takes the modes and timing from
// its record (take) and names itself in the failed check of a bad index.
#ifndef HELVIKBASE_DIGITALINPUTFRAME_H
#define HELVIKBASE_DIGITALINPUTFRAME_H

#include <cstdint>

#include "Base/iomodules/FrameBits.h"
#include "HelvikBase/InputTransmission.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"

template <int N>
class DigitalInputFrame {
public:
    static constexpr int kInputs = N;

    void start(std::uint16_t net, std::int32_t moduleNumber) { m_transmission.start(net, moduleNumber); }

    void sendOnTrigger(std::int32_t trigger)
    {
        if (!m_enabled) {
            return;
        }
        CanMail& frame = m_transmission.frame();
        for (int at = 0; at < frame.length; ++at) {
            frame.data[at] = 0;
        }
        for (int input = 0; input < N; ++input) {
            if (m_inputOn[input] && m_values[input] != 0) {
                setFrameBit(frame.data, input);
            }
        }
        m_transmission.sendOnTrigger(trigger);
    }

    // An index outside 0..N-1 is a failed check with the index.
    void setValue(std::int32_t index, std::int32_t value)
    {
        if (index < 0 || index >= N) {
            DebugInfo::reportAssertValue(m_source, __LINE__, index);
            return;
        }
        m_values[index] = value;
    }

protected:
    DigitalInputFrame(std::uint16_t functionCode, std::uint16_t length, const char* source)
        : m_source(source), m_transmission(functionCode, length)
    {
    }

    // Which inputs are on, the period (ms) and the transmission mode.
    void take(const bool (&inputOn)[N], std::int32_t periodMs, std::int32_t mode)
    {
        for (int input = 0; input < N; ++input) {
            m_inputOn[input] = inputOn[input];
            m_enabled = m_enabled || inputOn[input];
        }
        m_transmission.setPeriod(periodMs);
        m_transmission.setMode(mode);
        m_transmission.restartIfCyclic();
    }

private:
    const char* m_source;
    std::int32_t m_values[N] = {};
    bool m_inputOn[N] = {};
    bool m_enabled = false;
    InputTransmission m_transmission;
};

#endif
