// The computing blocks of signed 16-bit fixed-point values (inputs and
// outputs after EN and ENO):
//
//   code  block               inputs               out1
//   5     SelectBlock         A, B, selector       selector == 0 ? A : B
//   6     SaturatingAddBlock  in1, in2             in1 + in2 clamped to -32768..32767
//   9     AddBlock            in1, in2             in1 + in2 modulo 2^16
//   10    ShiftRightBlock     value, shift         value >> (shift & 31), arithmetic
//                                                  within 16 bits (16 or more: 0 or -1)
//   11    ShiftLeftBlock      value, shift         low 16 bits of value (unsigned)
//                                                  << (shift & 31)
//   12    MultiplyQ15Block    in1, in2             low 16 bits of (in1 * in2) >> 15
//   13    NegateBlock         in1                  -in1 modulo 2^16
#ifndef HELVIKFBD_FBDARITHMETICBLOCKS_H
#define HELVIKFBD_FBDARITHMETICBLOCKS_H

#include "HelvikFbd/FbdBlock.h"

namespace helvikfbd {

// The low 16 bits of a value as a signed 16-bit number.
inline std::int16_t fbdLow16(std::int32_t value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
}

// A block of one output computed from its scalar inputs.
class FbdFunctionBlock : public FbdBlock {
protected:
    FbdFunctionBlock(std::uint16_t typeCode, std::size_t inputs);

    std::int16_t in(std::size_t index) const { return m_in[index].get(); }
    void setOut(std::int16_t value) { m_out.set(value); }

private:
    FbdInputPort m_in[3];
    FbdOutputPort m_out;
};

// The rule of a block: out1 from in1, in2 and in3; an input the block does
// not have reads 0.
using FbdRule = std::int16_t (*)(std::int16_t in1, std::int16_t in2, std::int16_t in3);

// The block of the type code with its first inputs and its rule.
template <std::uint16_t TypeCode, std::size_t Inputs, FbdRule Rule>
class FbdRuleBlock : public FbdFunctionBlock {
public:
    static constexpr std::uint16_t kTypeCode = TypeCode;
    FbdRuleBlock() : FbdFunctionBlock(kTypeCode, Inputs) {}

protected:
    bool compute() override
    {
        setOut(Rule(in(0), in(1), in(2)));
        return true;
    }
};

std::int16_t fbdSelect(std::int16_t a, std::int16_t b, std::int16_t selector);
std::int16_t fbdSaturatingAdd(std::int16_t in1, std::int16_t in2, std::int16_t);
std::int16_t fbdAdd(std::int16_t in1, std::int16_t in2, std::int16_t);
std::int16_t fbdShiftRight(std::int16_t value, std::int16_t shift, std::int16_t);
std::int16_t fbdShiftLeft(std::int16_t value, std::int16_t shift, std::int16_t);
std::int16_t fbdMultiplyQ15(std::int16_t in1, std::int16_t in2, std::int16_t);
std::int16_t fbdNegate(std::int16_t in1, std::int16_t, std::int16_t);

using SelectBlock = FbdRuleBlock<5, 3, fbdSelect>;
using SaturatingAddBlock = FbdRuleBlock<6, 2, fbdSaturatingAdd>;
using AddBlock = FbdRuleBlock<9, 2, fbdAdd>;
using ShiftRightBlock = FbdRuleBlock<10, 2, fbdShiftRight>;
using ShiftLeftBlock = FbdRuleBlock<11, 2, fbdShiftLeft>;
using MultiplyQ15Block = FbdRuleBlock<12, 2, fbdMultiplyQ15>;
using NegateBlock = FbdRuleBlock<13, 1, fbdNegate>;

} // namespace helvikfbd

#endif
