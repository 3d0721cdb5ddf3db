#include "HelvikBase/MmiIoChannels.h"

#include "Base/iomodules/FrameBits.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kMmiIoChannelsSource[] = "HelvikBase/Source/MmiIoChannels";
constexpr std::int32_t kMmiIoPeriodUnitMs = 10;
constexpr int kMmiIoAnalogPeriodByte = 20;
constexpr int kMmiIoDigitalPeriodByte = 21;
constexpr int kMmiIoStatusPeriodByte = 22;

} // namespace

void MmiIoModes::take(const std::uint8_t* record)
{
    for (int channel = 0; channel < 22; ++channel) {
        digital[channel] = (record[channel / 4] >> (2 * (channel % 4))) & 3;
    }
    digital[22] = (record[5] >> 5) & 7;
    digital[23] = record[6] & 3;
    for (int channel = 0; channel < 12; ++channel) {
        analog[channel] = bitField(record, 6 * 8 + 4 + 2 * channel, 2);
    }
    pwm[0] = record[10] & 7;
    pwm[1] = (record[10] >> 3) & 7;
    pwm[2] = record[11] & 7;
    pwm[3] = (record[11] >> 3) & 7;
}

void MmiIoDigitalIn::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void MmiIoDigitalIn::configure(const std::uint8_t* record)
{
    MmiIoModes modes;
    modes.take(record);
    for (int input = 0; input < kInputs; ++input) {
        if (input < 24) {
            m_inputOn[input] = modes.digital[input] == 1;
        } else if (input < 28) {
            m_inputOn[input] = modes.pwm[input - 24] == 1;
        } else {
            m_inputOn[input] = modes.analog[input - 28 + 6] == 3;
        }
        m_enabled = m_enabled || m_inputOn[input];
    }
    m_transmission.setPeriod(record[kMmiIoDigitalPeriodByte] * kMmiIoPeriodUnitMs);
    m_transmission.setMode((record[10] >> 6) & 3);
    m_transmission.restartIfCyclic();
}

void MmiIoDigitalIn::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    for (int at = 0; at < 5; ++at) {
        frame.data[at] = 0;
    }
    for (int input = 0; input < kInputs; ++input) {
        putBitField(frame.data, input, 1, m_inputOn[input] && m_values[input] != 0 ? 1u : 0u);
    }
    m_transmission.sendOnTrigger(trigger);
}

void MmiIoDigitalIn::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= kInputs) {
        DebugInfo::reportAssertValue(kMmiIoChannelsSource, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

void MmiIoAnalogIn::start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group)
{
    m_group = group;
    m_transmission.start(net, moduleNumber);
}

void MmiIoAnalogIn::configure(const std::uint8_t* record)
{
    MmiIoModes modes;
    modes.take(record);
    for (int channel = 0; channel < channels(); ++channel) {
        const std::int32_t mode = modes.analog[5 * m_group + channel];
        m_enabled = m_enabled || mode == 1 || mode == 2;
    }
    if (m_group == 2) {
        m_enabled = m_enabled || modes.digital[22] == 3 || modes.digital[22] == 4;
    }
    m_transmission.setPeriod(record[kMmiIoAnalogPeriodByte] * kMmiIoPeriodUnitMs);
    m_transmission.setMode((record[9] >> 4) & 3);
    m_transmission.restartIfCyclic();
}

void MmiIoAnalogIn::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    for (std::uint8_t& byte : frame.data) {
        byte = 0;
    }
    for (int channel = 0; channel < channels(); ++channel) {
        putBitField(frame.data, 12 * channel, 12, static_cast<std::uint32_t>(m_values[channel]) & 0xFFFu);
    }
    if (m_group == 2) {
        frame.data[3] = static_cast<std::uint8_t>(m_counter & 0xFF);
        frame.data[4] = static_cast<std::uint8_t>((m_counter >> 8) & 0xFF);
    }
    frame.data[7] = static_cast<std::uint8_t>(frame.data[7] | (m_group & 0x0F) << 4);
    m_transmission.sendOnTrigger(trigger);
}

void MmiIoAnalogIn::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= channels()) {
        DebugInfo::reportAssertValue(kMmiIoChannelsSource, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

void MmiIoAnalogIn::setCounter(std::int32_t value)
{
    if (m_group == 2) {
        m_counter = value;
    }
}

void MmiIoOut1::configure(const std::uint8_t* record)
{
    MmiIoModes modes;
    modes.take(record);
    for (int output = 0; output < kOutputs; ++output) {
        m_used[output] = modes.digital[output] == 2;
    }
}

void MmiIoOut1::receive(const CanMail& frame)
{
    for (int output = 0; output < kOutputs; ++output) {
        m_values[output] = bitField(frame.data, output, 1) != 0;
    }
}

void MmiIoOut1::clear()
{
    for (bool& value : m_values) {
        value = false;
    }
}

void MmiIoOut2::configure(const std::uint8_t* record)
{
    MmiIoModes modes;
    modes.take(record);
    for (int output = 0; output < kOutputs; ++output) {
        setMode(output, modes.pwm[output]);
    }
}

void MmiIoOut2::receive(const CanMail& frame)
{
    for (int output = 0; output < kOutputs; ++output) {
        setValue(output, bitField(frame.data, 11 * output, 11));
    }
}

void MmiIoStatus::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void MmiIoStatus::configure(const std::uint8_t* record)
{
    m_transmission.setPeriod(record[kMmiIoStatusPeriodByte] * kMmiIoPeriodUnitMs);
    m_transmission.setMode((record[9] >> 6) & 3);
    m_transmission.restartIfCyclic();
}

void MmiIoStatus::sendOnTrigger(std::int32_t trigger)
{
    m_transmission.sendOnTrigger(trigger);
}

void MmiIoStatus::setByte(std::int32_t index, std::uint8_t value)
{
    if (index >= 0 && index < kLength) {
        m_transmission.frame().data[index] = value;
    }
}
