// helvikfbd::FbdBlockFactory: creates the blocks of one module's programs
// by the type code of their block records, with their ports in place (ENO
// 1, own constants 0, lists empty); the input and output blocks are bound
// to the module's tables.
//
//   2 InputReadBlock      5 SelectBlock         8 LookupTableBlock   11 ShiftLeftBlock
//   3 OutputWriteBlock    6 SaturatingAddBlock  9 AddBlock           12 MultiplyQ15Block
//   4 ConstantBlock       7 ConstantArrayBlock  10 ShiftRightBlock   13 NegateBlock
#ifndef HELVIKFBD_FBDBLOCKFACTORY_H
#define HELVIKFBD_FBDBLOCKFACTORY_H

#include <cstdint>
#include <memory>

#include "HelvikFbd/FbdBlock.h"
#include "HelvikFbd/FbdIoTables.h"

namespace helvikfbd {

class FbdBlockFactory {
public:
    explicit FbdBlockFactory(const FbdIoBinding& binding) : m_binding(binding) {}

    // None for a code outside 2..13. Throws std::bad_alloc when memory
    // runs out.
    std::unique_ptr<FbdBlock> create(std::uint16_t typeCode) const;

private:
    FbdIoBinding m_binding;
};

} // namespace helvikfbd

#endif
