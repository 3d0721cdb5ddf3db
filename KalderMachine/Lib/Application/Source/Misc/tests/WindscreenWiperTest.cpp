// The windscreen wiper sequencer on a real sync context with the machine's
// items and the manual clock.
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "Misc/WindscreenWiper.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

// Presses and releases the wiper key through events, moves the manual clock and checks the
// sequencer's state, the wiper and wash items and the LED calls. Each cycle runs execute(), where
// elapsed time takes effect. The states seen are 1 at rest, 2 pressed from rest, 3 the
// eight-second period, 4 continuous wiping, 5 pressed during the period, 6 pressed during
// continuous wiping and 7 held for over a second. WiperLeds notes each LED call as text, for
// example value1@64 for setLed(64, 1).
class WiperLeds : public rb::gearbox::IKeyLed {
public:
    void ledOn(long key) override { add("on", key); }
    void ledOff(long key) override { add("off", key); }
    void setLed(long key, long value) override { add("value" + std::to_string(value), key); }
    // Hands over the calls noted since the last take and empties the list, so each check sees only
    // what is new.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> out;
        out.swap(m_calls);
        return out;
    }

private:
    void add(const std::string& call, long key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call + "@" + std::to_string(key));
    }
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

using Calls = std::vector<std::string>;

class WindscreenWiperTest : public ::testing::Test {
protected:
    WindscreenWiperTest()
    {
        DataBaseAccess& db = kmtest::machineDatabase();
        // Items keep their values between tests, so both outputs are cleared before the manager is
        // built.
        db.setBool(DataBaseIdent::own(DBI_OUT_R_WINDSCREEN_WIPER), false);
        db.setBool(DataBaseIdent::own(DBI_OUT_R_WINDSCREEN_WASH), false);
        wiper = rig.make<WindscreenWiperManager>(
            [this] { return new WindscreenWiperManager(rig.events(), &leds, &ManualTickCount::ticks); });
        rig.setCycle([this] { wiper->execute(); });
        rig.cycle();
    }
    void key(bool pressed)
    {
        if (pressed) {
            rig.publish(EvWiperButtonPressed::prototype());
        } else {
            rig.publish(EvWiperButtonReleased::prototype());
        }
        rig.cycle();
    }
    void step(std::uint32_t ms)
    {
        rig.advance(ms);
        rig.cycle();
    }
    bool wiping() { return rig.getBool(DBI_OUT_R_WINDSCREEN_WIPER); }
    bool washing() { return rig.getBool(DBI_OUT_R_WINDSCREEN_WASH); }

    WiperLeds leds;
    kmtest::MachineCycleRig rig;
    WindscreenWiperManager* wiper = nullptr;
};

} // namespace

TEST_F(WindscreenWiperTest, AShortPressGivesEightSecondsFromTheRelease)
{
    key(true);
    EXPECT_EQ(2, wiper->getState());
    EXPECT_EQ(Calls{"on@64"}, leds.take()) << "LED on while pressed";
    EXPECT_FALSE(wiping());
    step(500);
    key(false);
    EXPECT_TRUE(wiping());
    EXPECT_EQ(Calls{"value1@64"}, leds.take());
    // Counted from the release, not from the press 500 ms earlier; the period ends only once 8000
    // ms have been exceeded.
    step(8000);
    EXPECT_TRUE(wiping());
    step(1);
    EXPECT_FALSE(wiping());
    EXPECT_EQ(1, wiper->getState());
    EXPECT_EQ(Calls{"off@64"}, leds.take());
}

TEST_F(WindscreenWiperTest, HoldingGivesContinuousWiping)
{
    key(true);
    step(1001);
    EXPECT_TRUE(wiping()) << "on after 1 s";
    EXPECT_EQ(7, wiper->getState());
    // Released after 1500 ms: past the second that gives continuous wiping, but before washing
    // begins.
    step(499);
    key(false);
    EXPECT_EQ(4, wiper->getState());
    EXPECT_TRUE(wiping());
    EXPECT_FALSE(washing());
    EXPECT_EQ(Calls{"on@64"}, leds.take()) << "the LED stays on";
    step(20000);
    EXPECT_TRUE(wiping()) << "continuous";
}

TEST_F(WindscreenWiperTest, HoldingLongerWashes)
{
    key(true);
    step(1001);
    // The wash time runs from the entry into state 7: not yet washing 1999 ms later, washing after
    // 2001 ms.
    step(1999);
    EXPECT_FALSE(washing());
    step(2);
    EXPECT_TRUE(washing()) << "from about 3 s";
    step(500);
    key(false);
    EXPECT_FALSE(washing());
    EXPECT_TRUE(wiping());
    EXPECT_EQ(4, wiper->getState());
}

TEST_F(WindscreenWiperTest, FromContinuousAShortPressStopsAndALongOneWashes)
{
    key(true);
    step(1001);
    key(false);
    leds.take();
    key(true);
    EXPECT_EQ(6, wiper->getState());
    EXPECT_TRUE(leds.take().empty()) << "4 to 6 keeps the LED pattern: nothing sent";
    EXPECT_TRUE(wiping()) << "the items written again";
    // Half a second is a short press; from continuous wiping its release switches the wiper off.
    step(500);
    key(false);
    EXPECT_FALSE(wiping());
    EXPECT_EQ(Calls{"off@64"}, leds.take());

    // From rest again: a long press leads to state 4, and the second press is then held through 6
    // and 7 until it washes.
    key(true);
    step(1001);
    key(false);
    key(true);
    step(1001);
    EXPECT_EQ(7, wiper->getState());
    step(2001);
    EXPECT_TRUE(washing());
}

TEST_F(WindscreenWiperTest, APressDuringThePeriodHeldOverOneSecond)
{
    // The clock does not move between press and release; even so this counts as a short press and
    // starts the period.
    key(true);
    key(false);
    EXPECT_EQ(3, wiper->getState());
    key(true);
    EXPECT_EQ(5, wiper->getState());
    step(1001);
    EXPECT_EQ(7, wiper->getState());
    key(false);
    EXPECT_EQ(4, wiper->getState());
}

TEST_F(WindscreenWiperTest, NoLedAndNoItemsWhenNone)
{
    // With -1 for the LED and both items the sequencer has no outputs, yet its states still run.
    // Unlike make, fromContext leaves the object to the test, hence the delete at the end.
    WindscreenWiper* bare =
        rig.fromContext([&] { return new WindscreenWiper(-1, -1, -1, &leds, &ManualTickCount::ticks); });
    rig.onContext([&] {
        bare->setKeyPressed(true);
        bare->execute();
        bare->setKeyPressed(false);
        bare->execute();
    });
    EXPECT_EQ(3, bare->getState());
    EXPECT_TRUE(leds.take().empty());
    EXPECT_FALSE(wiping());
    delete bare;
}
