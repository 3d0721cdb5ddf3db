// The block types, each on inputs driven by the test, and a program of
// several networks run for a few steps.
#include <gtest/gtest.h>

#include "FbdTestBytes.h"
#include "HelvikFbd/FbdArithmeticBlocks.h"
#include "HelvikFbd/FbdConstantBlocks.h"
#include "HelvikFbd/FbdEngine.h"
#include "HelvikFbd/FbdLookupTableBlock.h"

using namespace fbdtest;
using helvikfbd::FbdArrayOutputPort;
using helvikfbd::FbdBlock;
using helvikfbd::FbdEngine;
using helvikfbd::FbdOutputPort;

namespace {

// A block of the engine whose inputs 1.. read the test's ports.
struct DrivenBlock {
    // Input 0 is left alone, so EN stays unconnected unless a test wires it. Array inputs give
    // null from scalarInput and are skipped, which leaves them for the test to connect. The block
    // keeps pointers into this object's own ports, so a DrivenBlock has to stay where it was
    // built.
    DrivenBlock(FbdEngine& engine, std::uint16_t code) : block(engine.factory.create(code))
    {
        for (std::size_t i = 0; i < 3; ++i) {
            if (helvikfbd::FbdInputPort* input = block->scalarInput(i + 1)) {
                input->connect(&in[i]);
            }
        }
    }
    std::int16_t out() const { return block->scalarOutput(1)->get(); }

    std::unique_ptr<FbdBlock> block;
    FbdOutputPort in[3];
};

// Code 5 picks in1 when in3 is 0 and in2 otherwise. Code 6 adds and clamps, while 9 adds and
// wraps: 30000 + 10000 = 40000, which becomes 40000 - 65536 = -25536. Code 12 multiplies and drops
// 15 bits, so -32768 squared gives 32768, which wraps to -32768. Code 13 negates, and -32768 wraps
// back to itself.
TEST(FbdBlocksTest, ScalarBlocks)
{
    struct Case {
        std::uint16_t code;
        std::int16_t in1, in2, in3;
        std::int16_t out;
    };
    // Codes 10 and 11 shift right and left. The right shift copies the sign, so -8 by 20 ends at
    // -1. Counts of 32 and more start over: 33 shifts by 1 and 35 by 3, giving 3 << 3 = 24, while
    // 16 still shifts everything out. 16385 << 2 is 65540, whose low 16 bits are 4.
    const Case cases[] = {
        {5, 11, 22, 0, 11},            {5, 11, 22, 5, 22},            {5, 11, 22, -1, 22},
        {6, 30000, 10000, 0, 32767},   {6, -30000, -10000, 0, -32768}, {6, 100, -300, 0, -200},
        {9, 30000, 10000, 0, -25536},  {9, -32768, -1, 0, 32767},      {9, 2, 3, 0, 5},
        {10, -8, 1, 0, -4},            {10, -8, 20, 0, -1},           {10, 8, 20, 0, 0},
        {10, 0x4000, 33, 0, 0x2000},   {10, -32768, 15, 0, -1},       {11, 16385, 2, 0, 4},
        {11, 1, 15, 0, -32768},        {11, 1, 16, 0, 0},             {11, 3, 35, 0, 24},
        {12, 16384, 16384, 0, 8192},   {12, -32768, -32768, 0, -32768}, {12, -16384, 16384, 0, -8192},
        {12, 32767, 1, 0, 0},          {13, -32768, 0, 0, -32768},    {13, 5, 0, 0, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << ": " << c.in1 << ", " << c.in2 << ", " << c.in3);
        FbdEngine engine;
        DrivenBlock driven(engine, c.code);
        driven.in[0].set(c.in1);
        driven.in[1].set(c.in2);
        driven.in[2].set(c.in3);
        EXPECT_TRUE(driven.block->execute());
        EXPECT_EQ(driven.out(), c.out);
        EXPECT_EQ(driven.block->getEnableOutput(), 1);
    }
}

// A block with EN, ENO and the ports it is given, of either kind.
struct PortedBlock : FbdBlock {
    // Ports get their index in the order they are added, scalar and array ports sharing one
    // numbering. EN and ENO hold index 0, which leaves indexes 1 to 3 for the ports added here.
    PortedBlock() : FbdBlock(2)
    {
        addInput(&scalarIn);
        addInput(&arrayIn);
        addInput(&scalarIn2);
        addInput(&arrayIn2);  // a fifth input: dropped
        addOutput(&arrayOut);
        addOutput(&scalarOut);
        addOutput(&arrayOut2);
        addOutput(&scalarOut2);  // a fifth output: dropped
    }
    helvikfbd::FbdInputPort scalarIn, scalarIn2;
    helvikfbd::FbdArrayInputPort arrayIn, arrayIn2;
    FbdOutputPort scalarOut, scalarOut2;
    FbdArrayOutputPort arrayOut, arrayOut2;
};

// Asking for a port under the wrong kind gives null, just as an index past the last port does, so
// a caller can test kind and range with one check.
TEST(FbdBlocksTest, PortsKeepTheirKindAndIndexUpToTheFourth)
{
    PortedBlock block;
    EXPECT_NE(block.scalarInput(0), nullptr);  // EN
    EXPECT_EQ(block.arrayInput(0), nullptr);
    EXPECT_EQ(block.scalarInput(1), &block.scalarIn);
    EXPECT_EQ(block.scalarInput(2), nullptr);
    EXPECT_EQ(block.arrayInput(2), &block.arrayIn);
    EXPECT_EQ(block.scalarInput(3), &block.scalarIn2);
    EXPECT_EQ(block.arrayInput(4), nullptr);
    EXPECT_NE(block.scalarOutput(0), nullptr);  // ENO, whole after the fifth input
    EXPECT_EQ(block.arrayOutput(1), &block.arrayOut);
    EXPECT_EQ(block.scalarOutput(1), nullptr);
    EXPECT_EQ(block.scalarOutput(2), &block.scalarOut);
    EXPECT_EQ(block.arrayOutput(3), &block.arrayOut2);
    EXPECT_EQ(block.scalarOutput(4), nullptr);
}

TEST(FbdBlocksTest, EnableZeroKeepsTheOutputsAndClearsEno)
{
    FbdEngine engine;
    // The enable port starts at 1, so the first run stores 2 + 3 = 5. That is the value the
    // disabled run must leave in place although in1 has changed to 100.
    DrivenBlock driven(engine, helvikfbd::AddBlock::kTypeCode);
    FbdOutputPort enable(1);
    driven.block->scalarInput(0)->connect(&enable);
    driven.in[0].set(2);
    driven.in[1].set(3);
    driven.block->execute();
    EXPECT_EQ(driven.out(), 5);
    enable.set(0);
    driven.in[0].set(100);
    // Being disabled is not an error: execute still returns true, and only ENO tells that nothing
    // was computed.
    EXPECT_TRUE(driven.block->execute());
    EXPECT_EQ(driven.out(), 5);
    EXPECT_EQ(driven.block->getEnableOutput(), 0);
    // A nonzero EN enables the block, negative values included, and the sum catches up with the
    // new input: 100 + 3 = 103.
    enable.set(-1);
    driven.block->execute();
    EXPECT_EQ(driven.out(), 103);
    EXPECT_EQ(driven.block->getEnableOutput(), 1);
}

TEST(FbdBlocksTest, InputAndOutputBlocksCheckTheirNumbers)
{
    FbdEngine engine;
    // 51 is the highest input number accepted here and 52 the first one refused. A refused read
    // keeps the last value, -7, and clears ENO.
    engine.inputs.set(51, -7);
    DrivenBlock read(engine, 2);
    read.in[0].set(51);
    read.block->execute();
    EXPECT_EQ(read.out(), -7);
    read.in[0].set(52);
    read.block->execute();
    EXPECT_EQ(read.out(), -7);
    EXPECT_EQ(read.block->getEnableOutput(), 0);
    read.in[0].set(-1);  // 65535 taken unsigned
    read.block->execute();
    EXPECT_EQ(read.block->getEnableOutput(), 0);

    // The write block takes the value on in1 and the output number on in2. Numbers 0 to 7 exist,
    // so 8 must be refused.
    DrivenBlock write(engine, 3);
    write.in[0].set(1234);
    write.in[1].set(7);
    write.block->execute();
    EXPECT_EQ(engine.outputs.get(7), 1234);
    EXPECT_EQ(write.block->getEnableOutput(), 1);
    write.in[0].set(99);
    write.in[1].set(8);
    write.block->execute();
    EXPECT_EQ(write.block->getEnableOutput(), 0);
    // Looks at the whole range, so a refused write that landed on another output, such as 8
    // wrapping to 0, would show.
    for (std::uint32_t output = 0; output < 8; ++output) {
        EXPECT_EQ(engine.outputs.get(output), output == 7 ? 1234 : 0);
    }
}

// The shorter list sets the number of points, and an x outside them takes the y of the nearest
// end. At 250 the last pair applies: halfway from 0 to -1000 is -500. One point acts as a
// constant. With no points the output is kept and ENO drops to 0, though execute still returns
// true.
TEST(FbdBlocksTest, LookupTable)
{
    struct Case {
        std::vector<std::int16_t> xs, ys;
        std::int16_t x;
        std::int16_t out;
        std::int16_t eno;
    };
    const Case cases[] = {
        {{0, 100}, {0, 1000}, 50, 500, 1},
        {{0, 100}, {0, 1000}, -5, 0, 1},
        {{0, 100}, {0, 1000}, 150, 1000, 1},
        {{0, 100}, {0, 1000}, 100, 1000, 1},
        {{0, 100}, {0, 1000, 2000}, 150, 1000, 1},  // only the first two points count
        {{0, 100, 200}, {0, 1000}, 150, 1000, 1},
        {{0, 100, 200, 300}, {0, 1000, 0, -1000}, 250, -500, 1},
        {{-32768, 32767}, {-32768, 32767}, 0, -2, 1},
        {{10}, {42}, 500, 42, 1},
        {{10}, {42}, -500, 42, 1},
        {{5, 5}, {1, 2}, 5, 1, 1},  // no width: the first y
        {{}, {1, 2}, 3, 99, 0},
        {{1, 2}, {}, 3, 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x << " over " << c.xs.size() << "/" << c.ys.size());
        FbdEngine engine;
        DrivenBlock driven(engine, helvikfbd::LookupTableBlock::kTypeCode);
        // out1 starts at 99 (a one-point table), so a kept value shows.
        FbdArrayOutputPort one;
        one.values().assign(1, 99);
        driven.block->arrayInput(2)->connect(&one);
        driven.block->arrayInput(3)->connect(&one);
        driven.block->execute();
        ASSERT_EQ(driven.out(), 99);

        FbdArrayOutputPort xs;
        FbdArrayOutputPort ys;
        xs.values().assign(c.xs.begin(), c.xs.end());
        ys.values().assign(c.ys.begin(), c.ys.end());
        // A new connection replaces the old one, so the block now reads the lists of the case
        // while its output still holds 99.
        driven.block->arrayInput(2)->connect(&xs);
        driven.block->arrayInput(3)->connect(&ys);
        driven.in[0].set(c.x);
        EXPECT_TRUE(driven.block->execute());
        EXPECT_EQ(driven.out(), c.out);
        EXPECT_EQ(driven.block->getEnableOutput(), c.eno);
    }
}

// Between the points the values are halved first, so that the differences fit in 16 bits, and the
// result is doubled again. For x 25 that is 12 of 50; cut to 15 bits the fraction is 7864/32768,
// which takes 119 of the 500 between 500 and 1000, and 2 * (500 + 119) = 1238. Outside the points
// y0 or y1 comes back unhalved, which is why 5 and 6 stay exact.
TEST(FbdBlocksTest, InterpolationStaysWithinSixteenBits)
{
    struct Case {
        std::int16_t x, x0, y0, x1, y1, out;
    };
    const Case cases[] = {
        {50, 0, 0, 100, 1000, 500},
        {1, 0, 0, 3, 3, 0},             // halved: (0 - 0) of (1 - 0)
        {25, 0, 1001, 100, 2001, 1238},  // y0 taken even
        {0, -32768, -32768, 32767, 32767, -2},
        {-10, 0, 5, 100, 6, 5},
        {110, 0, 5, 100, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(helvikfbd::fbdInterpolate(c.x, c.x0, c.y0, c.x1, c.y1), c.out);
    }
}

TEST(FbdBlocksTest, ProgramOfSeveralNetworksRunsInOrder)
{
    // Network 1: output 0 = lookup(input 14) over the lists of blocks 2, 3;
    //            output 1 = -(previous step's sum of network 1's adder).
    // Network 2: a counter (block 1 adds 1 to its own out1) written to
    //            output 2, and a block disabled by a constant 0.
    const Bytes program = loadProgram(
        3, {Network{1,
                    {{2, 1}, {7, 2}, {7, 3}, {8, 4}, {3, 5}, {4, 6}, {13, 7}, {3, 8}, {9, 9}, {4, 10}},
                    {{6, 1, 1, 1},   // input number 14
                     {1, 1, 4, 1},   {2, 1, 4, 2}, {3, 1, 4, 3}, {4, 1, 5, 1},
                     {9, 1, 7, 1},   // negate reads the adder that runs after it
                     {7, 1, 8, 1},   {10, 1, 8, 2},
                     {1, 1, 9, 1},   {1, 1, 9, 2}}},
            Network{2,
                    {{9, 1}, {4, 2}, {3, 3}, {4, 4}, {4, 5}, {13, 6}},
                    {{1, 1, 1, 1}, {2, 1, 1, 2}, {1, 1, 3, 1}, {4, 1, 3, 2}, {5, 1, 6, 0}, {2, 1, 6, 1}}}});
    FbdEngine engine;
    ASSERT_EQ(run(engine, program), helvikfbd::kFbdDone);
    // One command reaches one network, so two are needed. Block 5 of network 2 gets no parameter
    // and stays at 0, which is what disables block 6.
    ASSERT_EQ(run(engine, setParameters(1, {{4, 6, {14}}, {7, 2, {0, 100}}, {7, 3, {0, 1000}}, {4, 10, {1}}})),
              helvikfbd::kFbdDone);
    ASSERT_EQ(run(engine, setParameters(2, {{4, 2, {1}}, {4, 4, {2}}})), helvikfbd::kFbdDone);
    ASSERT_EQ(run(engine, {1}), helvikfbd::kFbdDone);

    engine.inputs.set(14, 50);
    engine.runtime.step();
    EXPECT_EQ(engine.outputs.get(0), 500);
    EXPECT_EQ(engine.outputs.get(1), 0);  // the adder had not run yet
    EXPECT_EQ(engine.outputs.get(2), 1);
    engine.inputs.set(14, 25);
    engine.runtime.step();
    EXPECT_EQ(engine.outputs.get(0), 238);  // over halved values
    // The adder takes input 14 twice, so the first step left 50 + 50 = 100 for this one to negate.
    // The second step leaves 25 + 25 = 50 for the third.
    EXPECT_EQ(engine.outputs.get(1), -100);
    engine.runtime.step();
    EXPECT_EQ(engine.outputs.get(1), -50);
    EXPECT_EQ(engine.outputs.get(2), 3);
    // Block ids count within their network: network 1 has a block 6 too. Had this negate block
    // run, its output would be -1 instead of 0.
    const FbdBlock* disabled = engine.runtime.getProgram()->findNetwork(2)->find(6);
    EXPECT_EQ(disabled->getEnableOutput(), 0);
    EXPECT_EQ(disabled->scalarOutput(1)->get(), 0);
}

} // namespace
