#include "Base/iomodules/DecT3Layout.h"

#include "Base/iomodules/FrameBits.h"

namespace dect3 {

namespace {

constexpr int kDecT3LowInputs = 4;

// Bits 8-9 of input k: byte 7 for inputs 0..3, byte 0 bits 4-7 for 4, 5.
int decT3HighBitsAt(int k) { return k < kDecT3LowInputs ? 8 * 7 + 2 * k : 4 + 2 * (k - kDecT3LowInputs); }

} // namespace

void putAnalogIn(const AnalogIn& in, std::uint8_t* data)
{
    for (long i = 0; i < kAnalogInLength; ++i) {
        data[i] = 0;
    }
    putBitField(data, 0, 4, static_cast<std::uint32_t>(in.group) & 0x0F);
    for (int k = 0; k < kGroupInputs; ++k) {
        putTenBitValue(data, 1 + k, decT3HighBitsAt(k), in.values[k]);
    }
}

AnalogIn analogInOf(const std::uint8_t* data)
{
    AnalogIn in;
    in.group = bitField(data, 0, 4);
    for (int k = 0; k < kGroupInputs; ++k) {
        in.values[k] = tenBitValue(data, 1 + k, decT3HighBitsAt(k));
    }
    return in;
}

void putLedFeed(const LedFeed& feed, std::uint8_t* data)
{
    data[0] = kLedFeedType;
    data[1] = static_cast<std::uint8_t>((feed.switches[0] ? 1U : 0U) | (feed.switches[1] ? 2U : 0U));
    data[2] = static_cast<std::uint8_t>(feed.duty[0] & 0xFF);
    data[3] = static_cast<std::uint8_t>(feed.duty[1] & 0xFF);
}

LedFeed ledFeedOf(const std::uint8_t* data)
{
    LedFeed feed;
    feed.switches[0] = (data[1] & 1) != 0;
    feed.switches[1] = (data[1] & 2) != 0;
    feed.duty[0] = data[2];
    feed.duty[1] = data[3];
    return feed;
}

} // namespace dect3
