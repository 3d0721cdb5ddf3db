#include "HelvikBase/IoT2Inputs.h"

#include "Base/iomodules/IoT2Layout.h"
#include "FbdRaise.h"
#include "HelvikBase/PinPairModes.h"
#include "HelvikBase/fbd/HelvikFbdInputEvents.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kIoT2InputsSource[] = "HelvikBase/Source/IoT2Inputs";

// Sets the modes of the pins from the byte's pin pairs.
void setPinModes(std::int32_t* modes, std::uint8_t byte, int pins)
{
    for (int pin = 0; pin < pins; ++pin) {
        modes[pin] = pinPairMode(byte, pin);
    }
}

// Analog input a (in the order of the analog pairs) is FBD input a.
constexpr std::int32_t kIoT2FirstCounterInput = 12;
constexpr std::int32_t kIoT2FirstDigitalInput = 14;

void raiseIoT2Input(zel::events::IEventDispatcher* dispatcher, const CanMail& frame, std::int32_t input,
                    std::int32_t value)
{
    raiseFbdEvent(dispatcher, new helvikbase::fbd::HelvikFbdSingleInputSignalEvent(
                                  frame.net, frame.module, input, static_cast<std::int16_t>(value)));
}

} // namespace

IoT2DigitalIn1::IoT2DigitalIn1(zel::events::IEventDispatcher* dispatcher)
    : m_values(), m_modes(), m_reported(false), m_dispatcher(dispatcher), m_transmission(iot2::kDigitalInFunction, iot2::kDigitalInLength)
{
}

void IoT2DigitalIn1::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void IoT2DigitalIn1::setValue(std::int32_t channel, std::int32_t value)
{
    if (channel < 0 || channel >= kInputs) {
        DebugInfo::reportAssertValue(kIoT2InputsSource, __LINE__, channel);
        return;
    }
    m_values[channel] = static_cast<std::uint8_t>(value & 0xFF);
    raiseIoT2Input(m_dispatcher, m_transmission.frame(), kIoT2FirstDigitalInput + channel, m_values[channel]);
}

void IoT2DigitalIn1::configure(const CanMail& command)
{
    switch (command.data[0]) {
    case iot2::kOutputs1Command:
        setPinModes(&m_modes[0], command.data[1], 4);
        setPinModes(&m_modes[4], command.data[2], 4);
        break;
    case iot2::kOutputs2Command:
        setPinModes(&m_modes[8], command.data[1], 4);
        setPinModes(&m_modes[12], command.data[2], 4);
        break;
    case iot2::kChannelsCommand:
        setPinModes(&m_modes[16], command.data[4], 4);
        setPinModes(&m_modes[20], command.data[5], 4);
        setPinModes(&m_modes[24], command.data[6], 2);
        setPinModes(&m_modes[26], command.data[3], 4);
        break;
    case iot2::kTimingCommand:
        m_transmission.takeTiming(command.data, iot2::kDigitalInTiming, kFramePeriodUnitMs);
        break;
    default:
        DebugInfo::reportAssertValue(kIoT2InputsSource, __LINE__, command.data[0]);
        return;
    }
    for (std::int32_t mode : m_modes) {
        m_reported = m_reported || mode == kPinDigitalIn;
    }
    m_transmission.restartIfCyclic();
}

void IoT2DigitalIn1::sendOnTrigger(std::int32_t trigger)
{
    if (!m_reported) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    for (std::uint8_t& byte : frame.data) {
        byte = 0;
    }
    for (int input = 0; input < kInputs; ++input) {
        if (m_modes[input] == kPinDigitalIn && m_values[input] != 0) {
            frame.data[1 + input / 8] = static_cast<std::uint8_t>(frame.data[1 + input / 8] | (1u << (input % 8)));
        }
    }
    m_transmission.sendOnTrigger(trigger);
}

IoT2AnalogIn::IoT2AnalogIn(zel::events::IEventDispatcher* dispatcher)
    : m_twelveBit(false),
      m_values(),
      m_enabled(),
      m_dispatcher(dispatcher),
      m_group(0),
      m_anyEnabled(false),
      m_channelsConfigured(false),
      m_timingConfigured(false),
      m_transmission(iot2::kAnalogInFunction, iot2::kAnalogInLength)
{
}

void IoT2AnalogIn::start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group)
{
    m_group = group;
    m_transmission.start(net, moduleNumber);
}

void IoT2AnalogIn::setValue(std::int32_t channel, std::int32_t value)
{
    if (channel < 0 || channel >= kChannels) {
        DebugInfo::reportAssertValue(kIoT2InputsSource, __LINE__, channel);
        return;
    }
    m_values[channel] = value;
    raiseIoT2Input(m_dispatcher, m_transmission.frame(), iot2::kGroupInputs[m_group == 1 ? 1 : 0][channel], value);
}

void IoT2AnalogIn::configure(const CanMail& command)
{
    if (command.data[0] == iot2::kChannelsCommand) {
        for (int channel = 0; channel < kChannels; ++channel) {
            m_enabled[channel] = iot2::analogEnabled(command.data, iot2::kGroupInputs[m_group == 1 ? 1 : 0][channel]);
            m_anyEnabled = m_anyEnabled || m_enabled[channel];
        }
        m_channelsConfigured = true;
    } else if (command.data[0] == iot2::kTimingCommand) {
        m_transmission.takeTiming(command.data, iot2::kAnalogInTiming, kFramePeriodUnitMs);
        m_timingConfigured = true;
    } else {
        DebugInfo::reportAssertValue(kIoT2InputsSource, __LINE__, command.data[0]);
        return;
    }
    m_transmission.restartIfCyclic();
}

void IoT2AnalogIn::sendOnTrigger(std::int32_t trigger)
{
    if (!m_anyEnabled || !m_channelsConfigured || !m_timingConfigured) {
        return;
    }
    iot2::AnalogIn in;
    in.group = m_group;
    for (int channel = 0; channel < kChannels; ++channel) {
        in.values[channel] = m_enabled[channel] ? m_values[channel] : 0;
    }
    if (!m_twelveBit) {
        in.values[0] *= 4;
    }
    iot2::putAnalogIn(in, m_transmission.frame().data);
    m_transmission.sendOnTrigger(trigger);
}

IoT2Encoder::IoT2Encoder(zel::events::IEventDispatcher* dispatcher)
    : m_setting(2), m_values(), m_modes(), m_dispatcher(dispatcher), m_transmission(iot2::kDigitalInFunction, iot2::kEncoderLength)
{
}

void IoT2Encoder::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void IoT2Encoder::setValue(std::int32_t channel, std::int32_t value)
{
    if (channel < 0 || channel > 2) {
        DebugInfo::reportAssertValue(kIoT2InputsSource, __LINE__, channel);
        return;
    }
    m_values[channel] = value;
    if (channel < 2) {
        raiseIoT2Input(m_dispatcher, m_transmission.frame(), kIoT2FirstCounterInput + channel, value);
    }
}

void IoT2Encoder::configure(const CanMail& command)
{
    switch (command.data[0]) {
    case iot2::kChannelsCommand:
        m_modes[0] = command.data[3] & 3;
        m_modes[1] = (command.data[3] >> 4) & 3;
        break;
    case iot2::kTimingCommand:
        m_transmission.takeTiming(command.data, iot2::kAnalogInTiming, kFramePeriodUnitMs);
        break;
    case iot2::kEncoderCommand:
        m_setting = command.data[1];
        break;
    default:
        DebugInfo::reportAssertValue(kIoT2InputsSource, __LINE__, command.data[0]);
        return;
    }
    m_transmission.restartIfCyclic();
}

void IoT2Encoder::sendOnTrigger(std::int32_t trigger)
{
    if (m_modes[0] == 0 && m_modes[1] == 0 && m_setting > 1) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    frame.data[0] = 1;
    for (int encoder = 0; encoder < 2; ++encoder) {
        const std::int32_t value = m_modes[encoder] == kPinPwm ? m_values[encoder] : 0;
        zel::bytes::store16(frame.data + 1 + 2 * encoder, static_cast<std::uint16_t>(value));
    }
    if (m_setting < 2) {
        zel::bytes::store16(frame.data + 5, static_cast<std::uint16_t>(m_values[2]));
    }
    m_transmission.sendOnTrigger(trigger);
}

IoT2Status::IoT2Status()
    : StatusFrame(iot2::kStatusFunction, kLength, iot2::kStatusTiming.periodByte,
                  [](const std::uint8_t* command) { return inputMode(command, iot2::kStatusTiming); })
{
}

void IoT2Status::configure(const CanMail& command)
{
    if (command.data[0] != iot2::kTimingCommand) {
        DebugInfo::reportAssertValue(kIoT2InputsSource, __LINE__, command.data[0]);
        return;
    }
    StatusFrame::configure(command.data);
}
