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

std::uint32_t pwmIoBits(std::int32_t value, std::uint32_t mask) { return static_cast<std::uint32_t>(value) & mask; }

} // namespace

void putModes(const Modes& modes, std::uint8_t* record)
{
    for (int k = 0; k < kAnalogInputs; ++k) {
        putBitField(record, 2 * k, 2, pwmIoBits(modes.analog[k], 3));
    }
    for (int k = 0; k < kOutputs; ++k) {
        putBitField(record, pwmIoOutModeBit(k), 3, pwmIoBits(modes.output[k], 7));
    }
    putBitField(record, 8 * 2 + 6, 2, pwmIoBits(modes.inputTransmission, 3));
    putBitField(record, 8 * 3 + 6, 2, pwmIoBits(modes.sendSetting2, 3));
    putBitField(record, 8 * 4 + 6, 2, pwmIoBits(modes.statusTransmission, 3));
}

Modes modesOf(const std::uint8_t* record)
{
    Modes modes;
    for (int k = 0; k < kAnalogInputs; ++k) {
        modes.analog[k] = bitField(record, 2 * k, 2);
    }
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
    for (int k = 0; k < kBlockOutputs; ++k) {
        putBitField(data, kPwmIoOutValueBits * k, kPwmIoOutValueBits, pwmIoBits(out.values[k], 0x7FF));
    }
    putBitField(data, kPwmIoBlockBit, 2, pwmIoBits(out.block, 3));
    putBitField(data, kPwmIoToggleBit, 1, out.toggle ? 1U : 0U);
}

Out outOf(const std::uint8_t* data)
{
    Out out;
    for (int k = 0; k < kBlockOutputs; ++k) {
        out.values[k] = bitField(data, kPwmIoOutValueBits * k, kPwmIoOutValueBits);
    }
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
    for (int k = 0; k < kGroupInputs; ++k) {
        putBitField(data, kPwmIoAnalogValueBit + kPwmIoAnalogValueBits * k, kPwmIoAnalogValueBits,
                    pwmIoBits(in.values[k], 0xFFF));
    }
}

AnalogIn analogInOf(const std::uint8_t* data)
{
    AnalogIn in;
    in.group = analogGroupOf(data);
    for (int k = 0; k < kGroupInputs; ++k) {
        in.values[k] = bitField(data, kPwmIoAnalogValueBit + kPwmIoAnalogValueBits * k, kPwmIoAnalogValueBits);
    }
    return in;
}

std::int32_t analogGroupOf(const std::uint8_t* data) { return data[0]; }

} // namespace pwmio
