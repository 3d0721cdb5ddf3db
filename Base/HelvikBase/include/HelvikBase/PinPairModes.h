// The pin-pair rule of the module configuration commands: a byte b covers
// four pins k to k+3 in two nibbles, each nibble one mode for two pins and
// an enable bit per pin:
//
//     pin k    b bits 0-1 when bit 2 is set, else 0
//     pin k+1  b bits 0-1 when bit 3 is set, else 0
//     pin k+2  b bits 4-5 when bit 6 is set, else 0
//     pin k+3  b bits 4-5 when bit 7 is set, else 0
//
// Modes: 1 digital input, 2 digital output, 3 PWM, 4 driven by the
// module's function-block program.
#ifndef HELVIKBASE_PINPAIRMODES_H
#define HELVIKBASE_PINPAIRMODES_H

#include <cstdint>

constexpr std::int32_t kPinDigitalIn = 1;
constexpr std::int32_t kPinDigitalOut = 2;
constexpr std::int32_t kPinPwm = 3;
constexpr std::int32_t kPinFbd = 4;

// The mode of pin 0 to 3 of the byte.
inline std::int32_t pinPairMode(std::uint8_t byte, int pin)
{
    const int shift = pin < 2 ? 0 : 4;
    const int enable = pin < 2 ? 2 + pin : 4 + pin;
    return ((byte >> enable) & 1) != 0 ? (byte >> shift) & 3 : 0;
}

#endif
