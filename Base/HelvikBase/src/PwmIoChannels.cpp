#include "HelvikBase/PwmIoChannels.h"

#include "ZelBasic/DebugInfo.h"

namespace {

const char kPwmIoChannelsSource[] = "HelvikBase/Source/PwmIoChannels";

} // namespace

PwmIoDigitalIn::PwmIoDigitalIn()
    : DigitalInputFrame(pwmio::kDigitalInFunction, pwmio::kDigitalInLength, kPwmIoChannelsSource)
{
}

void PwmIoDigitalIn::configure(const std::uint8_t* record)
{
    const pwmio::Modes modes = pwmio::modesOf(record);
    bool inputOn[kInputs] = {};
    for (int input = 0; input < kInputs; ++input) {
        inputOn[input] =
            input < pwmio::kOutputs ? modes.output[input] == 1 : modes.analog[input - pwmio::kOutputs] == 3;
    }
    take(inputOn, record[pwmio::kInputPeriodByte] * pwmio::kPeriodUnitMs, modes.inputTransmission);
}

void PwmIoAnalogIn::configure(const std::uint8_t* record)
{
    const pwmio::Modes modes = pwmio::modesOf(record);
    bool enabled = false;
    for (int channel = 0; channel < pwmio::kGroupInputs; ++channel) {
        const std::int32_t mode = modes.analog[pwmio::kGroupInputs * group() + channel];
        enabled = enabled || mode == 1 || mode == 2;
    }
    take(enabled, record[pwmio::kInputPeriodByte] * pwmio::kPeriodUnitMs, modes.inputTransmission);
}

void PwmIoAnalogIn::setValue(std::int32_t channel, std::int32_t value)
{
    const std::int32_t first = pwmio::kGroupInputs * group();
    if (channel >= first && channel < first + pwmio::kGroupInputs) {
        m_in.values[channel - first] = value;
    }
}

void PwmIoOut::configure(const std::uint8_t* record)
{
    const pwmio::Modes modes = pwmio::modesOf(record);
    for (int output = 0; output < kOutputs; ++output) {
        setMode(output, modes.output[output]);
    }
}

void PwmIoOut::receive(const CanMail& frame)
{
    const pwmio::Out out = pwmio::outOf(frame.data);
    for (int at = 0; at < pwmio::kBlockOutputs; ++at) {
        setValue(pwmio::kBlockOutputs * out.block + at, out.values[at]);
    }
}

PwmIoStatus::PwmIoStatus()
    : StatusFrame(pwmio::kReportFunction, kLength, pwmio::kStatusPeriodByte,
                  [](const std::uint8_t* record) { return pwmio::modesOf(record).statusTransmission; })
{
}
