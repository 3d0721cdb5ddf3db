#include "Base/iomodules/ResolverLayout.h"

namespace resolver {

namespace {

constexpr int kResolverHighBitsByte = 6;

int resolverHighShift(int k) { return 2 * (k % 4); }

} // namespace

void putAnalogIn(const std::int32_t (&values)[kAnalogInputs], std::uint8_t* data)
{
    data[kResolverHighBitsByte] = 0;
    data[kResolverHighBitsByte + 1] = 0;
    for (int k = 0; k < kAnalogInputs; ++k) {
        data[k] = static_cast<std::uint8_t>(values[k] & 0xFF);
        std::uint8_t& high = data[kResolverHighBitsByte + k / 4];
        high = static_cast<std::uint8_t>(high | (((values[k] >> 8) & 3) << resolverHighShift(k)));
    }
}

std::int32_t analogInOf(const std::uint8_t* data, int k)
{
    const int high = (data[kResolverHighBitsByte + k / 4] >> resolverHighShift(k)) & 3;
    return data[k] | (high << 8);
}

} // namespace resolver
