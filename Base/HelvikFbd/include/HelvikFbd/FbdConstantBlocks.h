// The blocks that hold a program's constants, set by the SetParameters
// command after the load:
//
//   ConstantBlock (4)       out1 the value of a kind 4 entry (0 until set)
//   ConstantArrayBlock (7)  out1 (an array) the values of a kind 7 entry
//                           (empty until set)
//
// Neither computes anything.
#ifndef HELVIKFBD_FBDCONSTANTBLOCKS_H
#define HELVIKFBD_FBDCONSTANTBLOCKS_H

#include "HelvikFbd/FbdBlock.h"

namespace helvikfbd {

class ConstantBlock : public FbdBlock {
public:
    static constexpr std::uint16_t kTypeCode = 4;

    ConstantBlock();
    void set(std::int16_t value) { m_value.set(value); }

private:
    FbdOutputPort m_value;
};

class ConstantArrayBlock : public FbdBlock {
public:
    static constexpr std::uint16_t kTypeCode = 7;

    ConstantArrayBlock();
    // The list to replace with new values; it grows as needed.
    FbdValueList& values() { return m_values.values(); }

private:
    FbdArrayOutputPort m_values;
};

} // namespace helvikfbd

#endif
