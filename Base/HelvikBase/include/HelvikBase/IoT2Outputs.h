// The output channel groups of a simulated IoT2 module: IoT2Out1 holds the
// outputs 0 to 4 of output frame 1 (fc 4), IoT2Out2 the PWM outputs 5 to 7
// and the digital pin pairs D/E 0-4 and F/G 0-1 of output frame 2 (fc 6).
//
// configure reads the pin modes of the outputs from commands 1 and 2 (a
// nibble per output: mode A and mode B by the pin-pair rule), the
// divide-by-ten flags and the outputs handed to the function-block
// program (both modes 4, flag kept for ever); IoT2Out2 also the pair modes
// of command 0. takeFrame decodes an output frame, clear sets every value
// and pin bit to 0 (modes and flags stay).
//
// An output frame raises the FBD input event of its output values (inputs
// 44-48 for frame 1, 49-51 for frame 2) and an output handed to the
// function-block program its setup event, through the module's dispatcher.
//
// write puts the group's state into the net's output items under the
// module number and the connector codes of each output:
//
//     output   0    1    2    3    4    5    6    7
//     pin A  108  110  112  114  118    8  120   10    (digital)
//     pin B  109  111  113  115  119    9  121   11    (digital)
//     PWM    128    0  129    1    3  130    4  131    (analog)
//
// and D/E 0-4 at 106/107, 6/7, 116/117, 122/123, 124/125, F/G 0-1 at
// 21/22, 29/30. A pin in mode 2 sets its digital item to its bit; an output
// with mode A 3 writes its PWM value: to the PWM item signed (negated when
// reversed: pin A 0 and pin B 1) and unscaled for a function-block output,
// else divided by ten or doubled; failing that unsigned to the analog item
// of pin A, then of pin B. Outputs in mode 4 and missing items are skipped.
#ifndef HELVIKBASE_IOT2OUTPUTS_H
#define HELVIKBASE_IOT2OUTPUTS_H

#include <cstdint>

#include "Base/iomodules/IoT2Layout.h"

#include "ZelGeneral/can/CanMail.h"

class Outputs;

namespace zel::events {
class IEventDispatcher;
} // namespace zel::events

// One PWM-capable output of an IoT2.
struct IoT2PwmOutput {
    std::int32_t value = 0;
    bool reverse = false;
    std::uint8_t pinA = 0;
    std::uint8_t pinB = 0;
    std::int32_t modeA = 0;
    std::int32_t modeB = 0;
    bool divideByTen = false;
    bool fbd = false;

    // The value from its low byte, data[at], and beyond a digital output's
    // mode the two bits above it at frame bit highBit (FrameBits.h).
    void takeValue(const std::uint8_t* data, int at, int highBit);
    // Pin bits from frame bits bit and bit + 1; reverse from them.
    void takePins(const std::uint8_t* data, int bit);
    // Value and pin bits 0, not reversed; modes and flags stay.
    void clear();
    void write(Outputs& outputs, std::int32_t moduleNumber, std::int32_t index) const;
};

// A digital pin of a D/E or F/G pair.
struct IoT2DigitalPin {
    std::int32_t mode = 0;
    std::uint8_t bit = 0;
};

// The PWM outputs First to First + N - 1 of one output frame, with the
// module's dispatcher.
template <int N, int First>
class IoT2PwmOutputs {
public:
    static constexpr int kOutputs = N;
    static constexpr int kFirstOutput = First;

    const IoT2PwmOutput& output(int index) const { return m_outputs[index]; }

protected:
    explicit IoT2PwmOutputs(zel::events::IEventDispatcher* dispatcher) : m_outputs(), m_dispatcher(dispatcher) {}

    void clearOutputs()
    {
        for (IoT2PwmOutput& output : m_outputs) {
            output.clear();
        }
    }
    void writeOutputs(Outputs& outputs, std::int32_t moduleNumber) const
    {
        for (int output = 0; output < N; ++output) {
            m_outputs[output].write(outputs, moduleNumber, First + output);
        }
    }

    IoT2PwmOutput m_outputs[N];
    zel::events::IEventDispatcher* m_dispatcher;
};

class IoT2Out1 : public IoT2PwmOutputs<iot2::kFirstOutputs, 0> {
public:
    explicit IoT2Out1(zel::events::IEventDispatcher* dispatcher) : IoT2PwmOutputs(dispatcher) {}
    void configure(const CanMail& command);
    void takeFrame(const CanMail& frame);
    void clear() { clearOutputs(); }
    void write(Outputs& outputs, std::int32_t moduleNumber) const { writeOutputs(outputs, moduleNumber); }
};

class IoT2Out2 : public IoT2PwmOutputs<iot2::kOutputs - iot2::kFirstOutputs, iot2::kFirstOutputs> {
public:
    static constexpr int kPairsDE = iot2::kDioPairCount;
    static constexpr int kPairsFG = iot2::kLowSidePairCount;

    explicit IoT2Out2(zel::events::IEventDispatcher* dispatcher) : IoT2PwmOutputs(dispatcher), m_de(), m_fg() {}
    void configure(const CanMail& command);
    void takeFrame(const CanMail& frame);
    void clear();
    void write(Outputs& outputs, std::int32_t moduleNumber) const;

private:
    IoT2DigitalPin m_de[kPairsDE][2];
    IoT2DigitalPin m_fg[kPairsFG][2];
};

#endif
