#include "HelvikBase/PowIoChannels.h"

#include "ZelBasic/DebugInfo.h"

namespace {

const char kPowIoChannelsSource[] = "HelvikBase/Source/PowIoChannels";
constexpr std::int32_t kPowIoPeriodUnitMs = 10;

} // namespace

void PowIoModes::take(const std::uint8_t* record)
{
    for (int at = 0; at < 8; ++at) {
        channel[at] = (record[at / 4] >> (2 * (at % 4))) & 3;
    }
    for (int at = 8; at < 12; ++at) {
        const std::uint8_t byte = record[at < 10 ? 18 : 19];
        channel[at] = at % 2 == 0 ? byte & 7 : (byte >> 3) & 7;
    }
    hBridge = (record[18] >> 6) & 3;
}

void PowIoDigitalIn::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void PowIoDigitalIn::configure(const std::uint8_t* record)
{
    PowIoModes modes;
    modes.take(record);
    for (int input = 0; input < kInputs; ++input) {
        m_inputOn[input] = modes.channel[input] == 1;
        m_enabled = m_enabled || m_inputOn[input];
    }
    m_transmission.setPeriod(record[21] * kPowIoPeriodUnitMs);
    m_transmission.setMode((record[19] >> 6) & 3);
    m_transmission.restartIfCyclic();
}

void PowIoDigitalIn::sendOnTrigger(std::int32_t trigger)
{
    if (!m_enabled) {
        return;
    }
    CanMail& frame = m_transmission.frame();
    frame.data[0] = frame.data[1] = 0;
    for (int input = 0; input < kInputs; ++input) {
        if (m_inputOn[input] && m_values[input] != 0) {
            frame.data[input / 8] = static_cast<std::uint8_t>(frame.data[input / 8] | (1u << (input % 8)));
        }
    }
    m_transmission.sendOnTrigger(trigger);
}

void PowIoDigitalIn::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= kInputs) {
        DebugInfo::reportAssertValue(kPowIoChannelsSource, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

bool PowIoOutputs::digital(int index) const
{
    if (index < 0 || index >= m_count || !isDigital(index)) {
        DebugInfo::reportAssertValue(kPowIoChannelsSource, __LINE__, index);
        return false;
    }
    return m_values[index] != 0;
}

std::int32_t PowIoOutputs::analog(int index) const
{
    if (index < 0 || index >= m_count || !isAnalog(index)) {
        DebugInfo::reportAssertValue(kPowIoChannelsSource, __LINE__, index);
        return 0;
    }
    return m_values[index];
}

void PowIoOutputs::clear()
{
    for (std::int32_t& value : m_values) {
        value = 0;
    }
}

void PowIoOut1::configure(const std::uint8_t* record)
{
    PowIoModes modes;
    modes.take(record);
    for (int output = 0; output < kOutputs; ++output) {
        m_modes[output] = modes.channel[output];
    }
}

void PowIoOut1::receive(const CanMail& frame)
{
    for (int output = 0; output < kOutputs; ++output) {
        m_values[output] = frame.data[output];
    }
}

void PowIoOut2::configure(const std::uint8_t* record)
{
    PowIoModes modes;
    modes.take(record);
    for (int output = 0; output < kOutputs; ++output) {
        m_modes[output] = modes.channel[8 + output];
    }
    m_hBridgeMode = modes.hBridge;
}

void PowIoOut2::receive(const CanMail& frame)
{
    const std::uint8_t* d = frame.data;
    m_values[0] = d[0] + 256 * (d[1] & 7);
    m_values[1] = (d[1] >> 3) + 32 * (d[2] & 0x3F);
    m_values[2] = (d[2] >> 6) + 4 * d[3] + 1024 * (d[4] & 1);
    m_values[3] = (d[4] >> 1) + 128 * (d[5] & 0x0F);
    const std::int32_t magnitude = (d[5] >> 5) + 8 * (d[6] & 0x7F);
    m_hBridge = (d[5] & 0x10) != 0 ? magnitude : -magnitude;
}

void PowIoOut2::clearAll()
{
    clear();
    m_hBridge = 0;
}

std::int32_t PowIoOut2::hBridgeValue() const
{
    if (!hasHBridge()) {
        DebugInfo::reportAssert(kPowIoChannelsSource, __LINE__);
        return 0;
    }
    return m_hBridge;
}

void PowIoStatus::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void PowIoStatus::configure(const std::uint8_t* record)
{
    m_transmission.setPeriod(record[22] * kPowIoPeriodUnitMs);
    m_transmission.setMode(record[20] & 3);
    m_transmission.restartIfCyclic();
}

void PowIoStatus::sendOnTrigger(std::int32_t trigger)
{
    m_transmission.sendOnTrigger(trigger);
}

void PowIoStatus::setByte(std::int32_t index, std::uint8_t value)
{
    if (index >= 0 && index < kLength) {
        m_transmission.frame().data[index] = value;
    }
}
