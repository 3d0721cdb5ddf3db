#include "HelvikBase/PowIoChannels.h"

#include "Base/iomodules/FrameBits.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kPowIoChannelsSource[] = "HelvikBase/Source/PowIoChannels";

} // namespace

void PowIoDigitalIn::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void PowIoDigitalIn::configure(const std::uint8_t* record)
{
    const powio::Modes modes = powio::modesOf(record);
    // The power outputs' inputs, then the PWM outputs'.
    for (int input = 0; input < powio::kPowerOutputs; ++input) {
        m_inputOn[input] = modes.power[input] == 1;
    }
    for (int input = 0; input < powio::kPwmOutputs; ++input) {
        m_inputOn[powio::kPowerOutputs + input] = modes.pwm[input] == 1;
    }
    for (const bool on : m_inputOn) {
        m_enabled = m_enabled || on;
    }
    m_transmission.setPeriod(record[powio::kDigitalInPeriodByte] * powio::kPeriodUnitMs);
    m_transmission.setMode(modes.digitalInTransmission);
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
            setFrameBit(frame.data, input);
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
    const powio::Modes modes = powio::modesOf(record);
    for (int output = 0; output < kOutputs; ++output) {
        m_modes[output] = modes.power[output];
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
    const powio::Modes modes = powio::modesOf(record);
    for (int output = 0; output < kOutputs; ++output) {
        m_modes[output] = modes.pwm[output];
    }
    m_hBridgeMode = modes.hBridge;
}

void PowIoOut2::receive(const CanMail& frame)
{
    const powio::Out2 out = powio::out2Of(frame.data);
    for (int output = 0; output < kOutputs; ++output) {
        m_values[output] = out.pwm[output];
    }
    m_hBridge = out.hBridgeNotNegative ? out.hBridgeMagnitude : -out.hBridgeMagnitude;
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
    m_transmission.setPeriod(record[powio::kStatusPeriodByte] * powio::kPeriodUnitMs);
    m_transmission.setMode(powio::modesOf(record).statusTransmission);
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
