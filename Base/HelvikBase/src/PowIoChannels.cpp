#include "HelvikBase/PowIoChannels.h"

#include "ZelBasic/DebugInfo.h"

namespace {

const char kPowIoChannelsSource[] = "HelvikBase/Source/PowIoChannels";

} // namespace

PowIoDigitalIn::PowIoDigitalIn()
    : DigitalInputFrame(powio::kDigitalInFunction, powio::kDigitalInLength, kPowIoChannelsSource)
{
}

void PowIoDigitalIn::configure(const std::uint8_t* record)
{
    const powio::Modes modes = powio::modesOf(record);
    // The power outputs' inputs, then the PWM outputs'.
    bool inputOn[kInputs] = {};
    for (int input = 0; input < powio::kPowerOutputs; ++input) {
        inputOn[input] = modes.power[input] == 1;
    }
    for (int input = 0; input < powio::kPwmOutputs; ++input) {
        inputOn[powio::kPowerOutputs + input] = modes.pwm[input] == 1;
    }
    take(inputOn, record[powio::kDigitalInPeriodByte] * powio::kPeriodUnitMs, modes.digitalInTransmission);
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

void PowIoOut2::clear()
{
    PowIoOutputs::clear();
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

PowIoStatus::PowIoStatus()
    : StatusFrame(powio::kReportFunction, kLength, powio::kStatusPeriodByte,
                  [](const std::uint8_t* record) { return powio::modesOf(record).statusTransmission; })
{
}
