#include "HelvikFbd/FbdArithmeticBlocks.h"

namespace helvikfbd {

FbdFunctionBlock::FbdFunctionBlock(std::uint16_t typeCode, std::size_t inputs) : FbdBlock(typeCode)
{
    for (std::size_t i = 0; i < inputs && i < 3; ++i) {
        addInput(&m_in[i]);
    }
    addOutput(&m_out);
}

std::int16_t fbdSelect(std::int16_t a, std::int16_t b, std::int16_t selector)
{
    return selector == 0 ? a : b;
}

std::int16_t fbdSaturatingAdd(std::int16_t in1, std::int16_t in2, std::int16_t)
{
    std::int32_t sum = static_cast<std::int32_t>(in1) + in2;
    if (sum > 32767) {
        sum = 32767;
    } else if (sum < -32768) {
        sum = -32768;
    }
    return static_cast<std::int16_t>(sum);
}

std::int16_t fbdAdd(std::int16_t in1, std::int16_t in2, std::int16_t)
{
    return fbdLow16(static_cast<std::int32_t>(in1) + in2);
}

std::int16_t fbdShiftRight(std::int16_t value, std::int16_t shift, std::int16_t)
{
    const std::int32_t bits = shift & 31;
    if (bits >= 16) {
        return static_cast<std::int16_t>(value < 0 ? -1 : 0);
    }
    return static_cast<std::int16_t>(static_cast<std::int32_t>(value) >> bits);
}

std::int16_t fbdShiftLeft(std::int16_t value, std::int16_t shift, std::int16_t)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(shift) & 31u;
    const std::uint32_t low = static_cast<std::uint16_t>(value);
    return fbdLow16(static_cast<std::int32_t>((low << bits) & 0xFFFFu));
}

std::int16_t fbdMultiplyQ15(std::int16_t in1, std::int16_t in2, std::int16_t)
{
    const std::int32_t product = static_cast<std::int32_t>(in1) * in2;
    return fbdLow16(product >> 15);
}

std::int16_t fbdNegate(std::int16_t in1, std::int16_t, std::int16_t)
{
    return fbdLow16(-static_cast<std::int32_t>(in1));
}

} // namespace helvikfbd
