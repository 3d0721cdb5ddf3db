// VoPwmOutputs: the PWM output channels of an output part of the MMI, PWM
// and power I/O modules (VoOutputChannels), each with its mode as bound
// from the I/O table and the raw value it was last packed with, and the
// toggle bit that every packed frame flips.
#ifndef IOFSM_VOPWMOUTPUTS_H
#define IOFSM_VOPWMOUTPUTS_H

#include <array>
#include <cstddef>
#include <cstdint>

#include "IoFsm/VoIoModuleParts.h"
#include "ZelGeneral/database/DataBaseAccess.h"

template <std::size_t N>
class VoPwmOutputs : public VoOutputChannels<N> {
public:
    std::int32_t getMode(int channel) const { return m_mode[channel]; }

protected:
    explicit VoPwmOutputs(DataBaseAccess database) : VoOutputChannels<N>(database) {}

    // Flips the toggle bit and packs each channel's raw value into values
    // (voPwmOutputRaw with current modes up to lastCurrentMode; an unknown
    // mode keeps the channel's last raw value); the new toggle bit.
    bool packChannels(std::int32_t (&values)[N], std::int32_t lastCurrentMode, const char* source, std::int32_t line)
    {
        m_toggle = !m_toggle;
        for (std::size_t k = 0; k < N; ++k) {
            m_raw[k] = voPwmOutputRaw(this->m_analog[k], this->m_digital[k], m_mode[k], lastCurrentMode, m_raw[k],
                                      source, line);
            values[k] = m_raw[k];
        }
        return m_toggle;
    }

    std::array<std::int32_t, N> m_mode{};

private:
    std::array<std::int32_t, N> m_raw{};
    bool m_toggle = false;
};

#endif
