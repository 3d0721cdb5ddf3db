#include "Base/iomodules/DecT2Layout.h"

#include "Base/iomodules/FrameBits.h"

namespace dect2 {

namespace {

// Bits 8-9 of input k: byte 6 for inputs 0..3, byte 7 for input 4.
int decT2HighBitsAt(int k) { return 8 * 6 + 2 * k; }

} // namespace

void putAnalogIn(const AnalogIn& in, std::uint8_t* data)
{
    for (long i = 0; i < kAnalogInLength; ++i) {
        data[i] = 0;
    }
    data[0] = lowByte(in.group);
    for (int k = 0; k < kGroupInputs; ++k) {
        const std::uint32_t value = static_cast<std::uint32_t>(in.values[k]) & 0x3FF;
        data[1 + k] = static_cast<std::uint8_t>(value & 0xFF);
        putBitField(data, decT2HighBitsAt(k), 2, value >> 8);
    }
}

AnalogIn analogInOf(const std::uint8_t* data)
{
    AnalogIn in;
    in.group = data[0];
    for (int k = 0; k < kGroupInputs; ++k) {
        in.values[k] = data[1 + k] | (bitField(data, decT2HighBitsAt(k), 2) << 8);
    }
    return in;
}

} // namespace dect2
