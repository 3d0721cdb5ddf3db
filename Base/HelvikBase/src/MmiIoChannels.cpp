#include "HelvikBase/MmiIoChannels.h"

#include "Base/iomodules/FrameBits.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kMmiIoChannelsSource[] = "HelvikBase/Source/MmiIoChannels";

} // namespace

void MmiIoDigitalIn::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void MmiIoDigitalIn::configure(const std::uint8_t* record)
{
    const mmiio::Modes modes = mmiio::modesOf(record);
    constexpr int kPwmInputs = mmiio::kDigitalOutputs + mmiio::kPwmChannelCount;
    for (int input = 0; input < kInputs; ++input) {
        if (input < mmiio::kDigitalOutputs) {
            m_inputOn[input] = modes.digitalOutput(input) == 1;
        } else if (input < kPwmInputs) {
            m_inputOn[input] = modes.pwm[input - mmiio::kDigitalOutputs] == 1;
        } else {
            m_inputOn[input] = modes.ain[input - kPwmInputs + mmiio::kFirstAinAsDigitalIn] == 3;
        }
        m_enabled = m_enabled || m_inputOn[input];
    }
    m_transmission.setPeriod(record[mmiio::kDigitalPeriodByte] * mmiio::kPeriodUnitMs);
    m_transmission.setMode(modes.digitalTransmission);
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
        if (m_inputOn[input] && m_values[input] != 0) {
            setFrameBit(frame.data, input);
        }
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
    const mmiio::Modes modes = mmiio::modesOf(record);
    for (int channel = 0; channel < channels(); ++channel) {
        const std::int32_t mode = modes.ain[mmiio::kGroupInputs * m_group + channel];
        m_enabled = m_enabled || mode == 1 || mode == 2;
    }
    if (m_group == mmiio::kCounterGroup) {
        m_enabled = m_enabled || modes.edio[0] == 3 || modes.edio[0] == 4;
    }
    m_transmission.setPeriod(record[mmiio::kAnalogPeriodByte] * mmiio::kPeriodUnitMs);
    m_transmission.setMode(modes.analogTransmission);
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
    mmiio::AnalogIn in;
    in.group = m_group;
    for (int channel = 0; channel < channels(); ++channel) {
        in.values[channel] = m_values[channel];
    }
    in.counter = static_cast<std::uint16_t>(m_counter & 0xFFFF);
    mmiio::putAnalogIn(in, frame.data);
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
    if (m_group == mmiio::kCounterGroup) {
        m_counter = value;
    }
}

void MmiIoOut1::configure(const std::uint8_t* record)
{
    const mmiio::Modes modes = mmiio::modesOf(record);
    // The DIO channels, then the EDIO channels.
    for (int output = 0; output < mmiio::kDioChannelCount; ++output) {
        m_used[output] = modes.dio[output] == 2;
    }
    for (int output = 0; output < mmiio::kEdioChannelCount; ++output) {
        m_used[mmiio::kDioChannelCount + output] = modes.edio[output] == 2;
    }
}

void MmiIoOut1::receive(const CanMail& frame)
{
    for (int output = 0; output < kOutputs; ++output) {
        m_values[output] = frameBit(frame.data, output);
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
    const mmiio::Modes modes = mmiio::modesOf(record);
    for (int output = 0; output < kOutputs; ++output) {
        setMode(output, modes.pwm[output]);
    }
}

void MmiIoOut2::receive(const CanMail& frame)
{
    const mmiio::Out2 out = mmiio::out2Of(frame.data);
    for (int output = 0; output < kOutputs; ++output) {
        setValue(output, out.values[output]);
    }
}

void MmiIoStatus::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void MmiIoStatus::configure(const std::uint8_t* record)
{
    m_transmission.setPeriod(record[mmiio::kStatusPeriodByte] * mmiio::kPeriodUnitMs);
    m_transmission.setMode(mmiio::modesOf(record).statusTransmission);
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
