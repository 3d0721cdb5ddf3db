#include "HelvikBase/PwmIoChannels.h"

#include "BitFields.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kPwmIoChannelsSource[] = "HelvikBase/Source/PwmIoChannels";
constexpr std::int32_t kPwmIoPeriodUnitMs = 10;

void takePwmIoInputTiming(InputTransmission& transmission, const std::uint8_t* record)
{
    transmission.setPeriod(record[43] * kPwmIoPeriodUnitMs);
    transmission.setMode((record[2] >> 6) & 3);
    transmission.restartIfCyclic();
}

} // namespace

void PwmIoModes::take(const std::uint8_t* record)
{
    for (int channel = 0; channel < 8; ++channel) {
        analog[channel] = (record[channel / 4] >> (2 * (channel % 4))) & 3;
    }
    for (int at = 0; at < 16; ++at) {
        const std::uint8_t byte = record[2 + at / 2];
        output[at] = at % 2 == 0 ? byte & 7 : (byte >> 3) & 7;
    }
}

void PwmIoDigitalIn::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void PwmIoDigitalIn::configure(const std::uint8_t* record)
{
    PwmIoModes modes;
    modes.take(record);
    for (int input = 0; input < kInputs; ++input) {
        m_inputOn[input] = input < 16 ? modes.output[input] == 1 : modes.analog[input - 16] == 3;
        m_enabled = m_enabled || m_inputOn[input];
    }
    takePwmIoInputTiming(m_transmission, record);
}

void PwmIoDigitalIn::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    frame.data[0] = frame.data[1] = frame.data[2] = 0;
    for (int input = 0; input < kInputs; ++input) {
        putBitField(frame.data, input, 1, m_inputOn[input] && m_values[input] != 0 ? 1u : 0u);
    }
    m_transmission.sendOnTrigger(trigger);
}

void PwmIoDigitalIn::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= kInputs) {
        DebugInfo::reportAssertValue(kPwmIoChannelsSource, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

void PwmIoAnalogIn::start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group)
{
    m_group = group;
    m_transmission.start(net, moduleNumber);
}

void PwmIoAnalogIn::configure(const std::uint8_t* record)
{
    PwmIoModes modes;
    modes.take(record);
    for (int channel = 0; channel < 4; ++channel) {
        const std::int32_t mode = modes.analog[4 * m_group + channel];
        m_enabled = m_enabled || mode == 1 || mode == 2;
    }
    takePwmIoInputTiming(m_transmission, record);
}

void PwmIoAnalogIn::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    for (std::uint8_t& byte : frame.data) {
        byte = 0;
    }
    frame.data[0] = static_cast<std::uint8_t>(m_group);
    for (int value = 0; value < 4; ++value) {
        putBitField(frame.data + 1, 12 * value, 12, static_cast<std::uint32_t>(m_values[value]) & 0xFFFu);
    }
    m_transmission.sendOnTrigger(trigger);
}

void PwmIoAnalogIn::setValue(std::int32_t channel, std::int32_t value)
{
    if (channel >= 4 * m_group && channel < 4 * m_group + 4) {
        m_values[channel - 4 * m_group] = value;
    }
}

void PwmIoOut::configure(const std::uint8_t* record)
{
    PwmIoModes modes;
    modes.take(record);
    for (int output = 0; output < kOutputs; ++output) {
        setMode(output, modes.output[output]);
    }
}

void PwmIoOut::receive(const CanMail& frame)
{
    const int group = (frame.data[5] >> 5) & 3;
    for (int at = 0; at < 4; ++at) {
        setValue(4 * group + at, bitField(frame.data, 11 * at, 11));
    }
}

void PwmIoStatus::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void PwmIoStatus::configure(const std::uint8_t* record)
{
    m_transmission.setPeriod(record[44] * kPwmIoPeriodUnitMs);
    m_transmission.setMode((record[4] >> 6) & 3);
    m_transmission.restartIfCyclic();
}

void PwmIoStatus::sendOnTrigger(std::int32_t trigger)
{
    m_transmission.sendOnTrigger(trigger);
}

void PwmIoStatus::setByte(std::int32_t index, std::uint8_t value)
{
    if (index >= 0 && index < kLength) {
        m_transmission.frame().data[index] = value;
    }
}
