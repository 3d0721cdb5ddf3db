// The warning beacon machine over the per-requester requests, on a manual
// tick: horn time, re-horn in HornOff, two motors, a release without a
// request.
#include "MotorControlFSM/WarningBeaconMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeripheralDevices/WarningBeaconRequests.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

class RecordingBeaconActions : public IWarningBeaconActions {
public:
    void setHorn(bool on) override { horn = on; }
    void setBeacon(bool on) override { beacon = on; }
    std::int32_t getHornTimeMs(bool) override { return 5000; }
    bool horn = true;
    bool beacon = true;
};

class WarningBeaconMachineTest : public ::testing::Test {
protected:
    WarningBeaconMachineTest() : machine(&requests, &actions, &ManualTickCount::ticks) {}

    void cycle(std::uint32_t ms = 0)
    {
        ManualTickCount::pass(ms);
        machine.cycle();
    }
    std::string state() const
    {
        ZelState* s = machine.getCurrentState();
        return s == static_cast<ZelState*>(const_cast<WarningBeaconMachine&>(machine).off())       ? "off"
               : s == static_cast<ZelState*>(const_cast<WarningBeaconMachine&>(machine).on())      ? "on"
               : s == static_cast<ZelState*>(const_cast<WarningBeaconMachine&>(machine).hornOff()) ? "hornOff"
                                                                                                   : "?";
    }

    WarningBeaconRequests requests;
    RecordingBeaconActions actions;
    WarningBeaconMachine machine;
};

} // namespace

TEST_F(WarningBeaconMachineTest, HornForFiveSecondsThenBeaconAlone)
{
    EXPECT_EQ("off", state());
    EXPECT_FALSE(actions.horn);
    EXPECT_FALSE(actions.beacon);
    requests.requestOn(1);
    cycle();
    EXPECT_EQ("on", state());
    EXPECT_TRUE(actions.horn);
    EXPECT_TRUE(actions.beacon);
    cycle(5000);
    EXPECT_EQ("on", state());
    cycle(1);
    EXPECT_EQ("hornOff", state());
    EXPECT_FALSE(actions.horn);
    EXPECT_TRUE(actions.beacon);
    cycle(60000);
    EXPECT_EQ("hornOff", state());
    requests.release(1);
    cycle();
    EXPECT_EQ("off", state());
    EXPECT_FALSE(actions.beacon);
}

TEST_F(WarningBeaconMachineTest, TwoMotorsInterleaved)
{
    requests.requestOn(2); // drive starts
    cycle();
    cycle(3000);
    requests.requestOn(1); // thrust during the horn: not lengthened
    cycle(2001);
    EXPECT_EQ("hornOff", state());
    requests.release(1); // the thrust stops: the drive still holds the beacon
    cycle();
    EXPECT_EQ("hornOff", state());
    EXPECT_TRUE(actions.beacon);
    requests.requestOn(1); // a new request in HornOff sounds the horn again
    cycle();
    EXPECT_EQ("on", state());
    EXPECT_TRUE(actions.horn);
    cycle(5001);
    EXPECT_EQ("hornOff", state());
    requests.release(1);
    requests.release(1); // without a request: changes nothing
    cycle();
    EXPECT_EQ("hornOff", state());
    requests.release(2);
    cycle();
    EXPECT_EQ("off", state());
}

TEST_F(WarningBeaconMachineTest, ReleaseDuringTheHornAndWithinOneCycle)
{
    requests.requestOn(1);
    cycle();
    cycle(1000);
    requests.release(1);
    cycle();
    EXPECT_EQ("off", state());
    EXPECT_FALSE(actions.horn);
    requests.requestOn(1);
    requests.release(1);
    cycle();
    EXPECT_EQ("off", state());
}
