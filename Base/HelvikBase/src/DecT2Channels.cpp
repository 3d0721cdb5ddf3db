#include "HelvikBase/DecT2Channels.h"

#include "Base/iomodules/FrameBits.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/ICan.h"

namespace {

const char kDecT2ChannelsSource[] = "HelvikBase/Source/DecT2Channels";

constexpr int kDecT2ModeDigital = 1;
constexpr int kDecT2ModeCounter = 2;
constexpr int kDecT2ModeEncoder = 4;

// Periods and transmission modes of a channel kind.
bool takeDecT2Timing(InputTransmission& transmission, const CanMail& init, const InputTiming& timing)
{
    return transmission.takeTiming(init, dect2::kPeriodsMessage, dect2::kModesMessage, timing, dect2::kPeriodUnitMs);
}

// The counter or encoder of the frame type; the first counter for a type
// that none has.
const dect2::PinValues& decT2PinValuesOf(std::int32_t type)
{
    for (const dect2::PinValues& values : dect2::kEncoders) {
        if (values.type == type) {
            return values;
        }
    }
    for (const dect2::PinValues& values : dect2::kCounters) {
        if (values.type == type) {
            return values;
        }
    }
    return dect2::kCounters[0];
}

// The pin of the counter's or encoder's first value.
std::int32_t decT2FirstPin(std::int32_t type)
{
    return decT2PinValuesOf(type).firstChannel - dect2::kFirstDigitalInChannel;
}

const DecInputRules kDecT2InputRules{kDecT2ChannelsSource, dect2::kPeriodsMessage, dect2::kModesMessage,
                                     dect2::kPeriodUnitMs};
// Keyboard setting 1 switches on the first 25 keys, setting 2 all.
const int kDecT2KeysOfSetting[2] = {25, dect2::kKeys};

} // namespace

void DecT2PinModes::take(const CanMail& init)
{
    for (int pin = 0; pin < kPins; ++pin) {
        modes[pin] = bitField(init.data, dect2::pinModeBit(pin), dect2::kPinModeWidth);
    }
}

DecT2DigitalIn::DecT2DigitalIn()
    : DecInputGroup(kDecT2InputRules, dect2::kInputFunction, dect2::kDigitalInLength)
{
}

void DecT2DigitalIn::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
    m_transmission.frame().data[0] = dect2::kDigitalInType;
}

void DecT2DigitalIn::configure(const CanMail& init)
{
    if (init.data[0] == dect2::kPinModesMessage) {
        m_pins.take(init);
    } else if (init.data[0] == dect2::kKeyboardMessage) {
        for (int input = 0; input < dect2::kKeyInputs; ++input) {
            m_inputsOn[input] = init.data[1] == 0 && frameBit(init.data, dect2::keyInputBit(input));
        }
        if (init.data[1] == 2) {
            m_pins.modes[10] = 0;
            m_pins.modes[11] = 0;
        }
    } else if (!takeTiming(init, dect2::kDigitalInTiming)) {
        refuse(init);
        return;
    }
    for (std::int32_t mode : m_pins.modes) {
        m_enabled = m_enabled || mode != 0;
    }
    for (bool on : m_inputsOn) {
        m_enabled = m_enabled || on;
    }
    m_transmission.restartIfCyclic();
}

void DecT2DigitalIn::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    frame.data[1] = frame.data[2] = frame.data[3] = 0;
    for (int input = 0; input < kInputs; ++input) {
        if (sends(input) && m_values[input] != 0) {
            setFrameBit(frame.data, dect2::digitalInputBit(input));
        }
    }
    m_transmission.sendOnTrigger(trigger);
}

bool DecT2DigitalIn::sends(int input) const
{
    if (input >= DecT2PinModes::kPins) {
        return m_inputsOn[input - DecT2PinModes::kPins];
    }
    const std::int32_t mode = m_pins.modes[input];
    return mode == kDecT2ModeDigital || (input < 8 && mode == kDecT2ModeCounter);
}




DecT2AnalogIn::DecT2AnalogIn()
    : DecAnalogGroup(kDecT2InputRules, dect2::kInputFunction, dect2::kAnalogInLength, dect2::kAnalogEnablesMessage,
                     dect2::kAnalogInTiming)
{
}

DecT2PinValues::DecT2PinValues(std::int32_t id, std::int32_t count, std::int32_t pinOffset, std::int32_t pinMode,
                               std::int32_t startMode)
    : m_id(id),
      m_count(count),
      m_pinOffset(pinOffset),
      m_pinMode(pinMode),
      m_transmission(dect2::kInputFunction, static_cast<std::uint16_t>(2 * count + 1))
{
    m_transmission.setMode(startMode);
}

void DecT2PinValues::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
    m_transmission.frame().data[0] = static_cast<std::uint8_t>(m_id);
}

void DecT2PinValues::configure(const CanMail& init)
{
    if (init.data[0] == dect2::kPinModesMessage) {
        m_pins.take(init);
        for (int value = 0; value < m_count; ++value) {
            m_enabled = m_enabled || m_pins.modes[m_pinOffset + value] == m_pinMode;
        }
    } else if (!takeDecT2Timing(m_transmission, init, dect2::kPinValuesTiming)) {
        DebugInfo::reportAssertValue(kDecT2ChannelsSource, __LINE__, init.data[0]);
        return;
    }
    m_transmission.restartIfCyclic();
}

void DecT2PinValues::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    for (int value = 0; value < m_count; ++value) {
        zel::bytes::store16(frame.data + 1 + 2 * value, static_cast<std::uint16_t>(m_values[value]));
    }
    m_transmission.sendOnTrigger(trigger);
}

void DecT2PinValues::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= m_count) {
        DebugInfo::reportAssertValue(kDecT2ChannelsSource, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

DecT2Counter::DecT2Counter(std::int32_t id)
    : DecT2PinValues(id, decT2PinValuesOf(id).values, decT2FirstPin(id), kDecT2ModeCounter, InputTransmission::kOnSync)
{
}

DecT2Encoder::DecT2Encoder(std::int32_t id)
    : DecT2PinValues(id, decT2PinValuesOf(id).values, decT2FirstPin(id), kDecT2ModeEncoder,
                     InputTransmission::kOnRequest)
{
}

DecT2Keyboard::DecT2Keyboard()
    : DecKeyboard(kDecT2InputRules, dect2::kKeyboardFunction, dect2::kKeyboardLength, dect2::kKeyboardMessage,
                  dect2::kKeyboardTiming, kDecT2KeysOfSetting)
{
}

DecT2Status::DecT2Status()
    : DecStatus(kDecT2InputRules, dect2::kStatusFunction, kLength, dect2::kStatusTiming, dect2::kModuleType)
{
}

void DecT2SCom::start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t port, std::int32_t connector)
{
    m_port = port;
    m_connector = connector;
    m_frame = CanMail(CanMailHeader(net, dect2::kSerialInFunction, false, moduleNumber));
    m_frame.length = 8;
}

void DecT2SCom::configurePort(const CanMail& init)
{
    if (init.data[0] != dect2::kFirstPortMessage + m_port) {
        return;
    }
    if (init.data[1] < sizeof dect2::kBaudRates / sizeof dect2::kBaudRates[0]) {
        m_baudRate = dect2::kBaudRates[init.data[1]];
    }
    if (init.data[2] <= 1) {
        m_stopBits = init.data[2] + 1;
    }
    if (init.data[3] >= 1 && init.data[3] <= 7) {
        m_setting = init.data[3];
    }
    m_timeMs = init.data[4] * 10;
}

bool DecT2SCom::receive(const CanMail& frame)
{
    const std::uint8_t count = static_cast<std::uint8_t>(dect2::serialCount(frame.data[0]));
    if (count > kMaxBytes) {
        DebugInfo::reportAssertFormatted(kDecT2ChannelsSource, __LINE__, "Invalid data length");
        return false;
    }
    m_count = count;
    for (std::uint8_t at = 0; at < count; ++at) {
        m_bytes[at] = frame.data[1 + at];
    }
    return true;
}

std::uint8_t DecT2SCom::received(std::uint8_t* buffer, std::uint8_t size) const
{
    const std::uint8_t count = m_count < size ? m_count : size;
    for (std::uint8_t at = 0; at < count; ++at) {
        buffer[at] = m_bytes[at];
    }
    return count;
}

void DecT2SCom::sendBytes(const std::uint8_t* bytes, std::uint8_t count)
{
    if (count > kMaxBytes) {
        DebugInfo::reportAssertFormatted(kDecT2ChannelsSource, __LINE__, "Invalid data length");
        return;
    }
    m_frame.data[0] = dect2::serialHead(count, m_port);
    for (std::uint8_t at = 0; at < count; ++at) {
        m_frame.data[1 + at] = bytes[at];
    }
    m_frame.length = static_cast<std::uint16_t>(count + 1);
    canSend(m_frame, false);
}

void DecT2Out::configure(const CanMail& init)
{
    if (init.data[0] != dect2::kOutputModesMessage) {
        return;
    }
    for (int output = 0; output < kAnalogOutputs; ++output) {
        m_modes[output] = bitField(init.data, dect2::outputModeBit(output), dect2::kOutputModeWidth);
    }
    m_configured = true;
}

void DecT2Out::receive(const CanMail& frame)
{
    if (frame.data[0] == dect2::kDigitalOutType) {
        for (int output = 0; output < kOutputs; ++output) {
            m_outputs[output] = frameBit(frame.data, dect2::digitalOutputBit(output));
            // An output on an analog output's pin is on only in digital mode.
            for (int at = 0; at < kAnalogOutputs; ++at) {
                if (dect2::digitalOutputChannel(output) == dect2::kAnalogOutChannels[at]) {
                    m_outputs[output] = m_outputs[output] && m_modes[at] == 1;
                }
            }
        }
    } else if (frame.data[0] == dect2::kAnalogOutType) {
        for (int output = 0; output < kAnalogOutputs; ++output) {
            m_analog[output] = zel::bytes::load16(frame.data + 1 + 2 * output);
        }
    }
}

void DecT2Out::clear()
{
    for (bool& output : m_outputs) {
        output = false;
    }
    for (std::int32_t& value : m_analog) {
        value = 0;
    }
}

std::int32_t DecT2Out::analogValue(int index) const
{
    if (!m_configured || index < 0 || index >= kAnalogOutputs) {
        DebugInfo::reportAssertValue(kDecT2ChannelsSource, __LINE__, index);
        return -1;
    }
    return m_analog[index];
}

void DecT2CountersAndEncoders::start(std::uint16_t net, std::int32_t moduleNumber)
{
    for (DecT2Counter& counter : counters) {
        counter.start(net, moduleNumber);
    }
    for (DecT2Encoder& encoder : encoders) {
        encoder.start(net, moduleNumber);
    }
}

void DecT2CountersAndEncoders::configure(const CanMail& init)
{
    for (DecT2Counter& counter : counters) {
        counter.configure(init);
    }
    for (DecT2Encoder& encoder : encoders) {
        encoder.configure(init);
    }
}

void DecT2CountersAndEncoders::sendOnTrigger(std::int32_t trigger)
{
    for (DecT2Counter& counter : counters) {
        counter.sendOnTrigger(trigger);
    }
    for (DecT2Encoder& encoder : encoders) {
        encoder.sendOnTrigger(trigger);
    }
}
