#include "Base/iomodules/MmiIoLayout.h"

#include "Base/iomodules/FrameBits.h"

namespace mmiio {

const std::int32_t kDioChannels[kDioChannelCount] = {323, 335, 334, 327, 331, 319, 307, 311, 299, 303, 302,
                                                     306, 328, 326, 320, 324, 316, 310, 300, 308, 292, 304};
const std::int32_t kEdioChannels[kEdioChannelCount] = {298, 293};
const std::int32_t kPwmChannels[kPwmChannelCount] = {315, 312, 339, 336};
const std::int32_t kAinChannels[kAinChannelCount] = {284, 285, 286, 287, 288, 289, 290, 291, 296, 297, 294, 295};

namespace {

constexpr int kMmiIoEdio1ModeBit = 45;
constexpr int kMmiIoEdio2ModeBit = 48;
constexpr int kMmiIoInitFlagBit = 51;
constexpr int kMmiIoAinModeBit = 52;
constexpr int kMmiIoAnalogTransmissionBit = 76;
constexpr int kMmiIoStatusTransmissionBit = 78;
constexpr int kMmiIoPwmModeBit = 80;
constexpr int kMmiIoDigitalTransmissionBit = 86;
constexpr int kMmiIoPwmValueBits = 11;
constexpr int kMmiIoToggleBit = 47;
constexpr int kMmiIoAnalogValueBits = 12;
constexpr int kMmiIoCounterBit = 24;
constexpr int kMmiIoGroupBit = 60;

// PWM 1, 2 in byte 10 bits 0-2, 3-5; PWM 3, 4 in byte 11.
int mmiIoPwmModeBit(int k) { return kMmiIoPwmModeBit + 8 * (k / 2) + 3 * (k % 2); }

int mmiIoGroupInputs(int group) { return group == kCounterGroup ? kCounterGroupInputs : kGroupInputs; }

} // namespace

void putModes(const Modes& modes, std::uint8_t* record)
{
    putBitFields(record, 0, 2, modes.dio, kDioChannelCount);
    putBitField(record, kMmiIoEdio1ModeBit, 3, fieldBits(modes.edio[0], 7));
    putBitField(record, kMmiIoEdio2ModeBit, 2, fieldBits(modes.edio[1], 3));
    putBitField(record, kMmiIoInitFlagBit, 1, modes.initFlag ? 1U : 0U);
    putBitFields(record, kMmiIoAinModeBit, 2, modes.ain, kAinChannelCount);
    putBitField(record, kMmiIoAnalogTransmissionBit, 2, fieldBits(modes.analogTransmission, 3));
    putBitField(record, kMmiIoStatusTransmissionBit, 2, fieldBits(modes.statusTransmission, 3));
    for (int k = 0; k < kPwmChannelCount; ++k) {
        putBitField(record, mmiIoPwmModeBit(k), 3, fieldBits(modes.pwm[k], 7));
    }
    putBitField(record, kMmiIoDigitalTransmissionBit, 2, fieldBits(modes.digitalTransmission, 3));
}

Modes modesOf(const std::uint8_t* record)
{
    Modes modes;
    bitFields(record, 0, 2, modes.dio, kDioChannelCount);
    modes.edio[0] = bitField(record, kMmiIoEdio1ModeBit, 3);
    modes.edio[1] = bitField(record, kMmiIoEdio2ModeBit, 2);
    modes.initFlag = frameBit(record, kMmiIoInitFlagBit);
    bitFields(record, kMmiIoAinModeBit, 2, modes.ain, kAinChannelCount);
    modes.analogTransmission = bitField(record, kMmiIoAnalogTransmissionBit, 2);
    modes.statusTransmission = bitField(record, kMmiIoStatusTransmissionBit, 2);
    for (int k = 0; k < kPwmChannelCount; ++k) {
        modes.pwm[k] = bitField(record, mmiIoPwmModeBit(k), 3);
    }
    modes.digitalTransmission = bitField(record, kMmiIoDigitalTransmissionBit, 2);
    return modes;
}

std::int32_t digitalOutputChannel(int k)
{
    return k < kDioChannelCount ? kDioChannels[k] : kEdioChannels[k - kDioChannelCount];
}

std::int32_t digitalInputChannel(int k)
{
    if (k < kDigitalOutputs) {
        return digitalOutputChannel(k);
    }
    if (k < kDigitalOutputs + kPwmChannelCount) {
        return kPwmChannels[k - kDigitalOutputs];
    }
    return kAinChannels[kFirstAinAsDigitalIn + k - kDigitalOutputs - kPwmChannelCount];
}

void putOut2(const Out2& out, std::uint8_t* data)
{
    for (long i = 0; i < kOut2Length; ++i) {
        data[i] = 0;
    }
    putBitFields(data, 0, kMmiIoPwmValueBits, out.values, kPwmChannelCount);
    putBitField(data, kMmiIoToggleBit, 1, out.toggle ? 1U : 0U);
}

Out2 out2Of(const std::uint8_t* data)
{
    Out2 out;
    bitFields(data, 0, kMmiIoPwmValueBits, out.values, kPwmChannelCount);
    out.toggle = frameBit(data, kMmiIoToggleBit);
    return out;
}

void putAnalogIn(const AnalogIn& in, std::uint8_t* data)
{
    for (long i = 0; i < kAnalogInLength; ++i) {
        data[i] = 0;
    }
    putBitFields(data, 0, kMmiIoAnalogValueBits, in.values, mmiIoGroupInputs(in.group));
    if (in.group == kCounterGroup) {
        putBitField(data, kMmiIoCounterBit, 16, in.counter);
    }
    putBitField(data, kMmiIoGroupBit, 4, fieldBits(in.group, 0xF));
}

AnalogIn analogInOf(const std::uint8_t* data)
{
    AnalogIn in;
    in.group = analogGroupOf(data);
    bitFields(data, 0, kMmiIoAnalogValueBits, in.values, kGroupInputs);
    in.counter = static_cast<std::uint16_t>(bitField(data, kMmiIoCounterBit, 16));
    return in;
}

std::int32_t analogGroupOf(const std::uint8_t* data) { return bitField(data, kMmiIoGroupBit, 4); }

} // namespace mmiio
