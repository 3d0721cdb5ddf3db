#include "HelvikFbd/FbdIoBlocks.h"

namespace helvikfbd {

InputReadBlock::InputReadBlock(const FbdInputTable& inputs) : FbdBlock(kTypeCode), m_table(inputs)
{
    addInput(&m_inputNumber);
    addOutput(&m_value);
}

bool InputReadBlock::compute()
{
    const std::uint16_t number = static_cast<std::uint16_t>(m_inputNumber.get());
    if (number < FbdInputTable::kInputs) {
        m_value.set(m_table.get(number));
    } else {
        clearEnableOutput();
    }
    return true;
}

OutputWriteBlock::OutputWriteBlock(FbdOutputTable& outputs) : FbdBlock(kTypeCode), m_table(outputs)
{
    addInput(&m_value);
    addInput(&m_outputNumber);
}

bool OutputWriteBlock::compute()
{
    const std::uint16_t number = static_cast<std::uint16_t>(m_outputNumber.get());
    if (number < FbdOutputTable::kOutputs) {
        m_table.set(number, m_value.get());
    } else {
        clearEnableOutput();
    }
    return true;
}

} // namespace helvikfbd
