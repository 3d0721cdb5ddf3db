// The runtime's commands: their result codes and what they change, loads
// that leave no program and no memory behind, parameters, and the upload
// messages.
#include <gtest/gtest.h>

#include "FbdTestBytes.h"
#include "HelvikFbd/FbdEngine.h"
#include "HelvikFbd/FbdMemory.h"

using namespace fbdtest;
using helvikfbd::FbdEngine;
using helvikfbd::fbdMemoryInUse;

namespace {

// A program that reads input 0, adds the constant of block 2 and writes
// the sum to output 0; block 5 is a constant list.
Bytes addProgram()
{
    // Blocks 1 and 4 have no number connected and so use input 0 and output 0. Until a parameter
    // sets block 2 it adds 0, and the sum equals the input.
    return loadProgram(1, {Network{10,
                                   {{2, 1}, {4, 2}, {9, 3}, {3, 4}, {7, 5}},
                                   {{1, 1, 3, 1}, {2, 1, 3, 2}, {3, 1, 4, 1}}}});
}

// Each case gets a new engine, so the expected flags are the starting ones, both off, plus what
// the single command changes. An empty command has no type byte and counts as unknown. Setting
// parameters without a program is refused before the body is read.
TEST(FbdRuntimeTest, OneByteCommandsAndUnknownCommands)
{
    struct Case {
        Bytes command;
        helvikfbd::FbdResult result;
        bool running;
        bool upload;
        std::size_t messages;
    };
    const Case cases[] = {
        {{1}, helvikfbd::kFbdDone, true, false, 0},
        {{1, 2}, helvikfbd::kFbdDone, true, false, 0},   // bytes after the type are ignored
        {{2}, helvikfbd::kFbdDone, false, false, 0},
        {{5}, helvikfbd::kFbdDone, false, true, 1},
        {{6}, helvikfbd::kFbdDone, false, false, 0},
        {{7}, helvikfbd::kFbdUnknownCommand, false, false, 0},
        {{0}, helvikfbd::kFbdUnknownCommand, false, false, 0},
        {{}, helvikfbd::kFbdUnknownCommand, false, false, 0},
        {{4, 10, 0, 0, 0}, helvikfbd::kFbdNoProgram, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.command));
        FbdEngine engine;
        Messages messages;
        engine.upload.add(&messages);
        EXPECT_EQ(run(engine, c.command), c.result);
        EXPECT_EQ(engine.runtime.isRunning(), c.running);
        EXPECT_EQ(engine.runtime.isUploadEnabled(), c.upload);
        EXPECT_EQ(messages.received.size(), c.messages);
        EXPECT_FALSE(engine.runtime.hasProgram());
    }
}

TEST(FbdRuntimeTest, EnableUploadSendsTheMemoryInUseAtOnce)
{
    FbdEngine engine;
    Messages messages;
    engine.upload.add(&messages);
    engine.upload.add(&messages);  // a second add is ignored
    ASSERT_EQ(run(engine, addProgram()), helvikfbd::kFbdDone);
    // Taken just before uploads are enabled. The comparison below holds because enabling them does
    // not change the amount in use.
    const std::uint32_t inUse = fbdMemoryInUse();
    ASSERT_GT(inUse, 0u);
    ASSERT_EQ(run(engine, {5}), helvikfbd::kFbdDone);
    ASSERT_EQ(messages.received.size(), 1u);
    helvikfbd::FbdUploadMessage expected{};
    // The expected bytes are built by hand, type 8 and then the amount lowest byte first, so a
    // change of layout in the runtime makes this fail.
    expected[0] = 8;
    expected[1] = static_cast<std::uint8_t>(inUse);
    expected[2] = static_cast<std::uint8_t>(inUse >> 8);
    expected[3] = static_cast<std::uint8_t>(inUse >> 16);
    expected[4] = static_cast<std::uint8_t>(inUse >> 24);
    EXPECT_EQ(messages.received[0], expected);

    // With uploads on, a load and a set of parameters report again.
    ASSERT_EQ(run(engine, addProgram()), helvikfbd::kFbdDone);
    ASSERT_EQ(run(engine, setParameters(10, {{4, 2, {1}}})), helvikfbd::kFbdDone);
    // One message from enabling, one from the load and one from the parameters.
    EXPECT_EQ(messages.received.size(), 3u);
    engine.upload.remove(&messages);
    // With no listener left the command still succeeds, and the message simply reaches nobody.
    ASSERT_EQ(run(engine, {5}), helvikfbd::kFbdDone);
    EXPECT_EQ(messages.received.size(), 3u);
}

TEST(FbdRuntimeTest, ProgramWithoutNetworksLoadsAndRunsNothing)
{
    FbdEngine engine;
    // Code 3, program id 7 and a network count of 0, both low byte first. That is the shortest
    // command that loads.
    EXPECT_EQ(run(engine, {3, 7, 0, 0, 0}), helvikfbd::kFbdDone);
    ASSERT_TRUE(engine.runtime.hasProgram());
    EXPECT_EQ(engine.runtime.getProgram()->getId(), 7);
    EXPECT_EQ(engine.runtime.getProgram()->getNetworkCount(), 0u);
    run(engine, {1});
    engine.runtime.step();
    EXPECT_EQ(engine.outputs.get(0), 0);
}

TEST(FbdRuntimeTest, EveryCutOfAProgramFailsTheLoadAndLeavesNothing)
{
    const Bytes program = addProgram();
    // Starts at 1, because a command of no bytes is reported as unknown and not as a failed load.
    // The full length is left out, since that one succeeds.
    for (std::size_t length = 1; length < program.size(); ++length) {
        SCOPED_TRACE(length);
        FbdEngine engine;
        // An empty program is loaded first so that there is something to lose. Its memory is part
        // of the amount taken next, and the check after the failed load expects less than that.
        ASSERT_EQ(run(engine, {3, 1, 0, 0, 0}), helvikfbd::kFbdDone);
        const std::uint32_t before = fbdMemoryInUse();
        // Calls the runtime directly, since the run helper would pass the full size instead of the
        // cut length.
        EXPECT_EQ(engine.runtime.command(program.data(), static_cast<std::uint16_t>(length)),
                  helvikfbd::kFbdFailed);
        EXPECT_FALSE(engine.runtime.hasProgram());
        // The old program is gone as well.
        EXPECT_LT(fbdMemoryInUse(), before);
    }
}

TEST(FbdRuntimeTest, MalformedRecordsFailTheWholeLoad)
{
    struct Case {
        const char* what;
        Bytes command;
    };
    // Each command breaks one rule. Type codes 0, 1 and 14 create no block, and a connection finds
    // only blocks of its own network. Both port indexes must exist, and the two ports must be of
    // the same kind. The last command announces two networks, but its bytes end after the first,
    // which is empty.
    const Case cases[] = {
        {"type code 1", loadProgram(1, {Network{1, {{1, 1}}, {}}})},
        {"type code 14", loadProgram(1, {Network{1, {{4, 1}, {14, 2}}, {}}})},
        {"unknown source", loadProgram(1, {Network{1, {{4, 1}, {13, 2}}, {{9, 1, 2, 1}}}})},
        {"unknown destination", loadProgram(1, {Network{1, {{4, 1}, {13, 2}}, {{1, 1, 9, 1}}}})},
        {"block of another network",
         loadProgram(1, {Network{1, {{4, 1}}, {}}, Network{2, {{13, 2}}, {{1, 1, 2, 1}}}})},
        {"output index beyond", loadProgram(1, {Network{1, {{4, 1}, {13, 2}}, {{1, 2, 2, 1}}}})},
        {"input index beyond", loadProgram(1, {Network{1, {{4, 1}, {13, 2}}, {{1, 1, 2, 2}}}})},
        {"scalar into array", loadProgram(1, {Network{1, {{4, 1}, {8, 2}}, {{1, 1, 2, 2}}}})},
        {"array into scalar", loadProgram(1, {Network{1, {{7, 1}, {8, 2}}, {{1, 1, 2, 1}}}})},
        {"array into EN", loadProgram(1, {Network{1, {{7, 1}, {8, 2}}, {{1, 1, 2, 0}}}})},
        {"second network bad", loadProgram(1, {Network{1, {{4, 1}}, {}}, Network{2, {{0, 2}}, {}}})},
        {"more networks than records", Bytes{3, 1, 0, 2, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FbdEngine engine;
        // Taken once the engine exists, so whatever the engine itself holds is counted on both
        // sides. Equal amounts then mean that networks and blocks built before the bad record were
        // released too.
        const std::uint32_t baseline = fbdMemoryInUse();
        EXPECT_EQ(run(engine, c.command), helvikfbd::kFbdFailed);
        EXPECT_FALSE(engine.runtime.hasProgram());
        EXPECT_EQ(fbdMemoryInUse(), baseline);
    }
}

TEST(FbdRuntimeTest, DuplicateBlockIdsKeepBothBlocksAndNameTheLaterOne)
{
    FbdEngine engine;
    // Two constants with id 5: the connection and the parameter reach the
    // later one, and both run.
    ASSERT_EQ(run(engine, loadProgram(1, {Network{1, {{4, 5}, {4, 5}, {3, 6}}, {{5, 1, 6, 1}}}})),
              helvikfbd::kFbdDone);
    EXPECT_EQ(engine.runtime.getProgram()->getNetworkCount(), 1u);
    ASSERT_EQ(run(engine, setParameters(1, {{4, 5, {77}}})), helvikfbd::kFbdDone);
    run(engine, {1});
    engine.runtime.step();
    EXPECT_EQ(engine.outputs.get(0), 77);
}

TEST(FbdRuntimeTest, ParametersStopAtTheFirstBadEntryAndKeepTheEarlierOnes)
{
    // Constants 1 and 3 write outputs 0 and 1 (the ENO of block 3 names
    // output 1); block 2 is a constant list.
    const Bytes program =
        loadProgram(1, {Network{1, {{4, 1}, {7, 2}, {4, 3}, {3, 4}, {3, 5}}, {{1, 1, 4, 1}, {3, 1, 5, 1}, {3, 0, 5, 2}}}});
    struct Case {
        const char* what;
        Bytes command;
        helvikfbd::FbdResult result;
        std::int16_t output0;
        std::int16_t output1;
    };
    // Entries apply one by one with no rollback. In the failing cases whose first entry is good,
    // output 0 shows its 10, while output 1 stays 0 because the 20 for block 3 is never reached or
    // never sent. An unknown network or a missing count stops before the first entry, so both
    // outputs stay 0.
    const Case cases[] = {
        {"all good", setParameters(1, {{4, 1, {10}}, {7, 2, {1, 2, 3}}, {4, 3, {20}}}),
         helvikfbd::kFbdDone, 10, 20},
        {"kind 4 on a list", setParameters(1, {{4, 1, {10}}, {4, 2, {3}}, {4, 3, {20}}}), helvikfbd::kFbdFailed, 10,
         0},
        {"kind 7 on a constant", setParameters(1, {{4, 1, {10}}, {7, 3, {3}}}), helvikfbd::kFbdFailed, 10, 0},
        {"unknown kind", setParameters(1, {{4, 1, {10}}, {5, 3, {3}}}), helvikfbd::kFbdFailed, 10, 0},
        {"unknown block", setParameters(1, {{4, 1, {10}}, {4, 8, {3}}}), helvikfbd::kFbdFailed, 10, 0},
        {"unknown network", setParameters(2, {{4, 1, {10}}}), helvikfbd::kFbdFailed, 0, 0},
        {"list cut short", Bytes{4, 1, 0, 2, 0, 4, 0, 1, 0, 10, 0, 7, 0, 2, 0, 3, 0, 1, 0}, helvikfbd::kFbdFailed,
         10, 0},
        {"missing entries", Bytes{4, 1, 0, 2, 0, 4, 0, 1, 0, 10, 0}, helvikfbd::kFbdFailed, 10, 0},
        {"no entry count", Bytes{4, 1, 0}, helvikfbd::kFbdFailed, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FbdEngine engine;
        ASSERT_EQ(run(engine, program), helvikfbd::kFbdDone);
        run(engine, {1});
        const std::uint32_t before = fbdMemoryInUse();
        // The program is already started here, so the step below shows the parameters as the
        // failed or finished command left them.
        EXPECT_EQ(run(engine, c.command), c.result);
        engine.runtime.step();
        EXPECT_EQ(engine.outputs.get(0), c.output0);
        EXPECT_EQ(engine.outputs.get(1), c.output1);
        EXPECT_EQ(fbdMemoryInUse(), before);  // lists of up to 32 values fit their first capacity
    }
}

TEST(FbdRuntimeTest, LongListsGrowAndAreReleasedWithTheProgram)
{
    // Compares three levels: the engine alone, a program with one empty list, and the same program
    // after 1000 values. Replacing it with a program without networks must fall below the second
    // level, so the grown list and its block are both gone.
    FbdEngine engine;
    const std::uint32_t baseline = fbdMemoryInUse();
    ASSERT_EQ(run(engine, loadProgram(1, {Network{1, {{7, 2}}, {}}})), helvikfbd::kFbdDone);
    const std::uint32_t loaded = fbdMemoryInUse();
    ASSERT_EQ(run(engine, setParameters(1, {{7, 2, std::vector<std::int16_t>(1000, 3)}})), helvikfbd::kFbdDone);
    EXPECT_GT(fbdMemoryInUse(), loaded);
    ASSERT_EQ(run(engine, {3, 1, 0, 0, 0}), helvikfbd::kFbdDone);
    EXPECT_LT(fbdMemoryInUse(), loaded);
    // A failed load leaves no program and nothing of it in use.
    ASSERT_EQ(run(engine, {3}), helvikfbd::kFbdFailed);
    EXPECT_EQ(fbdMemoryInUse(), baseline);
}

TEST(FbdRuntimeTest, NinthEnabledStepSendsATimeMessage)
{
    FbdEngine engine;
    Messages messages;
    engine.upload.add(&messages);
    ASSERT_EQ(run(engine, addProgram()), helvikfbd::kFbdDone);
    for (int i = 0; i < 4; ++i) {
        engine.runtime.step();  // uploads off: nothing is measured
    }
    run(engine, {5});
    // Enabling uploads has just sent a memory message. It is dropped so that only time messages
    // are counted from here on.
    messages.received.clear();
    // Eight samples leave the record one short, so nothing may be sent until the step after this
    // loop.
    for (int i = 0; i < 8; ++i) {
        engine.runtime.step();
    }
    EXPECT_TRUE(messages.received.empty());
    engine.runtime.step();
    ASSERT_EQ(messages.received.size(), 1u);
    helvikfbd::FbdUploadMessage time{};
    // Type 7 with the sample bytes left at zero, so the comparison relies on the engine's timer
    // reading 0 each time.
    time[0] = 7;
    EXPECT_EQ(messages.received[0], time);

    // Disabling keeps the partial count; a load resets it.
    for (int i = 0; i < 5; ++i) {
        engine.runtime.step();
    }
    run(engine, {6});
    engine.runtime.step();
    run(engine, {5});
    messages.received.clear();
    for (int i = 0; i < 4; ++i) {
        engine.runtime.step();
    }
    EXPECT_EQ(messages.received.size(), 1u);
    ASSERT_EQ(run(engine, addProgram()), helvikfbd::kFbdDone);
    // The load sent a memory message of its own, since uploads are still on.
    messages.received.clear();
    for (int i = 0; i < 8; ++i) {
        engine.runtime.step();
    }
    EXPECT_TRUE(messages.received.empty());
}

// Follows one output through stopping, starting and loading. Input 5 plus constant 100 gives 105
// only after the start command, and the later change of the input to 6 has no effect while
// stopped.
TEST(FbdRuntimeTest, StartStopAndLoadKeepTheirOwnState)
{
    FbdEngine engine;
    engine.inputs.set(0, 5);
    ASSERT_EQ(run(engine, addProgram()), helvikfbd::kFbdDone);
    ASSERT_EQ(run(engine, setParameters(10, {{4, 2, {100}}})), helvikfbd::kFbdDone);
    engine.runtime.step();  // stopped: the program does not run
    EXPECT_EQ(engine.outputs.get(0), 0);
    run(engine, {1});
    engine.runtime.step();
    EXPECT_EQ(engine.outputs.get(0), 105);
    run(engine, {2});
    engine.inputs.set(0, 6);
    engine.runtime.step();
    EXPECT_EQ(engine.outputs.get(0), 105);
    // A load while stopped keeps the outputs and the running flag.
    ASSERT_EQ(run(engine, addProgram()), helvikfbd::kFbdDone);
    EXPECT_FALSE(engine.runtime.isRunning());
    EXPECT_EQ(engine.outputs.get(0), 105);
    run(engine, {1});
    engine.runtime.step();
    // The reload built a new constant, which is back at 0 because no parameter followed. The sum
    // is therefore 6 + 0, not 106.
    EXPECT_EQ(engine.outputs.get(0), 6);
}

} // namespace
