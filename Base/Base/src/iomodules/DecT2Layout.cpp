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
        putTenBitValue(data, 1 + k, decT2HighBitsAt(k), in.values[k]);
    }
}

AnalogIn analogInOf(const std::uint8_t* data)
{
    AnalogIn in;
    in.group = data[0];
    for (int k = 0; k < kGroupInputs; ++k) {
        in.values[k] = tenBitValue(data, 1 + k, decT2HighBitsAt(k));
    }
    return in;
}

} // namespace dect2
