/*
 * Turns stored input values into CAN frames and received output frames back into stored output
 * values. The input groups take modes and timing from init mails in configure, and the digital and
 * encoder groups send nothing until a mode has enabled them. On a trigger they rebuild the payload
 * from the stored values and then pass the trigger to the transmission. start has to run before
 * sending, because it writes the type byte in data[0] and the send steps do not set it again. The
 * output groups work the other way round: receive checks that type byte and unpacks the frame, and
 * clear puts the values back to off.
 */
#include "HelvikBase/DecT3Channels.h"

#include "Base/iomodules/FrameBits.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kDecT3ChannelsSource[] = "HelvikBase/Source/DecT3Channels";


bool takeDecT3Timing(InputTransmission& transmission, const CanMail& init, const InputTiming& timing)
{
    return transmission.takeTiming(init, dect3::kPeriodsMessage, dect3::kModesMessage, timing, dect3::kPeriodUnitMs);
}

const DecInputRules kDecT3InputRules{kDecT3ChannelsSource, dect3::kPeriodsMessage, dect3::kModesMessage,
                                     dect3::kPeriodUnitMs};
// Keyboard setting 1 switches on all keys; setting 2 changes nothing.
const int kDecT3KeysOfSetting[2] = {dect3::kKeys, 0};

} // namespace

DecT3DigitalIn::DecT3DigitalIn()
    : DecInputGroup(kDecT3InputRules, dect3::kInputFunction, dect3::kDigitalInLength)
{
}

void DecT3DigitalIn::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
    m_transmission.frame().data[0] = dect3::kDigitalInType;
}

void DecT3DigitalIn::configure(const CanMail& init)
{
    if (init.data[0] == dect3::kFirstModesMessage) {
        // Each input has a two-bit field, so input 3 is read from kFirstBit + 6.
        for (int input = 0; input < dect3::kFirstSharedDigitalInput; ++input) {
            m_modes[input] = bitField(init.data, dect3::kFirstBit + 2 * input, 2);
        }
    } else if (init.data[0] == dect3::kSecondModesMessage) {
        // The second mail starts again at kFirstBit, so the first shared input is field 0 there.
        for (int input = dect3::kFirstSharedDigitalInput; input < kInputs; ++input) {
            const int field = input - dect3::kFirstSharedDigitalInput;
            m_modes[input] = bitField(init.data, dect3::kFirstBit + 2 * field, 2);
        }
    } else if (!takeTiming(init, dect3::kDigitalInTiming)) {
        refuse(init);
        return;
    }
    // Enabling is one-way: a later mail without a mode 1 does not silence the group, but the test
    // per input in sendOnTrigger still follows the new modes.
    for (std::int32_t mode : m_modes) {
        m_enabled = m_enabled || mode == 1;
    }
    m_transmission.restartIfCyclic();
}

void DecT3DigitalIn::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    // The frame keeps its content between sends and the loop below only sets bits, so without this
    // an input that went back to 0 would still be sent as 1.
    for (int at = 1; at < 6; ++at) {
        frame.data[at] = 0;
    }
    for (int input = 0; input < kInputs; ++input) {
        if (m_modes[input] == 1 && m_values[input] != 0) {
            setFrameBit(frame.data, dect3::kFirstBit + input);
        }
    }
    m_transmission.sendOnTrigger(trigger);
}




DecT3AnalogIn::DecT3AnalogIn()
    : DecAnalogGroup(kDecT3InputRules, dect3::kInputFunction, dect3::kAnalogInLength, dect3::kAnalogEnablesMessage,
                     dect3::kAnalogInTiming)
{
}

void DecT3Encoder::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
    m_transmission.frame().data[0] = dect3::kEncoderType;
}

void DecT3Encoder::configure(const CanMail& init)
{
    if (init.data[0] == dect3::kFirstModesMessage) {
        // Only the low four bits of byte 6 count: 0x5A enables the encoder, 0x0B does not. Once
        // enabled it stays so.
        m_enabled = m_enabled || (init.data[6] & 0x0F) == 0x0A;
    } else if (!takeDecT3Timing(m_transmission, init, dect3::kEncoderTiming)) {
        DebugInfo::reportAssertValue(kDecT3ChannelsSource, __LINE__, init.data[0]);
        return;
    }
    m_transmission.restartIfCyclic();
}

void DecT3Encoder::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    // The values go to bytes 1, 3 and 5, two bytes each. The cast keeps the low 16 bits, so -1 is
    // sent as 0xFFFF and 65536 as 0.
    for (int value = 0; value < 3; ++value) {
        zel::bytes::store16(frame.data + 1 + 2 * value, static_cast<std::uint16_t>(m_values[value]));
    }
    m_transmission.sendOnTrigger(trigger);
}

void DecT3Encoder::setValue(std::int32_t index, std::int32_t value)
{
    if (index >= 0 && index < 3) {
        m_values[index] = value;
    }
}

DecT3Keyboard::DecT3Keyboard()
    : DecKeyboard(kDecT3InputRules, dect3::kKeyboardFunction, dect3::kKeyboardLength, dect3::kKeyboardMessage,
                  dect3::kKeyboardTiming, kDecT3KeysOfSetting)
{
}

DecT3Status::DecT3Status()
    : DecStatus(kDecT3InputRules, dect3::kStatusFunction, kLength, dect3::kStatusTiming, dect3::kModuleType)
{
}

void DecT3Status::start(std::uint16_t net, std::int32_t moduleNumber)
{
    DecStatus::start(net, moduleNumber);
    setByte(2, 70);
}

void DecT3DigitalOut::receive(const CanMail& frame)
{
    // A frame of another type leaves the outputs at their last values.
    if (frame.data[0] != dect3::kDigitalOutType) {
        return;
    }
    for (int output = 0; output < kOutputs; ++output) {
        m_outputs[output] = frameBit(frame.data, dect3::kFirstBit + output);
    }
}

void DecT3DigitalOut::clear()
{
    for (bool& output : m_outputs) {
        output = false;
    }
}

void DecT3AnalogOut::receive(const CanMail& frame)
{
    if (frame.data[0] != dect3::kLedFeedType) {
        return;
    }
    // Switch and duty of a feed come from the same frame, so the two always belong together.
    const dect3::LedFeed feed = dect3::ledFeedOf(frame.data);
    for (int output = 0; output < dect3::kLedFeeds; ++output) {
        m_digital[output] = feed.switches[output];
        m_analog[output] = feed.duty[output];
    }
}

void DecT3AnalogOut::clear()
{
    m_digital[0] = m_digital[1] = false;
    m_analog[0] = m_analog[1] = 0;
}
