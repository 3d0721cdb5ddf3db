#include "HelvikFbd/FbdBlockFactory.h"

#include "HelvikFbd/FbdArithmeticBlocks.h"
#include "HelvikFbd/FbdConstantBlocks.h"
#include "HelvikFbd/FbdIoBlocks.h"
#include "HelvikFbd/FbdLookupTableBlock.h"

namespace helvikfbd {

namespace {

template <class Block, class... Args>
std::unique_ptr<FbdBlock> make(Args&... args)
{
    return std::unique_ptr<FbdBlock>(new Block(args...));
}

} // namespace

std::unique_ptr<FbdBlock> FbdBlockFactory::create(std::uint16_t typeCode) const
{
    switch (typeCode) {
    case InputReadBlock::kTypeCode: return make<InputReadBlock>(m_binding.inputs);
    case OutputWriteBlock::kTypeCode: return make<OutputWriteBlock>(m_binding.outputs);
    case ConstantBlock::kTypeCode: return make<ConstantBlock>();
    case SelectBlock::kTypeCode: return make<SelectBlock>();
    case SaturatingAddBlock::kTypeCode: return make<SaturatingAddBlock>();
    case ConstantArrayBlock::kTypeCode: return make<ConstantArrayBlock>();
    case LookupTableBlock::kTypeCode: return make<LookupTableBlock>();
    case AddBlock::kTypeCode: return make<AddBlock>();
    case ShiftRightBlock::kTypeCode: return make<ShiftRightBlock>();
    case ShiftLeftBlock::kTypeCode: return make<ShiftLeftBlock>();
    case MultiplyQ15Block::kTypeCode: return make<MultiplyQ15Block>();
    case NegateBlock::kTypeCode: return make<NegateBlock>();
    default: return nullptr;
    }
}

} // namespace helvikfbd
