#include "Base/iomodules/PwmIoLayout.h"

#include "Base/iomodules/FrameBits.h"

namespace pwmio {

const std::int32_t kOutChannels[kOutputs] = {285, 287, 286, 291, 299, 284, 307, 292,
                                             319, 300, 327, 312, 320, 335, 328, 336};
const std::int32_t kAinChannels[kAnalogInputs] = {289, 295, 303, 308, 311, 316, 323, 331};

namespace {

constexpr int kPwmIoOutModeByte = 2;
constexpr int kPwmIoOutValueBits = 11;
constexpr int kPwmIoBlockBit = 45;
constexpr int kPwmIoToggleBit = 47;
constexpr int kPwmIoAnalogValueBit = 8;
constexpr int kPwmIoAnalogValueBits = 12;

int pwmIoOutModeBit(int output) { return 8 * (kPwmIoOutModeByte + output / 2) + (output % 2 == 0 ? 0 : 3); }

} // namespace

void putModes(const Modes& modes, std::uint8_t* record)
{
    putBitFields(record, 0, 2, modes.analog, kAnalogInputs);
    for (int k = 0; k < kOutputs; ++k) {
        putBitField(record, pwmIoOutModeBit(k), 3, fieldBits(modes.output[k], 7));
    }
    putBitField(record, 8 * 2 + 6, 2, fieldBits(modes.inputTransmission, 3));
    putBitField(record, 8 * 3 + 6, 2, fieldBits(modes.sendSetting2, 3));
    putBitField(record, 8 * 4 + 6, 2, fieldBits(modes.statusTransmission, 3));
}

Modes modesOf(const std::uint8_t* record)
{
    Modes modes;
    bitFields(record, 0, 2, modes.analog, kAnalogInputs);
    for (int k = 0; k < kOutputs; ++k) {
        modes.output[k] = bitField(record, pwmIoOutModeBit(k), 3);
    }
    modes.inputTransmission = bitField(record, 8 * 2 + 6, 2);
    modes.sendSetting2 = bitField(record, 8 * 3 + 6, 2);
    modes.statusTransmission = bitField(record, 8 * 4 + 6, 2);
    return modes;
}

void putOut(const Out& out, std::uint8_t* data)
{
    for (long i = 0; i < kOutLength; ++i) {
        data[i] = 0;
    }
    putBitFields(data, 0, kPwmIoOutValueBits, out.values, kBlockOutputs);
    putBitField(data, kPwmIoBlockBit, 2, fieldBits(out.block, 3));
    putBitField(data, kPwmIoToggleBit, 1, out.toggle ? 1U : 0U);
}

Out outOf(const std::uint8_t* data)
{
    Out out;
    bitFields(data, 0, kPwmIoOutValueBits, out.values, kBlockOutputs);
    out.block = bitField(data, kPwmIoBlockBit, 2);
    out.toggle = frameBit(data, kPwmIoToggleBit);
    return out;
}

void putAnalogIn(const AnalogIn& in, std::uint8_t* data)
{
    for (long i = 0; i < kAnalogInLength; ++i) {
        data[i] = 0;
    }
    data[0] = static_cast<std::uint8_t>(in.group);
    putBitFields(data, kPwmIoAnalogValueBit, kPwmIoAnalogValueBits, in.values, kGroupInputs);
}

AnalogIn analogInOf(const std::uint8_t* data)
{
    AnalogIn in;
    in.group = analogGroupOf(data);
    bitFields(data, kPwmIoAnalogValueBit, kPwmIoAnalogValueBits, in.values, kGroupInputs);
    return in;
}

std::int32_t analogGroupOf(const std::uint8_t* data) { return data[0]; }

} // namespace pwmio
