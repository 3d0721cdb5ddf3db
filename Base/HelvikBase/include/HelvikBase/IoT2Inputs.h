// The input channel groups of a simulated IoT2 module. Each holds raw
// counts set through the module's setters, reads the configuration
// commands that the module routes to it (function code 10, command = data
// byte 0) and builds its frame for the transmission rule (InputTransmission)
// on each SYNC. The module calls them with its lock held.
//
// IoT2DigitalIn1: 30 digital inputs, frame fc 3 length 5. Commands 1, 2 and
//   0 set the pin modes of inputs 0-7, 8-15 and 16-29 (pin-pair rule; only
//   mode 1 is reported); command 3 the period (byte 1 x 10 ms) and mode
//   (byte 6 bits 0-1). Nothing is sent until some input has had mode 1.
//   Frame: byte 0 = 0, input i is bit i mod 8 of byte 1 + i div 8.
// IoT2AnalogIn: six analog inputs of group 0 or 1, frame fc 5 length 8.
//   Command 0 enables channels, command 3 sets period (byte 2 x 10 ms) and
//   mode (byte 6 bits 2-3); nothing is sent before both, with at least one
//   channel enabled. Channel 0 goes out as 12 bits: a 12-bit input as it
//   is, a 10-bit one times 4. Byte 7 bits 6-7 carry the group number.
// IoT2Encoder: counters 0 and 1 and a third value, frame fc 3 length 7
//   (byte 0 = 1). Command 0 sets the encoder modes (byte 3 bits 0-1 and
//   4-5; mode 3 counts), command 3 period and mode as the analog groups,
//   command 8 the setting (byte 1, start 2); nothing is sent while both
//   modes are 0 and the setting is above 1.
// IoT2Status: the status frame, fc 9 length 7, as the byte setter left it;
//   command 3 sets period (byte 3 x 10 ms) and mode (byte 6 bits 4-5).
//
// Each value set raises an FBD input event for the module's function-block
// program through the dispatcher (when the module has one): digital input
// i is FBD input 14 + i; analog group 0 channels 0-5 are inputs 0, 2-6,
// group 1 channels 0-5 inputs 1, 7-11; counters 0 and 1 inputs 12, 13.
//
// A command a group does not take, and a channel out of range, are failed
// checks that change nothing.
#ifndef HELVIKBASE_IOT2INPUTS_H
#define HELVIKBASE_IOT2INPUTS_H

#include <cstdint>

#include "Base/iomodules/IoT2Layout.h"

#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/StatusFrame.h"
#include "ZelGeneral/can/CanMail.h"

namespace zel::events {
class IEventDispatcher;
} // namespace zel::events

class IoT2DigitalIn1 {
public:
    static constexpr int kInputs = iot2::kDigitalInputs;

    explicit IoT2DigitalIn1(zel::events::IEventDispatcher* dispatcher);
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void setValue(std::int32_t channel, std::int32_t value);
    void configure(const CanMail& command);
    void sendOnTrigger(std::int32_t trigger);

private:
    std::uint8_t m_values[kInputs];
    std::int32_t m_modes[kInputs];
    bool m_reported;
    zel::events::IEventDispatcher* m_dispatcher;
    InputTransmission m_transmission;
};

class IoT2AnalogIn {
public:
    static constexpr int kChannels = iot2::kGroupChannels;

    explicit IoT2AnalogIn(zel::events::IEventDispatcher* dispatcher);
    void start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group);
    void setValue(std::int32_t channel, std::int32_t value);
    void configure(const CanMail& command);
    void sendOnTrigger(std::int32_t trigger);
    void setTwelveBit() { m_twelveBit = true; }
    bool isTwelveBit() const { return m_twelveBit; }

private:
    bool m_twelveBit;
    std::int32_t m_values[kChannels];
    bool m_enabled[kChannels];
    zel::events::IEventDispatcher* m_dispatcher;
    std::int32_t m_group;
    bool m_anyEnabled;
    bool m_channelsConfigured;
    bool m_timingConfigured;
    InputTransmission m_transmission;
};

class IoT2Encoder {
public:
    explicit IoT2Encoder(zel::events::IEventDispatcher* dispatcher);
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void setValue(std::int32_t channel, std::int32_t value);
    void configure(const CanMail& command);
    void sendOnTrigger(std::int32_t trigger);

private:
    std::int32_t m_setting;
    std::int32_t m_values[3];
    std::int32_t m_modes[2];
    zel::events::IEventDispatcher* m_dispatcher;
    InputTransmission m_transmission;
};

class IoT2Status : public StatusFrame {
public:
    static constexpr std::uint16_t kLength = iot2::kStatusLength;

    IoT2Status();
    void configure(const CanMail& command);
};

#endif
