// helvikfbd::FbdBlock: the base of every block of a program. Input 0 is the
// enable input EN (own constant 1, so an unconnected EN enables the block),
// output 0 the enable output ENO (1 at creation); the block types add their
// own ports after them, scalar or array, and their compute.
//
// execute is the same for every type: EN not 0 sets ENO to 1 and computes
// (a failed compute clears ENO); EN 0 clears ENO and computes nothing, so
// every output keeps its value.
//
// Ports are looked up by index for the loader: a scalar port of that index,
// or an array port, or none (an index beyond the block's ports, or a port
// of the other kind).
#ifndef HELVIKFBD_FBDBLOCK_H
#define HELVIKFBD_FBDBLOCK_H

#include <cstddef>
#include <cstdint>

#include "HelvikFbd/FbdMemory.h"
#include "HelvikFbd/FbdPorts.h"

namespace helvikfbd {

class FbdBlock : public FbdAllocated {
public:
    static constexpr std::size_t kMaxPorts = 4;

    virtual ~FbdBlock() = default;
    FbdBlock(const FbdBlock&) = delete;
    FbdBlock& operator=(const FbdBlock&) = delete;

    bool execute();

    // The type code of the block record (2..13).
    std::uint16_t getTypeCode() const { return m_typeCode; }
    std::uint16_t getId() const { return m_id; }
    void setId(std::uint16_t id) { m_id = id; }
    std::uint16_t getOrderIndex() const { return m_orderIndex; }
    void setOrderIndex(std::uint16_t orderIndex) { m_orderIndex = orderIndex; }

    FbdInputPort* scalarInput(std::size_t index) const;
    FbdArrayInputPort* arrayInput(std::size_t index) const;
    const FbdOutputPort* scalarOutput(std::size_t index) const;
    const FbdArrayOutputPort* arrayOutput(std::size_t index) const;

    std::int16_t getEnableOutput() const { return m_eno.get(); }

protected:
    explicit FbdBlock(std::uint16_t typeCode);

    // True on success; the base does nothing.
    virtual bool compute() { return true; }

    // The block types enter their ports in index order after EN and ENO.
    void addInput(FbdInputPort* port);
    void addInput(FbdArrayInputPort* port);
    void addOutput(FbdOutputPort* port);
    void addOutput(FbdArrayOutputPort* port);
    void clearEnableOutput() { m_eno.set(0); }

private:
    struct InputSlot {
        FbdInputPort* scalar;
        FbdArrayInputPort* array;
    };
    struct OutputSlot {
        FbdOutputPort* scalar;
        FbdArrayOutputPort* array;
    };

    std::uint16_t m_typeCode;
    std::uint16_t m_id;
    std::uint16_t m_orderIndex;
    FbdInputPort m_en;
    FbdOutputPort m_eno;
    InputSlot m_inputs[kMaxPorts];
    OutputSlot m_outputs[kMaxPorts];
    std::size_t m_inputCount;
    std::size_t m_outputCount;
};

} // namespace helvikfbd

#endif
