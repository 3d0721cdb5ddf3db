// The blocks between a program and its module's tables:
//
//   InputReadBlock (2)    in1 input number; out1 = input table[in1] for an
//                         input number (unsigned) below 52, else ENO = 0
//                         and out1 unchanged
//   OutputWriteBlock (3)  in1 value, in2 output number; output table[in2]
//                         = in1 for an output number (unsigned) below 8,
//                         else ENO = 0
#ifndef HELVIKFBD_FBDIOBLOCKS_H
#define HELVIKFBD_FBDIOBLOCKS_H

#include "HelvikFbd/FbdBlock.h"
#include "HelvikFbd/FbdIoTables.h"

namespace helvikfbd {

class InputReadBlock : public FbdBlock {
public:
    static constexpr std::uint16_t kTypeCode = 2;

    explicit InputReadBlock(const FbdInputTable& inputs);

protected:
    bool compute() override;

private:
    const FbdInputTable& m_table;
    FbdInputPort m_inputNumber;
    FbdOutputPort m_value;
};

class OutputWriteBlock : public FbdBlock {
public:
    static constexpr std::uint16_t kTypeCode = 3;

    explicit OutputWriteBlock(FbdOutputTable& outputs);

protected:
    bool compute() override;

private:
    FbdOutputTable& m_table;
    FbdInputPort m_value;
    FbdInputPort m_outputNumber;
};

} // namespace helvikfbd

#endif
