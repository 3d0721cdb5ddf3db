/*
 * Simulates the outputs of an IoT2 module: configuration commands become pin modes, output frames
 * become values and pin levels, and write copies the result to the simulated output items.
 * Configuration has to come first, because takeValue and write choose their path by the pin modes.
 * IoT2Out1 and IoT2Out2 both read the kOutputs2Command, from which they take different nibbles and
 * bits. takeFrame stores what a frame says and reports the values as FBD input signals; the stored
 * state reaches Outputs through write.
 */
#include "HelvikBase/IoT2Outputs.h"

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoT2Layout.h"
#include "HelvikBase/Outputs.h"
#include "FbdRaise.h"
#include "HelvikBase/PinPairModes.h"
#include "HelvikBase/fbd/HelvikFbdInputEvents.h"

namespace {

// Modes A and B of an output from the low (nibble 0) or high nibble.
void setOutputModes(IoT2PwmOutput& output, std::uint8_t byte, int nibble)
{
    // A nibble covers two mode fields: nibble 0 uses fields 0 and 1 of the byte, nibble 1 uses
    // fields 2 and 3.
    output.modeA = pinPairMode(byte, 2 * nibble);
    output.modeB = pinPairMode(byte, 2 * nibble + 1);
}

void setPairModes(IoT2DigitalPin* pair, std::uint8_t byte, int nibble)
{
    pair[0].mode = pinPairMode(byte, 2 * nibble);
    pair[1].mode = pinPairMode(byte, 2 * nibble + 1);
}

// Numbers of the first signal of either block. Counting from 44 leaves room for five values, 44 to
// 48, before the second block begins at 49.
constexpr std::int32_t kIoT2FirstOutput1Input = 44;
constexpr std::int32_t kIoT2FirstOutput2Input = 49;

void handToProgram(IoT2PwmOutput& output, zel::events::IEventDispatcher* dispatcher, const CanMail& command,
                   std::int32_t number)
{
    // Replaces the modes just decoded from the command, so configure has to call this after
    // setOutputModes, which would otherwise overwrite them.
    output.modeA = kPinFbd;
    output.modeB = kPinFbd;
    output.fbd = true;
    raiseFbdEvent(dispatcher, new helvikbase::fbd::HelvikFbdSetupEvent(command.net, command.module, number));
}

void raiseOutputValues(zel::events::IEventDispatcher* dispatcher, const CanMail& frame, std::int32_t firstInput,
                       const IoT2PwmOutput* outputs, int count)
{
    helvikbase::fbd::FbdSignalValues values;
    for (int output = 0; output < count; ++output) {
        // The signals carry the value as received, before write scales it or gives it a sign.
        values.push_back(static_cast<std::int16_t>(outputs[output].value));
    }
    raiseFbdEvent(dispatcher,
                  new helvikbase::fbd::HelvikFbdMultiInputSignalsEvent(frame.net, frame.module, firstInput, values));
}

std::uint8_t bitOf(std::uint8_t byte, int bit)
{
    return static_cast<std::uint8_t>((byte >> bit) & 1);
}

std::uint8_t frameBitOf(const std::uint8_t* data, int bit) { return frameBit(data, bit) ? 1 : 0; }

void writePair(Outputs& outputs, std::int32_t moduleNumber, const IoT2DigitalPin* pair, const std::int32_t* codes)
{
    for (int pin = 0; pin < 2; ++pin) {
        // Pins in another mode are passed over, so a level received for them does not reach an
        // output item.
        if (pair[pin].mode == kPinDigitalOut) {
            outputs.setDigitalOutputAt(moduleNumber, codes[pin], pair[pin].bit != 0);
        }
    }
}

} // namespace

void IoT2PwmOutput::takeValue(const std::uint8_t* data, int at, int highBit)
{
    // Modes above kPinDigitalOut read the value through tenBitValue; the rest take the plain byte,
    // 0 to 255. The test relies on the numeric order of the mode constants.
    value = modeA > kPinDigitalOut ? tenBitValue(data, at, highBit) : data[at];
}

void IoT2PwmOutput::takePins(const std::uint8_t* data, int bit)
{
    pinA = frameBitOf(data, bit);
    pinB = frameBitOf(data, bit + 1);
    // Only A low with B high counts as reverse; equal levels, or A high with B low, leave the
    // value positive.
    reverse = pinA == 0 && pinB == 1;
}

void IoT2PwmOutput::write(Outputs& outputs, std::int32_t moduleNumber, std::int32_t index) const
{
    const iot2::OutputChannels& codes = iot2::kPwmOutputs[index];
    SimulatedDigOutItem* digital = nullptr;
    // Pin B is handled first because a digital pin A ends the method. B can thus be a digital
    // output beside a digital or a PWM pin A.
    if (modeB == kPinDigitalOut && outputs.findDigitalOutputAt(moduleNumber, codes.pinB, digital)) {
        digital->setValue(pinB != 0);
    }
    if (modeA == kPinDigitalOut && outputs.findDigitalOutputAt(moduleNumber, codes.pinA, digital)) {
        digital->setValue(pinA != 0);
        return;
    }
    if (modeA != kPinPwm) {
        return;
    }
    // Integer scaling: with divideByTen a value of 875 becomes 87, without it 50 becomes 100.
    const std::int32_t scaled = divideByTen ? value / 10 : value * 2;
    SimulatedAoutItem* analog = nullptr;
    // An item that covers both pins shows the direction as a sign: a value of 50 without
    // divideByTen, with reverse set, is written as -100. With fbd set the value goes in unscaled.
    if (outputs.findAnalogOutputAt(moduleNumber, codes.both, analog)) {
        const std::int32_t magnitude = fbd ? value : scaled;
        analog->setValue(reverse ? -magnitude : magnitude);
    } else if (outputs.findAnalogOutputAt(moduleNumber, codes.pinA, analog) ||
               outputs.findAnalogOutputAt(moduleNumber, codes.pinB, analog)) {
        // An item on a single pin gets the scaled value without a sign. Pin A's item is looked for
        // first, pin B's only when that is not found.
        analog->setValue(scaled);
    }
}

void IoT2PwmOutput::clear()
{
    // Resets what frames delivered; the modes, divideByTen and fbd come from configure and are
    // kept.
    value = 0;
    reverse = false;
    pinA = 0;
    pinB = 0;
}

void IoT2Out1::configure(const CanMail& command)
{
    if (command.data[0] == iot2::kOutputs1Command) {
        for (int output = 0; output < 4; ++output) {
            // Two outputs share a byte: output 3 reads byte 1 + 3 / 2 = 2 and nibble 3 % 2 = 1.
            setOutputModes(m_outputs[output], command.data[1 + output / 2], output % 2);
        }
        // Bit 0 of byte 3 applies to the four outputs together, bits 1 to 4 to outputs 0 to 3
        // singly. A clear bit 0 leaves divideByTen as it was.
        if ((command.data[3] & 1) != 0) {
            for (int output = 0; output < 4; ++output) {
                m_outputs[output].divideByTen = true;
            }
        }
        for (int output = 0; output < 4; ++output) {
            if (bitOf(command.data[3], 1 + output) != 0) {
                handToProgram(m_outputs[output], m_dispatcher, command, output);
            }
        }
    } else if (command.data[0] == iot2::kOutputs2Command) {
        // Output 4 has its modes in the low nibble of byte 1 of the second command; the high
        // nibble and byte 2 are read by IoT2Out2.
        setOutputModes(m_outputs[4], command.data[1], 0);
        if ((command.data[3] & 1) != 0) {
            m_outputs[4].divideByTen = true;
        }
        if (bitOf(command.data[3], 1) != 0) {
            handToProgram(m_outputs[4], m_dispatcher, command, 4);
        }
    }
}

void IoT2Out1::takeFrame(const CanMail& frame)
{
    for (int output = 0; output < kOutputs; ++output) {
        m_outputs[output].takeValue(frame.data, output, iot2::output1HighBit(output));
    }
    // Raised after the loop so that the event carries the values of this frame. Pin levels are not
    // part of the event and can follow it.
    raiseOutputValues(m_dispatcher, frame, kIoT2FirstOutput1Input, m_outputs, kOutputs);
    for (int output = 0; output < kOutputs; ++output) {
        m_outputs[output].takePins(frame.data, iot2::output1PinsBit(output));
    }
}

void IoT2Out2::configure(const CanMail& command)
{
    if (command.data[0] == iot2::kOutputs2Command) {
        setOutputModes(m_outputs[0], command.data[1], 1);
        setOutputModes(m_outputs[1], command.data[2], 0);
        setOutputModes(m_outputs[2], command.data[2], 1);
        if ((command.data[3] & 1) != 0) {
            for (IoT2PwmOutput& output : m_outputs) {
                output.divideByTen = true;
            }
        }
        for (int output = 0; output < kOutputs; ++output) {
            // Bit 1 of byte 3 serves output 4 of IoT2Out1, so the bits here start at 2.
            // kFirstOutput turns the local index into the number the event reports.
            if (bitOf(command.data[3], 2 + output) != 0) {
                handToProgram(m_outputs[output], m_dispatcher, command, kFirstOutput + output);
            }
        }
    } else if (command.data[0] == iot2::kChannelsCommand) {
        // Two pairs share a byte, low nibble first; the fifth m_de pair uses only the low nibble
        // of byte 6.
        setPairModes(m_fg[0], command.data[3], 0);
        setPairModes(m_fg[1], command.data[3], 1);
        setPairModes(m_de[0], command.data[4], 0);
        setPairModes(m_de[1], command.data[4], 1);
        setPairModes(m_de[2], command.data[5], 0);
        setPairModes(m_de[3], command.data[5], 1);
        setPairModes(m_de[4], command.data[6], 0);
    }
}

void IoT2Out2::takeFrame(const CanMail& frame)
{
    for (int output = 0; output < kOutputs; ++output) {
        IoT2PwmOutput& out = m_outputs[output];
        out.takeValue(frame.data, output, iot2::output2HighBit(output));
        out.takePins(frame.data, iot2::output2PinsBit(output));
    }
    raiseOutputValues(m_dispatcher, frame, kIoT2FirstOutput2Input, m_outputs, kOutputs);
    for (int pair = 0; pair < kPairsDE; ++pair) {
        // The second pin of a pair has the bit after the first. Levels are stored whatever the
        // pin's mode, because writePair does the filtering.
        m_de[pair][0].bit = frameBitOf(frame.data, iot2::dioPairBit(pair));
        m_de[pair][1].bit = frameBitOf(frame.data, iot2::dioPairBit(pair) + 1);
    }
    for (int pair = 0; pair < kPairsFG; ++pair) {
        m_fg[pair][0].bit = frameBitOf(frame.data, iot2::lowSidePairBit(pair));
        m_fg[pair][1].bit = frameBitOf(frame.data, iot2::lowSidePairBit(pair) + 1);
    }
}

void IoT2Out2::clear()
{
    clearOutputs();
    for (auto& pair : m_de) {
        pair[0].bit = 0;
        pair[1].bit = 0;
    }
    for (auto& pair : m_fg) {
        pair[0].bit = 0;
        pair[1].bit = 0;
    }
}

void IoT2Out2::write(Outputs& outputs, std::int32_t moduleNumber) const
{
    writeOutputs(outputs, moduleNumber);
    for (int pair = 0; pair < kPairsDE; ++pair) {
        writePair(outputs, moduleNumber, m_de[pair], iot2::kDioPairs[pair]);
    }
    for (int pair = 0; pair < kPairsFG; ++pair) {
        writePair(outputs, moduleNumber, m_fg[pair], iot2::kLowSidePairs[pair]);
    }
}
