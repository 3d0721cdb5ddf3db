// Serial channels of the DecT2 decoders: their data items and the net's
// table of them.
#include <gtest/gtest.h>

#include <cstdint>

#include "HelvikBase/SComItemTable.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

// Only these four fields are set; the rest keep what ItemDescriptor gives them. The unit decides
// the module number: unit 1 is module 161 below, unit 2 is 162.
ItemDescriptor channel(std::int32_t unit, std::int32_t code, const char* moduleText)
{
    ItemDescriptor d;
    d.ioType = VoDecT2SComType;
    d.unit = unit;
    d.channelCode = code;
    d.moduleText = moduleText;
    return d;
}

class SComItemTest : public ::testing::Test {
protected:
    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
};

TEST_F(SComItemTest, ReceivedAndSentDataGoThroughTheirItems)
{
    SimulatedSComItem item(channel(1, 4, "D541 Serial"));
    EXPECT_EQ(161, item.getModuleNumber());
    EXPECT_EQ(item.getSendIdent().id + 1, item.getReceiveIdent().id);
    // The item has to exist by now, since its database items must be in the table the database is
    // made from.
    helviktest::startDataBase();

    struct Counter : Observer {
        void update(Observable&) override { ++updates; }
        int updates = 0;
    } counter;
    item.addObserver(&counter);
    const std::uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    helviktest::Checks checks;
    // Lengths 0 and 8 are both refused: each fails one check and the observer hears nothing.
    // Length 3 is stored and notified once.
    item.setData(bytes, 0);
    item.setData(bytes, 8);
    EXPECT_EQ(2u, checks.count());
    EXPECT_EQ(0, counter.updates);
    item.setData(bytes, 3);
    EXPECT_EQ(1, counter.updates);
    ZelVector<std::int32_t> received(8);
    ASSERT_TRUE(DataBaseAccess().getLongVector(item.getReceiveIdent(), received));
    ASSERT_EQ(8, received.getSize());
    // Element 0 is the length and the data starts at element 1. Both 3s are therefore different
    // things: the count here, and bytes[2] in element 3.
    EXPECT_EQ(3, received[0]);
    EXPECT_EQ(3, received[3]);

    ZelVector<std::int32_t> sent(8);
    // Sent data has the same layout: a count of 2, then the two bytes.
    sent[0] = 2;
    sent[1] = 0x41;
    sent[2] = 0x42;
    DataBaseAccess().setLongVector(item.getSendIdent(), sent, false, false);
    std::uint8_t out[8] = {};
    checks.clear();
    // Room for one byte cannot take the two that wait, so nothing is delivered, 0 comes back and a
    // check fails. With room for 8 the same data is still there to read.
    EXPECT_EQ(0, item.getData(out, 1));
    EXPECT_TRUE(checks.contains("SimulatedSComItem@76"));
    EXPECT_EQ(2, item.getData(out, 8));
    EXPECT_EQ(0x41, out[0]);
    EXPECT_EQ(0x42, out[1]);
}

TEST_F(SComItemTest, TheTableFindsChannelsByDecoderIdAndText)
{
    SimulatedSComItem first(channel(0, 4, "D540 Serial"));
    SimulatedSComItem second(channel(2, 5, "D542 Serial"));
    SimulatedSComItem outside(channel(9, 5, "D549"));
    SComItemTable table;
    table.add(&second);
    table.add(&first);
    helviktest::Checks checks;
    // Unit 9 is outside the table: the add fails a check, and the item stays unknown to the later
    // id and text lookups.
    table.add(&outside);
    EXPECT_EQ(1u, checks.count());

    SimulatedSComItem* found = nullptr;
    ASSERT_TRUE(table.findByModule(162, 5, found));
    EXPECT_EQ(&second, found);
    // Module and channel code must match together; code 4 exists, but on the item of unit 0.
    EXPECT_FALSE(table.findByModule(162, 4, found));
    ASSERT_TRUE(table.findByDbItem(first.getReceiveIdent().id, found));
    EXPECT_EQ(&first, found);
    ASSERT_TRUE(table.findByDbItem(second.getSendIdent().id, found));
    EXPECT_EQ(&second, found);
    EXPECT_FALSE(table.findByDbItem(outside.getSendIdent().id, found));

    ZelList<SimulatedSComItem*> list;
    // The stray entry shows that collectAll empties the list first, leaving 2. It also puts first
    // at the head although second was added earlier. collectByModuleText appends instead, which
    // makes 3.
    list.addTail(&outside);
    ASSERT_TRUE(table.collectAll(list));
    ASSERT_EQ(2, list.count());
    EXPECT_EQ(&first, *list.begin());
    EXPECT_TRUE(table.collectByModuleText(ZelString("D542 Serial"), list));
    EXPECT_EQ(3, list.count());
    EXPECT_TRUE(table.hasModuleText(ZelString("D540 Serial")));
    EXPECT_FALSE(table.hasModuleText(ZelString("D549")));
}

} // namespace
