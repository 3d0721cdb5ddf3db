#include "HelvikFbd/FbdBlockFactory.h"

#include "HelvikFbd/FbdArithmeticBlocks.h"
#include "HelvikFbd/FbdConstantBlocks.h"
#include "HelvikFbd/FbdIoBlocks.h"
#include "HelvikFbd/FbdLookupTableBlock.h"

namespace helvikfbd {

std::unique_ptr<FbdBlock> FbdBlockFactory::create(std::uint16_t typeCode) const
{
    switch (typeCode) {
    case InputReadBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new InputReadBlock(m_binding.inputs));
    case OutputWriteBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new OutputWriteBlock(m_binding.outputs));
    case ConstantBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new ConstantBlock());
    case SelectBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new SelectBlock());
    case SaturatingAddBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new SaturatingAddBlock());
    case ConstantArrayBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new ConstantArrayBlock());
    case LookupTableBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new LookupTableBlock());
    case AddBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new AddBlock());
    case ShiftRightBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new ShiftRightBlock());
    case ShiftLeftBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new ShiftLeftBlock());
    case MultiplyQ15Block::kTypeCode:
        return std::unique_ptr<FbdBlock>(new MultiplyQ15Block());
    case NegateBlock::kTypeCode:
        return std::unique_ptr<FbdBlock>(new NegateBlock());
    default:
        return nullptr;
    }
}

} // namespace helvikfbd
