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

class SelectBlock : public FbdFunctionBlock {
public:
    static constexpr std::uint16_t kTypeCode = 5;
    SelectBlock() : FbdFunctionBlock(kTypeCode, 3) {}

protected:
    bool compute() override;
};

class SaturatingAddBlock : public FbdFunctionBlock {
public:
    static constexpr std::uint16_t kTypeCode = 6;
    SaturatingAddBlock() : FbdFunctionBlock(kTypeCode, 2) {}

protected:
    bool compute() override;
};

class AddBlock : public FbdFunctionBlock {
public:
    static constexpr std::uint16_t kTypeCode = 9;
    AddBlock() : FbdFunctionBlock(kTypeCode, 2) {}

protected:
    bool compute() override;
};

class ShiftRightBlock : public FbdFunctionBlock {
public:
    static constexpr std::uint16_t kTypeCode = 10;
    ShiftRightBlock() : FbdFunctionBlock(kTypeCode, 2) {}

protected:
    bool compute() override;
};

class ShiftLeftBlock : public FbdFunctionBlock {
public:
    static constexpr std::uint16_t kTypeCode = 11;
    ShiftLeftBlock() : FbdFunctionBlock(kTypeCode, 2) {}

protected:
    bool compute() override;
};

class MultiplyQ15Block : public FbdFunctionBlock {
public:
    static constexpr std::uint16_t kTypeCode = 12;
    MultiplyQ15Block() : FbdFunctionBlock(kTypeCode, 2) {}

protected:
    bool compute() override;
};

class NegateBlock : public FbdFunctionBlock {
public:
    static constexpr std::uint16_t kTypeCode = 13;
    NegateBlock() : FbdFunctionBlock(kTypeCode, 1) {}

protected:
    bool compute() override;
};

} // namespace helvikfbd

#endif
