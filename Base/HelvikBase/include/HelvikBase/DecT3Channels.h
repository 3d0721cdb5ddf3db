// The channel objects of a simulated DecT3 decoder (module type 21),
// configured by its init messages (fc 10, data[0] = id): 0 analog enables
// (24 bits, six per group), 1 and 2 digital modes (2 bits each; the
// encoder is on when inputs 20 and 21 have mode 2), 3 keyboard, 6 periods
// (10 ms units; heartbeat in ms), 7 transmission modes. The decoder calls
// them with its lock held.
//
//   DecT3DigitalIn   fc 3, 6 bytes: 04, 35 input bits (mode 1 only)
//   DecT3AnalogIn    fc 3, 8 bytes: group | bits 8-9 of values 4, 5 in
//                    the high nibble, low bytes 0-5, bits 8-9 of 0-3
//   DecT3Encoder     fc 3, 7 bytes: 06, three 16-bit values low byte first
//   DecT3Keyboard    fc 5, 8 bytes: 00, 50 key bits
//   DecT3Status      fc 9, 5 bytes: 00 78 46 major minor
//   DecT3DigitalOut  56 outputs from fc 4 frames with data[0] = 0
//   DecT3AnalogOut   2 digital and 2 analog outputs from data[0] = 1
#ifndef HELVIKBASE_DECT3CHANNELS_H
#define HELVIKBASE_DECT3CHANNELS_H

#include <cstdint>

#include "Base/iomodules/DecT3Layout.h"
#include "HelvikBase/DecInputGroup.h"
#include "HelvikBase/InputTransmission.h"
#include "ZelGeneral/can/CanMail.h"

class DecT3DigitalIn : public DecInputGroup<dect3::kDigitalInputs> {
public:
    static constexpr int kInputs = dect3::kDigitalInputs;

    DecT3DigitalIn();
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const CanMail& init);
    void sendOnTrigger(std::int32_t trigger);

private:
    std::int32_t m_modes[kInputs] = {};
};

class DecT3AnalogIn : public DecAnalogGroup<dect3::AnalogIn, dect3::putAnalogIn> {
public:
    DecT3AnalogIn();
};

class DecT3Encoder {
public:
    DecT3Encoder() : m_transmission(dect3::kInputFunction, dect3::kEncoderLength) {}
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const CanMail& init);
    void sendOnTrigger(std::int32_t trigger);
    // Indexes above 2 are ignored.
    void setValue(std::int32_t index, std::int32_t value);

private:
    std::int32_t m_values[3] = {};
    bool m_enabled = false;
    InputTransmission m_transmission;
};

class DecT3Keyboard : public DecKeyboard<dect3::kKeys> {
public:
    DecT3Keyboard();
};

// 70 stands in byte 2, between the decoders' 120 and the version.
class DecT3Status : public DecStatus {
public:
    static constexpr std::uint16_t kLength = dect3::kStatusLength;

    DecT3Status();
    void start(std::uint16_t net, std::int32_t moduleNumber);
};

class DecT3DigitalOut {
public:
    static constexpr int kOutputs = dect3::kDigitalOutputs;

    void receive(const CanMail& frame);
    void clear();
    bool digital(int index) const { return index >= 0 && index < kOutputs && m_outputs[index]; }

private:
    bool m_outputs[kOutputs] = {};
};

class DecT3AnalogOut {
public:
    void receive(const CanMail& frame);
    void clear();
    bool digital(int index) const { return index >= 0 && index < dect3::kLedFeeds && m_digital[index]; }
    std::int32_t analog(int index) const { return index >= 0 && index < dect3::kLedFeeds ? m_analog[index] : 0; }

private:
    bool m_digital[dect3::kLedFeeds] = {};
    std::int32_t m_analog[dect3::kLedFeeds] = {};
};

#endif
