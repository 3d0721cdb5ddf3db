#include "HelvikFbd/FbdArithmeticBlocks.h"

namespace helvikfbd {

FbdFunctionBlock::FbdFunctionBlock(std::uint16_t typeCode, std::size_t inputs) : FbdBlock(typeCode)
{
    for (std::size_t i = 0; i < inputs && i < 3; ++i) {
        addInput(&m_in[i]);
    }
    addOutput(&m_out);
}

bool SelectBlock::compute()
{
    setOut(in(2) == 0 ? in(0) : in(1));
    return true;
}

bool SaturatingAddBlock::compute()
{
    std::int32_t sum = static_cast<std::int32_t>(in(0)) + in(1);
    if (sum > 32767) {
        sum = 32767;
    } else if (sum < -32768) {
        sum = -32768;
    }
    setOut(static_cast<std::int16_t>(sum));
    return true;
}

bool AddBlock::compute()
{
    setOut(fbdLow16(static_cast<std::int32_t>(in(0)) + in(1)));
    return true;
}

bool ShiftRightBlock::compute()
{
    const std::int32_t shift = in(1) & 31;
    const std::int32_t value = in(0);
    if (shift >= 16) {
        setOut(static_cast<std::int16_t>(value < 0 ? -1 : 0));
    } else {
        setOut(static_cast<std::int16_t>(value >> shift));
    }
    return true;
}

bool ShiftLeftBlock::compute()
{
    const std::uint32_t shift = static_cast<std::uint32_t>(in(1)) & 31u;
    const std::uint32_t value = static_cast<std::uint16_t>(in(0));
    setOut(fbdLow16(static_cast<std::int32_t>((value << shift) & 0xFFFFu)));
    return true;
}

bool MultiplyQ15Block::compute()
{
    const std::int32_t product = static_cast<std::int32_t>(in(0)) * in(1);
    setOut(fbdLow16(product >> 15));
    return true;
}

bool NegateBlock::compute()
{
    setOut(fbdLow16(-static_cast<std::int32_t>(in(0))));
    return true;
}

} // namespace helvikfbd
