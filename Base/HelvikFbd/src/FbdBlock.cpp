#include "HelvikFbd/FbdBlock.h"

namespace helvikfbd {

namespace {

// Takes the port's slot while the block has one left; further ports are
// dropped.
template <class Slot, std::size_t N>
void takePort(Slot (&slots)[N], std::size_t& count, const Slot& slot)
{
    if (count < N) {
        slots[count++] = slot;
    }
}

} // namespace

FbdBlock::FbdBlock(std::uint16_t typeCode)
    : m_typeCode(typeCode),
      m_id(0),
      m_orderIndex(0),
      m_en(1),
      m_eno(1),
      m_inputs{},
      m_outputs{},
      m_inputCount(0),
      m_outputCount(0)
{
    addInput(&m_en);
    addOutput(&m_eno);
}

bool FbdBlock::execute()
{
    if (m_en.get() == 0) {
        m_eno.set(0);
        return true;
    }
    m_eno.set(1);
    const bool computed = compute();
    if (!computed) {
        m_eno.set(0);
    }
    return computed;
}

FbdInputPort* FbdBlock::scalarInput(std::size_t index) const
{
    return index < m_inputCount ? m_inputs[index].scalar : nullptr;
}

FbdArrayInputPort* FbdBlock::arrayInput(std::size_t index) const
{
    return index < m_inputCount ? m_inputs[index].array : nullptr;
}

const FbdOutputPort* FbdBlock::scalarOutput(std::size_t index) const
{
    return index < m_outputCount ? m_outputs[index].scalar : nullptr;
}

const FbdArrayOutputPort* FbdBlock::arrayOutput(std::size_t index) const
{
    return index < m_outputCount ? m_outputs[index].array : nullptr;
}

void FbdBlock::addInput(FbdInputPort* port)
{
    takePort(m_inputs, m_inputCount, InputSlot{port, nullptr});
}

void FbdBlock::addInput(FbdArrayInputPort* port)
{
    takePort(m_inputs, m_inputCount, InputSlot{nullptr, port});
}

void FbdBlock::addOutput(FbdOutputPort* port)
{
    takePort(m_outputs, m_outputCount, OutputSlot{port, nullptr});
}

void FbdBlock::addOutput(FbdArrayOutputPort* port)
{
    takePort(m_outputs, m_outputCount, OutputSlot{nullptr, port});
}

} // namespace helvikfbd
