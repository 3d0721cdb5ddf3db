// The FBD actor of a module: its events and commands, its 10 ms cycle and
// the outputs it writes, and its upload messages on their way to the upload
// preparator's file.
#include "HelvikBase/fbd/FBDActor.h"

#include <gtest/gtest.h>

#include "FbdTestSupport.h"
#include "HelvikBase/fbd/FbdTransferFile.h"
#include "HelvikBase/fbd/SDOUpLoadFBDPreparator.h"
#include "TestDataBase.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "support/ManualTimerService.h"

using namespace helvikbase::fbd;
using fbdtest::Bytes;

namespace {

// Two actors for neighbouring modules share one event service and one manual timer service, so a
// test can address one module and check that the other stays as it was. Tests dispatch events and
// advance the time, then read an actor's engine, the output items or their write counters. The
// output items are listed by output number: output 0 is code 128, output 2 is code 129, and output
// 7 has no entry. Members are built in declared order, so the outputs must precede the module
// number taken from them, and the services the actors that use them.
class FBDActorTest : public ::testing::Test {
protected:
    FBDActorTest()
        : outputs({128, 0, 129, 1, 3, 130, 4}),
          module(outputs.moduleNumber()),
          actor(events, timers, 0, module),
          other(events, timers, 0, module + 1)
    {
        // The item's text must name the same file that the preparators get in their constructor,
        // because they refuse an item that names another one.
        ZelFileInfo named(uploadFile);
        ZelString text;
        named.serializeText(text, true);
        DataBaseTable::instance()->addItem(DataBaseTableItem(kUploadItem, "GET_CMD_0_12_0", 1, 7, 80, text, 0, -1));
        helviktest::startDataBase();
    }

    static constexpr std::int32_t kUploadItem = 990001;

    void command(std::int32_t moduleNumber, const Bytes& bytes)
    {
        events.dispatch(new HelvikFbdCommandEvent(0, moduleNumber, bytes.data(), bytes.size()));
    }
    // The index is passed on unchecked, so a test can also send one outside the table, such as -1
    // or 52.
    void input(std::int32_t index, std::int16_t value)
    {
        events.dispatch(new HelvikFbdSingleInputSignalEvent(0, module, index, value));
    }
    void setup(std::int32_t output) { events.dispatch(new HelvikFbdSetupEvent(0, module, output)); }

    fbdtest::IoT2Outputs outputs;
    const ZelFileInfo uploadFile = FbdTransferFile::ramDiskFile(ZelString("GET_CMD_0_12_0"));
    std::int32_t module;
    fbdtest::DirectEventService events;
    ManualTimerService timers;
    FBDActor actor;
    FBDActor other;
};

TEST_F(FBDActorTest, CommandsReachOnlyTheNamedModule)
{
    command(module + 1, {3, 1, 0, 0, 0});
    command(module + 1, {1});
    EXPECT_FALSE(actor.getEngine().runtime.hasProgram());
    EXPECT_TRUE(other.getEngine().runtime.hasProgram());
    EXPECT_TRUE(other.getEngine().runtime.isRunning());
    events.dispatch(new HelvikFbdCommandEvent(1, module, nullptr, 0));  // another net
    // This actor never got a program, yet the start command sets it running: the running state
    // does not depend on a program.
    command(module, {1});
    EXPECT_TRUE(actor.getEngine().runtime.isRunning());
}

TEST_F(FBDActorTest, ACommandLongerThan65535BytesFailsInsteadOfBeingCut)
{
    // Cut to its length modulo 65536, the first would be the Start command.
    Bytes tooLong(65537, 0);
    tooLong[0] = 1;
    command(module, tooLong);
    EXPECT_FALSE(actor.getEngine().runtime.isRunning());
    // 65535 is the largest length that fits in 16 bits, and the zeros after the leading 1 do not
    // keep the command from starting the runtime.
    Bytes longest(65535, 0);
    longest[0] = 1;
    command(module, longest);
    EXPECT_TRUE(actor.getEngine().runtime.isRunning());
}

TEST_F(FBDActorTest, InputEventsFillTheInputTable)
{
    input(51, -3);
    // Input 51 is the last of the table. An index of 52 or -1 is dropped, and the check of input 0
    // shows that neither it nor the other module's event ended up there.
    input(52, 9);
    input(-1, 9);
    events.dispatch(new HelvikFbdSingleInputSignalEvent(0, module + 1, 0, 9));
    EXPECT_EQ(actor.getEngine().inputs.get(51), -3);
    EXPECT_EQ(actor.getEngine().inputs.get(0), 0);

    FbdSignalValues three;
    three.push_back(1);
    three.push_back(2);
    three.push_back(3);
    // From input 50 the values go to 50 and 51; the third would be input 52 and is dropped, while
    // the two before it still count.
    events.dispatch(new HelvikFbdMultiInputSignalsEvent(0, module, 50, three));
    EXPECT_EQ(actor.getEngine().inputs.get(50), 1);
    EXPECT_EQ(actor.getEngine().inputs.get(51), 2);

    // The number of values counts modulo 256: 256 values set nothing, and 257 values from input 44
    // set that input alone, so 45 stays 0.
    FbdSignalValues many(256, 7);
    events.dispatch(new HelvikFbdMultiInputSignalsEvent(0, module, 0, many));  // a count of 0
    many.push_back(8);
    events.dispatch(new HelvikFbdMultiInputSignalsEvent(0, module, 44, many));  // a count of 1
    EXPECT_EQ(actor.getEngine().inputs.get(0), 0);
    EXPECT_EQ(actor.getEngine().inputs.get(44), 7);
    EXPECT_EQ(actor.getEngine().inputs.get(45), 0);
}

TEST_F(FBDActorTest, EveryCycleWritesTheRegisteredOutputs)
{
    // Each of the two actors starts its own cycle timer when it is built.
    ASSERT_EQ(timers.count(), 2u);
    EXPECT_EQ(timers.running()[0].ms, 10);
    EXPECT_EQ(timers.running()[0].event->getId(), 98765);

    // Without a program a registered output is written as 0.
    outputs.items[128]->setValue(55);
    setup(0);
    timers.advance(9);
    EXPECT_EQ(outputs.items[128]->getValue(), 55);
    timers.advance(1);
    EXPECT_EQ(outputs.items[128]->getValue(), 0);

    // Output 2 registered twice is written twice a cycle; output 7 has no
    // item, output 9 is no output.
    setup(2);
    setup(2);
    setup(7);
    setup(9);
    // Each pair is an input and the output it is copied to, so input 14 drives output 0. Program
    // and parameters are separate commands, both sent before the start.
    command(module, fbdtest::copyProgram({{14, 0}, {16, 2}, {21, 7}}));
    command(module, fbdtest::copyParameters({{14, 0}, {16, 2}, {21, 7}}));
    command(module, {1});
    input(14, 1000);
    input(16, -2000);
    input(21, 77);
    // The checks use the difference to this count, so writes made before the program ran do not
    // matter.
    const int before = outputs.counters[129].writes;
    timers.advance(10);
    EXPECT_EQ(outputs.items[128]->getValue(), 1000);
    EXPECT_EQ(outputs.items[129]->getValue(), -2000);
    EXPECT_EQ(outputs.counters[129].writes - before, 2);
    // Output 7 is still computed in the engine's table; a missing item only means that there is
    // nothing to write it to.
    EXPECT_EQ(actor.getEngine().outputs.get(7), 77);
    EXPECT_EQ(outputs.counters[0].writes, 0);  // output 1 is not registered
    // Three more cycles make four in all, with two writes each for the doubly registered output,
    // hence 8.
    timers.advance(30);
    EXPECT_EQ(outputs.counters[129].writes - before, 8);
}

TEST_F(FBDActorTest, UploadMessagesQueueInThePreparatorOfTheModule)
{
    SDOUpLoadFBDPreparator preparator(0, module, uploadFile);
    SDOUpLoadFBDPreparator otherPreparator(0, module + 1, uploadFile);
    events.addEventHandler(&preparator);
    events.addEventHandler(&otherPreparator);
    const zel::can_open::CanOpenServerDictionaryItem entry(3, 0, 0x2010, 1, ZelString(""), kUploadItem, -1);

    command(module, {5});  // a memory message at once
    EXPECT_EQ(actor.getUploadListener().getLastMessage()[0], 8);
    // 99 cycles give 11 time messages. With the memory message that makes 12, two more than the
    // queue holds, so the file gets 10 messages of 19 bytes, 190 in all.
    for (int i = 0; i < 11 * 9; ++i) {
        timers.advance(10);  // a time message every 9 steps
    }
    preparator.prepare(entry);
    const Bytes content = fbdtest::ramFileBytes("GET_CMD_0_12_0");
    ASSERT_EQ(content.size(), 190u);
    Bytes time(19, 0);
    time[0] = 7;
    for (int i = 0; i < 10; ++i) {
        // The memory message was the oldest, dropped with the first time one.
        EXPECT_EQ(Bytes(content.begin() + 19 * i, content.begin() + 19 * (i + 1)), time) << i;
    }
    // The first call handed over the queued messages, so with no new ones the second leaves the
    // file without content instead of repeating them.
    preparator.prepare(entry);
    EXPECT_TRUE(fbdtest::ramFileBytes("GET_CMD_0_12_0").empty());
}

} // namespace
