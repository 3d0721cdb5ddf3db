/*
 * Holds the channel groups of the MmiIo module. The configure methods decode the same init record
 * through modesOf and pick out the modes of their own channels, which decide whether an input
 * frame is sent or an output is used. The outputs then take their values from received frames, the
 * inputs from the simulator's setters.
 */
#include "HelvikBase/MmiIoChannels.h"

#include "Base/iomodules/FrameBits.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kMmiIoChannelsSource[] = "HelvikBase/Source/MmiIoChannels";

} // namespace

MmiIoDigitalIn::MmiIoDigitalIn()
    : DigitalInputFrame(mmiio::kDigitalInFunction, mmiio::kDigitalInLength, kMmiIoChannelsSource)
{
}

void MmiIoDigitalIn::configure(const std::uint8_t* record)
{
    const mmiio::Modes modes = mmiio::modesOf(record);
    constexpr int kPwmInputs = mmiio::kDigitalOutputs + mmiio::kPwmChannelCount;
    bool inputOn[kInputs] = {};
    // Inputs are numbered across three kinds of channel: the digital outputs, then the PWM
    // channels, then the analogue inputs from kFirstAinAsDigitalIn on. Input kPwmInputs therefore
    // reads ain[kFirstAinAsDigitalIn]. The mode for a digital input is 1 in the first two kinds
    // and 3 in the last.
    for (int input = 0; input < kInputs; ++input) {
        if (input < mmiio::kDigitalOutputs) {
            inputOn[input] = modes.digitalOutput(input) == 1;
        } else if (input < kPwmInputs) {
            inputOn[input] = modes.pwm[input - mmiio::kDigitalOutputs] == 1;
        } else {
            inputOn[input] = modes.ain[input - kPwmInputs + mmiio::kFirstAinAsDigitalIn] == 3;
        }
    }
    take(inputOn, record[mmiio::kDigitalPeriodByte] * mmiio::kPeriodUnitMs, modes.digitalTransmission);
}

void MmiIoAnalogIn::configure(const std::uint8_t* record)
{
    const mmiio::Modes modes = mmiio::modesOf(record);
    bool enabled = false;
    for (int channel = 0; channel < channels(); ++channel) {
        // The modes of the groups lie one after another in ain, so channel 1 of group 1 is entry
        // kGroupInputs + 1. One channel in mode 1 or 2 is enough to enable the group's frame.
        const std::int32_t mode = modes.ain[mmiio::kGroupInputs * group() + channel];
        enabled = enabled || mode == 1 || mode == 2;
    }
    if (group() == mmiio::kCounterGroup) {
        // The counter travels with this group, so the first EDIO channel in mode 3 or 4 enables
        // the frame even when no analogue channel does.
        enabled = enabled || modes.edio[0] == 3 || modes.edio[0] == 4;
    }
    take(enabled, record[mmiio::kAnalogPeriodByte] * mmiio::kPeriodUnitMs, modes.analogTransmission);
}

void MmiIoAnalogIn::setValue(std::int32_t index, std::int32_t value)
{
    // MmiIo::setAnalogInput passes its index on unchecked, so this test is what keeps the write
    // inside the array.
    if (index < 0 || index >= channels()) {
        DebugInfo::reportAssertValue(kMmiIoChannelsSource, __LINE__, index);
        return;
    }
    m_in.values[index] = value;
}

void MmiIoAnalogIn::setCounter(std::int32_t value)
{
    if (group() == mmiio::kCounterGroup) {
        // Only the low 16 bits are kept: 65537 becomes 1 and -1 becomes 65535. Other groups ignore
        // the call.
        m_in.counter = static_cast<std::uint16_t>(value & 0xFFFF);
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
        // Bit n of the frame belongs to output n, in the same DIO-then-EDIO order that configure
        // uses for m_used.
        m_values[output] = frameBit(frame.data, output);
    }
}

void MmiIoOut1::clear()
{
    // m_used is left alone, as it comes from the init record and not from a frame.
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

MmiIoStatus::MmiIoStatus()
    : StatusFrame(mmiio::kReportFunction, kLength, mmiio::kStatusPeriodByte,
                  [](const std::uint8_t* record) { return mmiio::modesOf(record).statusTransmission; })
{
}
