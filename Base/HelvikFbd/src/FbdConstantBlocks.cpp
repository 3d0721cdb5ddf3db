#include "HelvikFbd/FbdConstantBlocks.h"

namespace helvikfbd {

ConstantBlock::ConstantBlock() : FbdBlock(kTypeCode)
{
    addOutput(&m_value);
}

ConstantArrayBlock::ConstantArrayBlock() : FbdBlock(kTypeCode)
{
    addOutput(&m_values);
}

} // namespace helvikfbd
