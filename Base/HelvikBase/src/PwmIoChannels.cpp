#include "HelvikBase/PwmIoChannels.h"

#include "ZelBasic/DebugInfo.h"

namespace {

const char kPwmIoChannelsSource[] = "HelvikBase/Source/PwmIoChannels";

void takePwmIoInputTiming(InputTransmission& transmission, const std::uint8_t* record)
{
    transmission.setPeriod(record[pwmio::kInputPeriodByte] * pwmio::kPeriodUnitMs);
    transmission.setMode(pwmio::modesOf(record).inputTransmission);
    transmission.restartIfCyclic();
}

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

void PwmIoAnalogIn::start(std::uint16_t net, std::int32_t moduleNumber, std::int32_t group)
{
    m_group = group;
    m_transmission.start(net, moduleNumber);
}

void PwmIoAnalogIn::configure(const std::uint8_t* record)
{
    const pwmio::Modes modes = pwmio::modesOf(record);
    for (int channel = 0; channel < pwmio::kGroupInputs; ++channel) {
        const std::int32_t mode = modes.analog[pwmio::kGroupInputs * m_group + channel];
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
    pwmio::AnalogIn in;
    in.group = m_group;
    for (int value = 0; value < pwmio::kGroupInputs; ++value) {
        in.values[value] = m_values[value];
    }
    pwmio::putAnalogIn(in, frame.data);
    m_transmission.sendOnTrigger(trigger);
}

void PwmIoAnalogIn::setValue(std::int32_t channel, std::int32_t value)
{
    const std::int32_t first = pwmio::kGroupInputs * m_group;
    if (channel >= first && channel < first + pwmio::kGroupInputs) {
        m_values[channel - first] = value;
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
