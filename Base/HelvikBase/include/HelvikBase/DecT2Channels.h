// The channel objects of a simulated DecT2 decoder (module type 11). The
// input channels hold raw counts and pack them into their frames; the
// output block and the serial ports unpack what App sends. All are
// configured by the decoder's init messages (fc 10, data[0] = id): id 0
// analog enables, 1 pin modes (4 bits a pin: 1 digital, 2 counter, 4
// encoder), 2 keyboard and inputs 12-16, 3 output modes, 4 and 5 the
// serial ports, 6 periods (10 ms units; heartbeat in ms), 7 transmission
// modes. A channel sends nothing until an init message enabled it, and
// then by the transmission rule (InputTransmission). The decoder calls
// them with its lock held.
//
//   DecT2DigitalIn  fc 3, 4 bytes: 02, pins 0-7, pins 8-11, inputs 12-16
//   DecT2AnalogIn   fc 3, 8 bytes: group, low bytes 0-4, bits 8-9 pairs
//   DecT2Counter    fc 3: id (4, 5, 6), 16-bit values low byte first
//   DecT2Encoder    fc 3: id (7, 8), 16-bit values low byte first
//   DecT2CountersAndEncoders  all five of them
//   DecT2Keyboard   fc 5, 6 bytes: 00, 35 key bits
//   DecT2Status     fc 9, 4 bytes: 00 78 major minor
//   DecT2SCom       fc 7: count x 16 + port, up to 7 bytes; takes fc 8
//   DecT2Out        31 digital outputs (23, 24, 30 digital only in mode
//                   1) and 3 analog values (16 bits), from fc 4
#ifndef HELVIKBASE_DECT2CHANNELS_H
#define HELVIKBASE_DECT2CHANNELS_H

#include <cstdint>

#include "Base/iomodules/DecT2Layout.h"
#include "HelvikBase/DecInputGroup.h"
#include "HelvikBase/InputTransmission.h"
#include "ZelGeneral/can/CanMail.h"

// The pin modes of init message id 1, as every channel that reads pins
// keeps its own copy.
struct DecT2PinModes {
    static constexpr int kPins = dect2::kPins;
    std::int32_t modes[kPins] = {};
    void take(const CanMail& init);
};

class DecT2DigitalIn : public DecInputGroup<dect2::kDigitalInputs> {
public:
    static constexpr int kInputs = dect2::kDigitalInputs;

    DecT2DigitalIn();
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const CanMail& init);
    void sendOnTrigger(std::int32_t trigger);

private:
    // Whether the input's value goes out: a pin in digital mode (pins 0-7
    // in counter mode too), a key input switched on by the keyboard message.
    bool sends(int input) const;

    DecT2PinModes m_pins;
    bool m_inputsOn[5] = {};
};

class DecT2AnalogIn : public DecAnalogGroup<dect2::AnalogIn, dect2::putAnalogIn> {
public:
    DecT2AnalogIn();
};

// Counters (ids 4, 5, 6) and encoders (ids 7, 8): up to three 16-bit
// values over pins of the decoder, enabled when one of them has the mode.
class DecT2PinValues {
public:
    DecT2PinValues(std::int32_t id, std::int32_t count, std::int32_t pinOffset, std::int32_t pinMode,
                   std::int32_t startMode);
    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const CanMail& init);
    void sendOnTrigger(std::int32_t trigger);
    void setValue(std::int32_t index, std::int32_t value);

private:
    std::int32_t m_id;
    std::int32_t m_count;
    std::int32_t m_pinOffset;
    std::int32_t m_pinMode;
    std::int32_t m_values[3] = {};
    DecT2PinModes m_pins;
    bool m_enabled = false;
    InputTransmission m_transmission;
};

class DecT2Counter : public DecT2PinValues {
public:
    // Id 4, 5 or 6 (dect2::kCounters).
    explicit DecT2Counter(std::int32_t id);
};

class DecT2Encoder : public DecT2PinValues {
public:
    // Id 7 or 8 (dect2::kEncoders).
    explicit DecT2Encoder(std::int32_t id);
};

// The counters and the encoders of a decoder, started, configured and
// sent together, the counters first.
struct DecT2CountersAndEncoders {
    DecT2Counter counters[3] = {DecT2Counter(4), DecT2Counter(5), DecT2Counter(6)};
    DecT2Encoder encoders[2] = {DecT2Encoder(7), DecT2Encoder(8)};

    void start(std::uint16_t net, std::int32_t moduleNumber);
    void configure(const CanMail& init);
    void sendOnTrigger(std::int32_t trigger);
};

class DecT2Keyboard : public DecKeyboard<dect2::kKeys> {
public:
    DecT2Keyboard();
};

class DecT2Status : public DecStatus {
public:
    static constexpr std::uint16_t kLength = 4;

    DecT2Status();
};

class DecT2SCom {
public:
    static constexpr std::uint8_t kMaxBytes = dect2::kSerialBytes;

    void start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t port, std::int32_t connector);
    void configurePort(const CanMail& init);
    // An fc 8 frame: the count in the high nibble of data[0]. True when
    // its bytes were stored.
    bool receive(const CanMail& frame);
    std::uint8_t received(std::uint8_t* buffer, std::uint8_t size) const;
    void sendBytes(const std::uint8_t* bytes, std::uint8_t count);
    std::int32_t getConnector() const { return m_connector; }
    std::int32_t getBaudRate() const { return m_baudRate; }

private:
    CanMail m_frame;
    std::int32_t m_port = 0;
    std::int32_t m_connector = 0;
    std::int32_t m_baudRate = 9600;
    std::int32_t m_stopBits = 1;
    std::int32_t m_setting = 0;
    std::int32_t m_timeMs = 0;
    std::uint8_t m_count = 0;
    std::uint8_t m_bytes[kMaxBytes] = {};
};

class DecT2Out {
public:
    static constexpr int kOutputs = dect2::kDigitalOutputs;
    static constexpr int kAnalogOutputs = dect2::kAnalogOutputs;

    void configure(const CanMail& init);
    void receive(const CanMail& frame);
    void clear();
    bool digital(int index) const { return index >= 0 && index < kOutputs && m_outputs[index]; }
    // -1, with a failed check, for an unconfigured block or another index.
    std::int32_t analogValue(int index) const;
    bool isConfigured() const { return m_configured; }

private:
    bool m_outputs[kOutputs] = {};
    std::int32_t m_analog[kAnalogOutputs] = {};
    std::int32_t m_modes[kAnalogOutputs] = {};
    bool m_configured = false;
};

#endif
