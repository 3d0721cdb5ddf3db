#include "HelvikBase/DecInputGroup.h"

#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/DecT3Layout.h"
#include "HelvikBase/ModuleIdentity.h"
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

template <class AnalogIn, void (*Put)(const AnalogIn&, std::uint8_t*)>
void DecAnalogGroup<AnalogIn, Put>::start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group)
{
    m_group = group;
    this->m_transmission.start(net, moduleNumber);
    this->m_transmission.frame().data[0] = static_cast<std::uint8_t>(group);
}

template <class AnalogIn, void (*Put)(const AnalogIn&, std::uint8_t*)>
void DecAnalogGroup<AnalogIn, Put>::configure(const CanMail& init)
{
    if (init.data[0] == m_enablesMessage) {
        for (int channel = 0; channel < kChannels; ++channel) {
            m_channelOn[channel] = frameBit(init.data, kFirstAnalogEnableBit + kChannels * m_group + channel);
            this->m_enabled = this->m_enabled || m_channelOn[channel];
        }
    } else if (!this->takeTiming(init, m_timing)) {
        this->refuse(init);
        return;
    }
    this->m_transmission.restartIfCyclic();
}

template <class AnalogIn, void (*Put)(const AnalogIn&, std::uint8_t*)>
void DecAnalogGroup<AnalogIn, Put>::sendOnTrigger(std::int32_t trigger)
{
    if (!this->m_enabled) {
        return;
    }
    AnalogIn in;
    in.group = m_group;
    for (int channel = 0; channel < kChannels; ++channel) {
        in.values[channel] = m_channelOn[channel] ? this->m_values[channel] : 0;
    }
    Put(in, this->m_transmission.frame().data);
    this->m_transmission.sendOnTrigger(trigger);
}

template <int Keys>
DecKeyboard<Keys>::DecKeyboard(const DecInputRules& rules, std::uint16_t functionCode, std::uint16_t length,
                               std::uint8_t keyboardMessage, const InputTiming& timing, const int (&keysOfSetting)[2])
    : m_transmission(functionCode, length), m_rules(rules), m_keyboardMessage(keyboardMessage), m_timing(timing),
      m_keysOfSetting{keysOfSetting[0], keysOfSetting[1]}
{
}

template <int Keys>
void DecKeyboard<Keys>::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

template <int Keys>
void DecKeyboard<Keys>::configure(const CanMail& init)
{
    if (init.data[0] == m_keyboardMessage) {
        const std::uint8_t setting = init.data[1];
        if (setting == 0) {
            m_enabled = false;
        } else if (setting <= 2 && m_keysOfSetting[setting - 1] > 0) {
            m_enabled = true;
            for (int key = 0; key < m_keysOfSetting[setting - 1]; ++key) {
                m_keyOn[key] = true;
            }
        }
    } else {
        m_transmission.takeTiming(init, m_rules.periodsMessage, m_rules.modesMessage, m_timing, m_rules.periodUnitMs);
    }
    m_transmission.restartIfCyclic();
}

template <int Keys>
void DecKeyboard<Keys>::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    for (int at = 1; at < frame.length; ++at) {
        frame.data[at] = 0;
    }
    for (int key = 0; key < Keys; ++key) {
        if (m_keyOn[key] && (m_keys[key] || m_pressedUnsent[key])) {
            setFrameBit(frame.data, 8 + key);
        }
    }
    if (m_transmission.sendOnTrigger(trigger)) {
        for (bool& pressed : m_pressedUnsent) {
            pressed = false;
        }
    }
}

template <int Keys>
void DecKeyboard<Keys>::setKey(std::int32_t index, bool pressed)
{
    if (index >= 0 && index < Keys) {
        m_keys[index] = pressed;
        m_pressedUnsent[index] = m_pressedUnsent[index] || pressed;
    }
}

DecStatus::DecStatus(const DecInputRules& rules, std::uint16_t functionCode, std::uint16_t length,
                     const InputTiming& timing, std::int32_t moduleType)
    : StatusFrame(functionCode, length), m_rules(rules), m_length(length), m_timing(timing), m_moduleType(moduleType)
{
}

void DecStatus::start(std::uint16_t net, std::int32_t moduleNumber)
{
    StatusFrame::start(net, moduleNumber);
    const ModuleIdentity::Version version = ModuleIdentity::moduleVersion(m_moduleType);
    setByte(1, 120);
    setByte(m_length - 2, version.major);
    setByte(m_length - 1, version.minor);
}

void DecStatus::configure(const CanMail& init)
{
    if (!takeTiming(init, m_rules.periodsMessage, m_rules.modesMessage, m_timing, m_rules.periodUnitMs)) {
        DebugInfo::reportAssertValue(m_rules.source, __LINE__, init.data[0]);
    }
}

// The decoders' groups: the digital inputs and the analog groups of each.
template class DecInputGroup<dect2::kDigitalInputs>;
template class DecInputGroup<dect3::kDigitalInputs>;
template class DecInputGroup<dect2::kGroupInputs>;
template class DecInputGroup<dect3::kGroupInputs>;
template class DecAnalogGroup<dect2::AnalogIn, dect2::putAnalogIn>;
template class DecAnalogGroup<dect3::AnalogIn, dect3::putAnalogIn>;
template class DecKeyboard<dect2::kKeys>;
template class DecKeyboard<dect3::kKeys>;
