// What the input channels of the simulated decoders T2 and T3 share:
//
//   DecInputGroup   N raw values set by index (an index out of range is a
//                   failed check with the decoder's source and changes
//                   nothing), the group's frame and transmission, the flag
//                   an init message sets to let it send, and the periods and
//                   modes messages of the decoder that time it
//   DecAnalogGroup  an analog group: its number, the enable bit of each
//                   channel from the analog enables message (frame bit
//                   kFirstAnalogEnableBit + N x group + channel), a
//                   channel's value (0 while disabled); the group and the
//                   values go out as the payload of the decoder's layout
//                   (AnalogIn), written by the layout's Put
//   DecKeyboard     the keyboard frame: one bit a key from bit 8 on (bytes
//                   from 1 on cleared first), the keys switched on by the
//                   keyboard message's setting (data[1]): setting 0 switches
//                   the keyboard off, another setting with keys switches on
//                   that many keys from the first and the keyboard, and a
//                   setting without keys changes nothing; other messages
//                   may time it. A key out of range is ignored. A key
//                   pressed since the last frame that went out is down in
//                   the next one, even when it was released before it: a
//                   press shorter than the keyboard's period (a click on
//                   the panel window) still reaches the bus, once.
//   DecStatus       the status frame: byte 1 120 and the version of the
//                   decoder's module type (major, minor) in its last two
//                   bytes, set at start; timed by the periods and modes
//                   messages, another init message a failed check
//
// The decoder calls them with its lock held.
#ifndef HELVIKBASE_DECINPUTGROUP_H
#define HELVIKBASE_DECINPUTGROUP_H

#include <cstdint>
#include <type_traits>

#include "Base/iomodules/FrameBits.h"
#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/StatusFrame.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"

// The lines of the failed checks under the decoder's source: a value index
// out of range, a message a group or the status frame does not take.
constexpr std::int32_t kDecValueCheck = 12;
constexpr std::int32_t kDecRefusedCheck = 28;
constexpr std::int32_t kDecStatusRefusedCheck = 151;

// The failed checks of a decoder's channels and the init messages that time them.
struct DecInputRules {
    const char* source; // of the failed checks
    std::uint8_t periodsMessage;
    std::uint8_t modesMessage;
    std::int32_t periodUnitMs;
};

template <int N>
class DecInputGroup {
public:
    void setValue(std::int32_t index, std::int32_t value);

protected:
    DecInputGroup(const DecInputRules& messages, std::uint16_t functionCode, std::uint16_t length)
        : m_transmission(functionCode, length), m_messages(messages)
    {
    }

    // Takes the periods or modes message of the timing; false for another
    // message.
    bool takeTiming(const CanMail& init, const InputTiming& timing);
    // A message the group does not take, as a failed check.
    void refuse(const CanMail& init) const;

    std::int32_t m_values[N] = {};
    bool m_enabled = false;
    InputTransmission m_transmission;

private:
    DecInputRules m_messages;
};

template <class AnalogIn, void (*Put)(const AnalogIn&, std::uint8_t*)>
class DecAnalogGroup : public DecInputGroup<static_cast<int>(std::extent<decltype(AnalogIn::values)>::value)> {
public:
    static constexpr int kChannels = static_cast<int>(std::extent<decltype(AnalogIn::values)>::value);

    void start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group);
    // The analog enables message, or the group's timing.
    void configure(const CanMail& init);
    void sendOnTrigger(std::int32_t trigger);

protected:
    DecAnalogGroup(const DecInputRules& messages, std::uint16_t functionCode, std::uint16_t length,
                   std::uint8_t enablesMessage, const InputTiming& timing)
        : DecInputGroup<kChannels>(messages, functionCode, length), m_enablesMessage(enablesMessage),
          m_timing(timing)
    {
    }

private:
    bool m_channelOn[kChannels] = {};
    std::int32_t m_group = 0;
    std::uint8_t m_enablesMessage;
    InputTiming m_timing;
};

// Keys is the number of keys; keysOfSetting[s] the keys setting s switches
// on (0 for none), for settings 1 and 2.
template <int Keys>
class DecKeyboard {
public:
    static constexpr int kKeys = Keys;

    DecKeyboard(const DecInputRules& rules, std::uint16_t functionCode, std::uint16_t length,
                std::uint8_t keyboardMessage, const InputTiming& timing, const int (&keysOfSetting)[2]);
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const CanMail& init);
    void sendOnTrigger(std::int32_t trigger);
    void setKey(std::int32_t index, bool pressed);

private:
    bool m_keys[Keys] = {};
    // Pressed since the last frame that went out.
    bool m_pressedUnsent[Keys] = {};
    bool m_keyOn[Keys] = {};
    bool m_enabled = false;
    InputTransmission m_transmission;
    DecInputRules m_rules;
    std::uint8_t m_keyboardMessage;
    InputTiming m_timing;
    int m_keysOfSetting[2];
};

class DecStatus : public StatusFrame {
public:
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const CanMail& init);

protected:
    DecStatus(const DecInputRules& rules, std::uint16_t functionCode, std::uint16_t length,
              const InputTiming& timing, std::int32_t moduleType);

private:
    DecInputRules m_rules;
    std::uint16_t m_length;
    InputTiming m_timing;
    std::int32_t m_moduleType;
};

// The groups' definitions: each decoder's channels make the groups of its
// layout's counts.
template <int N>
void DecInputGroup<N>::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= N) {
        DebugInfo::reportAssertValue(m_messages.source, kDecValueCheck, index);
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
    DebugInfo::reportAssertValue(m_messages.source, kDecRefusedCheck, init.data[0]);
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
    : m_transmission(functionCode, length),
      m_rules(rules),
      m_keyboardMessage(keyboardMessage),
      m_timing(timing),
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

#endif
