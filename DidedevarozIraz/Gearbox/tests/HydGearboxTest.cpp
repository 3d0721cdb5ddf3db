// The two hydraulic gearboxes: gear memory at start-up, the 4 s shift time,
// restarted and stopped shifts.
#include "Gearbox/HydCompactGearbox.h"
#include "Gearbox/HydGearbox.h"

#include <memory>

#include "GearboxTestFixture.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using rb::gearbox::HydCompactGearbox;
using rb::gearbox::HydGearbox;

class HydGearboxTest : public GearboxTestFixture {
protected:
    // The memory is written before the gearbox is built, because the constructor reads it.
    std::unique_ptr<HydGearbox> makeFull(std::int32_t memory)
    {
        server.longPoint(DBI_HYD_GEAR_ENABLED).set(memory);
        return std::make_unique<HydGearbox>(server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_IN),
                                            server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_OUT),
                                            server.longPoint(DBI_HYD_GEAR_ENABLED), &events, &timers);
    }
    std::unique_ptr<HydCompactGearbox> makeCompact(std::int32_t memory)
    {
        server.longPoint(DBI_HYD_GEAR_ENABLED).set(memory);
        return std::make_unique<HydCompactGearbox>(server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_IN),
                                                   server.longPoint(DBI_HYD_GEAR_ENABLED), &events, &timers);
    }
    // out1 is the datapoint with IN in its id and out2 the one with OUT. The compact gearbox has
    // out1 alone.
    bool out1() { return server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_IN).get(); }
    bool out2() { return server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_OUT).get(); }
    std::int32_t memory() { return server.longPoint(DBI_HYD_GEAR_ENABLED).get(); }
};

} // namespace

TEST_F(HydGearboxTest, TheGearMemoryGivesTheStartState)
{
    struct Case {
        std::int32_t memory;
        long state;
        bool out1;
        bool out2;
        bool compact;
    };
    // A memory of 7 is no known gear and starts like 0, without a gear and with the outputs off.
    // The full gearbox has one output per gear, while the compact one switches its single output
    // on for gear 2 and off for gear 1.
    const Case cases[] = {{1, 1, true, false, false}, {2, 2, false, true, true}, {0, 0, false, false, false},
                          {7, 0, false, false, false}};
    for (const Case& c : cases) {
        // The outputs start with the opposite values, so the constructor has to write them for the
        // case to pass.
        server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_IN).set(!c.out1);
        server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_OUT).set(!c.out2);
        {
            // Built in its own scope, so it is gone before the compact gearbox takes over the same
            // datapoints.
            auto full = makeFull(c.memory);
            EXPECT_EQ(c.state, full->getState()) << c.memory;
            EXPECT_EQ(c.out1, out1()) << c.memory;
            EXPECT_EQ(c.out2, out2()) << c.memory;
        }
        auto compact = makeCompact(c.memory);
        EXPECT_EQ(c.state, compact->getState()) << c.memory;
        EXPECT_EQ(c.compact, out1()) << c.memory;
    }
    try {
        HydGearbox(server.boolPoint(1), server.boolPoint(2), server.longPoint(3), &events, nullptr);
        ADD_FAILURE() << "a null timer service is refused";
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        // The failure carries the class name and the number of the check; both are fixed here and
        // must follow a change of the constructor's checks.
        EXPECT_STREQ("HydGearbox", failure.getFile());
        EXPECT_EQ(39, failure.getLine());
    }
    try {
        HydCompactGearbox(server.boolPoint(1), server.longPoint(3), nullptr, &timers);
        ADD_FAILURE() << "a null event service is refused";
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_STREQ("HydCompactGearbox", failure.getFile());
        EXPECT_EQ(36, failure.getLine());
    }
}

TEST_F(HydGearboxTest, AShiftIsDoneAfterTheShiftTime)
{
    auto gearbox = makeFull(2);
    gearbox->shiftToGear1();
    EXPECT_EQ(0, gearbox->getState());
    // The memory is cleared when the shift begins, so a gearbox built in the middle of a shift
    // would start without a gear.
    EXPECT_EQ(0, memory());
    EXPECT_TRUE(out1());
    EXPECT_FALSE(out2());
    // One millisecond short of the shift time of 4000 ms; the next step reaches it exactly.
    advance(3999);
    EXPECT_EQ(0, gearbox->getState());
    advance(1);
    EXPECT_EQ(1, gearbox->getState());
    EXPECT_EQ(1, memory());
    EXPECT_TRUE(out1()) << "the reached gear's output stays on";

    const std::size_t scheduled = timers.scheduled().size();
    // A request for the gear already engaged schedules no timer and so starts no new shift.
    gearbox->shiftToGear1();
    EXPECT_EQ(scheduled, timers.scheduled().size());
}

TEST_F(HydGearboxTest, ANewRequestRestartsTheShiftTime)
{
    auto gearbox = makeCompact(1);
    gearbox->shiftToGear2();
    EXPECT_TRUE(out1());
    advance(1000);
    gearbox->shiftToGear1();
    EXPECT_FALSE(out1());
    // 4999 ms after the first request and 3999 ms after the second. The state is still 0, so the
    // first shift time no longer counts.
    advance(3999);
    EXPECT_EQ(0, gearbox->getState());
    advance(1);
    EXPECT_EQ(1, gearbox->getState());
    EXPECT_EQ(1, memory());
}

TEST_F(HydGearboxTest, StopLeavesNoPendingGear)
{
    auto gearbox = makeFull(1);
    gearbox->shiftToGear2();
    advance(1000);
    gearbox->stop();
    EXPECT_FALSE(out1());
    EXPECT_FALSE(out2());
    // Far beyond the 3000 ms that were left of the shift, so a timer that survived stop() would
    // show up as gear 2.
    advance(10000);
    EXPECT_EQ(0, gearbox->getState());
    EXPECT_EQ(0, memory());

    auto engaged = makeFull(2);
    // Without a running shift the emergency stop switches the output off but keeps gear 2 in both
    // the state and the memory.
    engaged->onEmergencyStop();
    EXPECT_FALSE(out2());
    EXPECT_EQ(2, engaged->getState());
    EXPECT_EQ(2, memory());
}
