#include "HelvikBase/DecInputGroup.h"

#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/DecT3Layout.h"
#include "ZelBasic/DebugInfo.h"

template <int N>
void DecInputGroup<N>::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= N) {
        DebugInfo::reportAssertValue(m_messages.source, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

template <int N>
bool DecInputGroup<N>::takeTiming(const CanMail& init, const InputTiming& timing)
{
    return m_transmission.takeTiming(init, m_messages.periodsMessage, m_messages.modesMessage, timing,
                                     m_messages.periodUnitMs);
}

template <int N>
void DecInputGroup<N>::refuse(const CanMail& init) const
{
    DebugInfo::reportAssertValue(m_messages.source, __LINE__, init.data[0]);
}

template <int N>
void DecAnalogGroup<N>::start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group)
{
    m_group = group;
    this->m_transmission.start(net, moduleNumber);
    this->m_transmission.frame().data[0] = static_cast<std::uint8_t>(group);
}

template <int N>
void DecAnalogGroup<N>::configure(const CanMail& init)
{
    if (init.data[0] == m_enablesMessage) {
        const std::uint32_t bits = init.data[1] | static_cast<std::uint32_t>(init.data[2]) << 8 |
                                   static_cast<std::uint32_t>(init.data[3]) << 16;
        for (int channel = 0; channel < N; ++channel) {
            m_channelOn[channel] = ((bits >> (N * m_group + channel)) & 1u) != 0;
            this->m_enabled = this->m_enabled || m_channelOn[channel];
        }
    } else if (!this->takeTiming(init, m_timing)) {
        this->refuse(init);
        return;
    }
    this->m_transmission.restartIfCyclic();
}

// The decoders' groups: the digital inputs and the analog groups of each.
template class DecInputGroup<dect2::kDigitalInputs>;
template class DecInputGroup<dect3::kDigitalInputs>;
template class DecInputGroup<dect2::kGroupInputs>;
template class DecInputGroup<dect3::kGroupInputs>;
template class DecAnalogGroup<dect2::kGroupInputs>;
template class DecAnalogGroup<dect3::kGroupInputs>;
