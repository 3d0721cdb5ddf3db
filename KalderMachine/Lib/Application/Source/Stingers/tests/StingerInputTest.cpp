// The stinger lever's selection and value, the input predicate, and the
// lever that counts in the setup modes only.
#include <gtest/gtest.h>

#include "KMEvents/KMModeEvents.h"
#include "MainDrillFSM/IRBLever.h"
#include "MiscTest/MachineCycleRig.h"
#include "Stingers/Fsm/IStingerActiveConfiguration.h"
#include "Stingers/Fsm/ModeAwareStingerInput.h"
#include "Stingers/Fsm/StingerInput.h"

namespace {

using kalder::stinger::ModeAwareStingerInput;
using kalder::stinger::StingerInput;
using kalder::stinger::StingerInputActive;
using kalder::stinger::StingerInputState;

// Stands in for the machine's lever. A test writes position and z directly, and getZ() hands out a
// reference to z, so a new value shows on the next read without update().
class FakeLever : public IRBLever {
public:
    int getScaledZ(int, int) const override { return 0; }
    const double& getZ() const override { return z; }
    bool update() override
    {
        ++updates;
        return true;
    }
    int getZDirection() const override { return 0; }
    bool isValid() const override { return true; }
    bool isNeutral() const override { return false; }
    int getPosition() const override { return position; }
    double z = 0.0;
    int position = 7;
    int updates = 0;
};

// Answers the four activity questions from one array, in the order front left, front right, rear
// left, rear right. The forcing and changeable calls do nothing, so active changes only when a
// test writes it.
class FakeConfiguration : public kalder::stinger::IStingerActiveConfiguration {
public:
    void forceAllActive(bool) override {}
    void setChangeable(bool) override {}
    bool isFrontLeftActive() override { return active[0]; }
    bool isFrontRightActive() override { return active[1]; }
    bool isRearLeftActive() override { return active[2]; }
    bool isRearRightActive() override { return active[3]; }
    void setPartner(IStingerActiveConfiguration*) override {}
    void apply() override {}
    bool active[4] = {true, true, true, true};
};

// Both inputs read the same lever and configuration and differ only in the last constructor
// argument. With false the value comes out negated, with true it keeps the lever's sign.
TEST(StingerInput, SelectionFromThePositionCodeAndTheValueWithItsSign)
{
    FakeLever lever;
    FakeConfiguration configuration;
    configuration.active[2] = false;
    StingerInput base(&lever, &configuration, false);
    StingerInput top(&lever, &configuration, true);

    struct Case {
        int position;
        std::int32_t selection;
        std::int32_t inactive;
    };
    // Two position codes lead to each single stinger: 0 and 3 to selection 0, 2 and 5 to 1, 9 and
    // 12 to 2, 11 and 14 to 3. Code 7 gives 5, and the remaining codes, -1 among them, give 4.
    // Only selection 2 comes back inactive, because active[2] was cleared above.
    const Case cases[] = {{0, 0, 0}, {3, 0, 0}, {2, 1, 0}, {5, 1, 0}, {9, 2, 1},  {12, 2, 1}, {11, 3, 0},
                          {14, 3, 0}, {7, 5, 0}, {1, 4, 0}, {4, 4, 0}, {6, 4, 0},  {8, 4, 0},  {10, 4, 0},
                          {13, 4, 0}, {15, 4, 0}, {-1, 4, 0}};
    lever.z = 0.3;
    for (const Case& c : cases) {
        lever.position = c.position;
        const StingerInputState state = base.getInput();
        EXPECT_EQ(c.selection, state.selection) << c.position;
        EXPECT_EQ(c.inactive, state.inactive) << c.position;
        EXPECT_DOUBLE_EQ(-0.3, state.value) << c.position;
        EXPECT_DOUBLE_EQ(0.3, top.getInput().value) << c.position;
    }
    // The loop has called getInput() 34 times by now, so a count of exactly 1 shows that reading
    // does not poll the lever and that update() passes on one call.
    base.update();
    EXPECT_EQ(1, lever.updates);
}

// The predicate compares a lever reading with a requested selection, direction and inactive flag.
// The table walks through matches and near misses, where a single differing part is enough to
// refuse.
TEST(StingerInputActive, MatchesSelectionDirectionAndInactive)
{
    struct Case {
        StingerInputState input;
        // Requests 6 and 7 cover more than one selection: 6 accepts 5, 0 and 3 in the rows below,
        // and 7 accepts 2 and 5. Selection 4 does not satisfy 6 even at value 0.
        std::int32_t selection;
        // Direction 0 wants a value of zero, so 0.1 fails it. In the accepted rows 1 and 3 go with
        // a positive value, 2 and 4 with a negative one. Request 6 takes 1 and 2 and refuses 3,
        // request 7 takes 3 and 4 and refuses 1 and 2, and the unknown direction 5 is refused.
        std::int32_t direction;
        std::int32_t inactive;
        bool active;
    };
    const Case cases[] = {
        {{5, 0, 0.0}, 6, 0, 0, true},   {{4, 0, 0.0}, 6, 0, 0, false},  {{2, 1, -1.0}, 2, 4, 1, true},
        {{2, 0, -1.0}, 7, 2, 0, false}, {{2, 0, -1.0}, 7, 4, 0, true},  {{0, 0, 0.5}, 6, 1, 0, true},
        {{0, 0, 0.5}, 6, 3, 0, false},  {{3, 0, -0.5}, 6, 2, 0, true},  {{5, 0, 0.5}, 7, 3, 0, true},
        {{5, 0, 0.5}, 7, 1, 0, false},  {{2, 0, 0.5}, 2, 1, 0, true},   {{2, 0, 0.5}, 2, 3, 0, true},
        {{2, 0, 0.5}, 3, 1, 0, false},  {{2, 0, 0.5}, 2, 1, 1, false},  {{2, 0, 0.5}, 2, 2, 0, false},
        {{2, 0, 0.5}, 2, 5, 0, false},  {{5, 0, 0.1}, 5, 0, 0, false},
    };
    StingerInputActive predicate;
    for (const Case& c : cases) {
        EXPECT_EQ(c.active, predicate.isActive(c.input, c.selection, c.direction, c.inactive))
            << "{" << c.input.selection << "," << c.input.inactive << "," << c.input.value << "} " << c.selection
            << " " << c.direction << " " << c.inactive;
    }
}

// A lever input that counts its updates and always gives front left.
class CountingInput : public kalder::stinger::IStingerInput {
public:
    void update() override { ++updates; }
    StingerInputState getInput() override { return {0, 0, 0.5}; }
    int updates = 0;
};

// The wrapped lever must be updated and read only while a setup mode is the last one announced.
// The test compares the update count, the enabled flag and the reading after each announcement.
TEST(ModeAwareStingerInput, TheLeverCountsInTheSetupModesOnly)
{
    CountingInput lever;
    kmtest::MachineCycleRig rig;
    ModeAwareStingerInput* input =
        rig.make<ModeAwareStingerInput>([&] { return new ModeAwareStingerInput(rig.events(), &lever); });
    // Before any announcement, then after each one.
    const struct {
        boost::intrusive_ptr<zel::events::Event> announcement;
        bool counts;
    } steps[] = {
        {nullptr, false},
        {km::EvKMModeSetup::prototype(), true},
        {km::EvKMModeIdle::prototype(), false},
        {km::EvKMModeDieselSetup::prototype(), true},
        {km::EvKMModeDrilling::prototype(), false},
        {km::EvKMModeSetup::prototype(), true},
        {km::EvKMModeDieselIdle::prototype(), false},
        {km::EvKMModeDieselSetup::prototype(), true},
        {km::EvKMModeDieselDrilling::prototype(), false},
    };
    // Running total over the steps. It grows in the four setup steps and must stay put in between,
    // which would reveal an update passed on while disabled.
    int updates = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.announcement == nullptr ? "none" : step.announcement->getTypeName());
        if (step.announcement != nullptr) {
            rig.publish(step.announcement);
        }
        const StingerInputState state = rig.fromContext([&] {
            input->update();
            return input->getInput();
        });
        updates += step.counts ? 1 : 0;
        EXPECT_EQ(step.counts, input->isEnabled());
        EXPECT_EQ(updates, lever.updates);
        // A disabled input gives {4, 0, 0.0} in place of the lever's own {0, 0, 0.5}, so a held
        // lever looks like no selection at all.
        EXPECT_EQ(step.counts ? 0 : 4, state.selection);
        EXPECT_EQ(0, state.inactive);
        EXPECT_EQ(step.counts ? 0.5 : 0.0, state.value);
    }
}

} // namespace
