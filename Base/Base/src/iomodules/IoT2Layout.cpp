#include "Base/iomodules/IoT2Layout.h"

namespace iot2 {

namespace {

// Where the bits above the low byte of value k begin, and how many there
// are; the group's two bits follow value 5's.
constexpr int kIoT2HighBits = 8 * 6;
constexpr int kIoT2FirstHighWidth = 4;
constexpr int kIoT2GroupBit = 8 * 7 + 6;

int ioT2HighBitsAt(int k) { return k == 0 ? kIoT2HighBits : kIoT2HighBits + kIoT2FirstHighWidth + 2 * (k - 1); }

} // namespace

void putAnalogIn(const AnalogIn& in, std::uint8_t* data)
{
    for (long i = 0; i < kAnalogInLength; ++i) {
        data[i] = 0;
    }
    data[0] = lowByte(in.values[0]);
    putBitField(data, ioT2HighBitsAt(0), kIoT2FirstHighWidth, (static_cast<std::uint32_t>(in.values[0]) >> 8) & 0x0FU);
    for (int k = 1; k < kGroupChannels; ++k) {
        putTenBitValue(data, k, ioT2HighBitsAt(k), in.values[k]);
    }
    putBitField(data, kIoT2GroupBit, 2, static_cast<std::uint32_t>(in.group) & 3U);
}

AnalogIn analogInOf(const std::uint8_t* data)
{
    AnalogIn in;
    in.values[0] = data[0] | (bitField(data, ioT2HighBitsAt(0), kIoT2FirstHighWidth) << 8);
    for (int k = 1; k < kGroupChannels; ++k) {
        in.values[k] = tenBitValue(data, k, ioT2HighBitsAt(k));
    }
    in.group = analogInGroup(data);
    return in;
}

std::int32_t analogInGroup(const std::uint8_t* data) { return bitField(data, kIoT2GroupBit, 2); }

} // namespace iot2
