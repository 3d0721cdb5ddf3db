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
#include "ZelGeneral/can/CanMail.h"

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

#endif
