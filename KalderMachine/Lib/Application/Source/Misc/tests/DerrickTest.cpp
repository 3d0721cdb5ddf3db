// The derrick tilt support and plunge lock on a real sync context with the
// machine's items: the keys before and after the auxiliary start, the
// emergency stop, the forced output, the automatic lock while tilting and
// the exclusion of the two directions (mend).
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "AuxiliarySystem.h"
#include "DrillTest/RecordingEventReport.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "Misc/DerrickPlunch.h"
#include "Misc/DerrickTiltSupport.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using namespace kalder::misc;
using Report = rb::test::RecordingEventReport;

// Holds per user whether it is requested, and counts the calls.
class DerrickValve : public ::IAuxValve {
public:
    // The lock lets the test thread read the state while calls arrive from another one. A second
    // request for the same user leaves held unchanged but still raises the counter, so the
    // counters show calls that the held state hides.
    void request(long user) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held[user] = true;
        ++m_requests;
    }
    void release(long user) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held[user] = false;
        ++m_releases;
    }
    // A user that was never requested reads as false, because the map's index operator inserts a
    // false entry for it. That insertion is also why this method is not const.
    bool held(long user)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_held[user];
    }
    int requests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    int releases()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_releases;
    }

private:
    std::mutex m_mutex;
    std::map<long, bool> m_held;
    int m_requests = 0;
    int m_releases = 0;
};

// Plays one key movement. The pressed state is set on the key's prototype before publishing,
// because that same prototype is the event the handlers get. The closing cycle lets the machine
// act, so a test can check outputs directly after the call.
template <typename Key>
void press(kmtest::MachineCycleRig& rig, bool pressed)
{
    Key::prototype()->setPressed(pressed);
    rig.publish(Key::prototype());
    rig.cycle();
}

// Both fixtures call this before they create the object under test, so that outputs, forced
// output, emergency stop and tilt left by an earlier test cannot influence the next one.
void resetDerrickItems()
{
    DataBaseAccess& db = kmtest::machineDatabase();
    for (std::int32_t id : {DBI_OUT_R_DERRICK_TILT_SUPPORT_UP, DBI_OUT_R_DERRICK_TILT_SUPPORT_DOWN,
                            DBI_OUT_R_PLUNCH_LOCK, DBI_OUT_R_PLUNCH_UNLOCK, DBI_MOVE_FORCED_OUTPUT,
                            DBI_EMERGENCY_STOP_ACTIVATED}) {
        db.setBool(DataBaseIdent::own(id), false);
    }
    db.setLong(DataBaseIdent::own(DBI_OUT_R_DERRICK_TILT), 0);
}

// Fixture for the tilt support: key events go in through the rig, and the two output items and the
// recording valve show the result. The valve is declared before the rig so that it is destroyed
// after it, since the tilt support is given its address.
class DerrickTiltSupportTest : public ::testing::Test {
protected:
    using Up = km::EvDerrickTiltSupportUpButton;
    using Down = km::EvDerrickTiltSupportDownButton;

    DerrickTiltSupportTest()
    {
        resetDerrickItems();
        rig.make<DerrickTiltSupport>([this] {
            return new DerrickTiltSupport(&valve, rig.events(), rig.boolPoint(DBI_OUT_R_DERRICK_TILT_SUPPORT_UP),
                                          rig.boolPoint(DBI_OUT_R_DERRICK_TILT_SUPPORT_DOWN),
                                          rig.boolPoint(DBI_MOVE_FORCED_OUTPUT),
                                          rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED));
        });
        rig.cycle();
    }
    bool up() { return rig.getBool(DBI_OUT_R_DERRICK_TILT_SUPPORT_UP); }
    bool down() { return rig.getBool(DBI_OUT_R_DERRICK_TILT_SUPPORT_DOWN); }

    DerrickValve valve;
    kmtest::MachineCycleRig rig;
};

} // namespace

TEST_F(DerrickTiltSupportTest, KeysBeforeTheAuxiliaryStartSwitchNothing)
{
    press<Down>(rig, true);
    EXPECT_FALSE(down());
    // Both counters can only grow, so a sum of 0 proves that neither a request nor a release was
    // made.
    EXPECT_EQ(0, valve.requests() + valve.releases()) << "the valve is left alone";
}

TEST_F(DerrickTiltSupportTest, TheDownKeyWithTheAuxiliaryRunning)
{
    misctest::auxStarted(rig, true);
    press<Down>(rig, true);
    EXPECT_TRUE(down());
    EXPECT_TRUE(valve.held(DerrickTiltSupport::kAuxValveUser));
    press<Down>(rig, false);
    EXPECT_FALSE(down());
    EXPECT_FALSE(valve.held(DerrickTiltSupport::kAuxValveUser));
}

TEST_F(DerrickTiltSupportTest, TheDirectionsExcludeEachOther)
{
    misctest::auxStarted(rig, true);
    press<Up>(rig, true);
    // Up is still pressed here. Its output is on, so the Down press has no effect on either
    // output.
    press<Down>(rig, true);
    EXPECT_TRUE(up());
    EXPECT_FALSE(down()) << "the second key is ignored";
    // Releasing the ignored key must not give the valve up, because the up output still needs it.
    // The release comes with the Up key, when no output is left on.
    press<Down>(rig, false);
    EXPECT_TRUE(up());
    EXPECT_TRUE(valve.held(DerrickTiltSupport::kAuxValveUser)) << "held while an output is on";
    press<Up>(rig, false);
    EXPECT_FALSE(up());
    EXPECT_FALSE(valve.held(DerrickTiltSupport::kAuxValveUser));
    press<Down>(rig, true);
    EXPECT_TRUE(down()) << "free again once the first is off";
}

TEST_F(DerrickTiltSupportTest, TheEmergencyStopSwitchesBothOff)
{
    misctest::auxStarted(rig, true);
    press<Up>(rig, true);
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    rig.cycle();
    EXPECT_FALSE(up());
    // The emergency stop item is still true, so a fresh press of the other key cannot switch its
    // output on either.
    press<Down>(rig, true);
    EXPECT_FALSE(down()) << "every key writes false while it stays";
}

TEST_F(DerrickTiltSupportTest, ForcedOutputsAreLeftAlone)
{
    misctest::auxStarted(rig, true);
    press<Up>(rig, true);
    // Requests and releases are added up as a baseline; an unchanged sum afterwards means no valve
    // call of either kind was made.
    const int calls = valve.requests() + valve.releases();
    rig.setBool(DBI_MOVE_FORCED_OUTPUT, true);
    rig.cycle();
    // Without the forced output this key release would switch the up output off and release the
    // valve, as in the exclusion test.
    press<Up>(rig, false);
    EXPECT_TRUE(up());
    EXPECT_EQ(calls, valve.requests() + valve.releases());
}

TEST_F(DerrickTiltSupportTest, TheAuxiliaryStopSwitchesOffAndReleases)
{
    // No key is pressed between start and stop, so the single release counted below comes from the
    // stop and does not depend on an output having been on.
    misctest::auxStarted(rig, true);
    misctest::auxStarted(rig, false);
    EXPECT_FALSE(up());
    EXPECT_FALSE(down());
    EXPECT_EQ(1, valve.releases()) << "also with no key held";
    // After the stop the keys are without effect again, just as before the first start.
    press<Up>(rig, true);
    EXPECT_FALSE(up());
}

namespace {

// Fixture for the plunge lock, which adds an enable key, the tilt value and an event report to the
// arrangement of the tilt support. Valve and report are declared before the rig and so outlive it,
// because the object under test is given pointers to both.
class DerrickPlunchTest : public ::testing::Test {
protected:
    using Lock = km::EvDerrickPlunchLockButton;
    using Unlock = km::EvDerrickPlunchUNLockButton;
    using Enable = km::EvDerrickPlunchEnabledButton;

    DerrickPlunchTest()
    {
        resetDerrickItems();
        rig.make<DerrickPlunch>([this] {
            return new DerrickPlunch(&valve, rig.events(), &report, rig.boolPoint(DBI_OUT_R_PLUNCH_LOCK),
                                     rig.boolPoint(DBI_OUT_R_PLUNCH_UNLOCK), rig.longPoint(DBI_OUT_R_DERRICK_TILT),
                                     rig.boolPoint(DBI_MOVE_FORCED_OUTPUT),
                                     rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED));
        });
        rig.cycle();
    }
    bool locked() { return rig.getBool(DBI_OUT_R_PLUNCH_LOCK); }
    bool unlocked() { return rig.getBool(DBI_OUT_R_PLUNCH_UNLOCK); }
    // Counts the reports made when a key is refused because the derrick is tilted. Tests compare
    // it with the number of key movements they made during the tilt.
    std::size_t refusals() const
    {
        return report.count(Report::eventReport(DerrickPlunch::EV_AUTO_PLUNGE_AT_DERRICK_TILT));
    }
    void tilt(std::int32_t value)
    {
        rig.setLong(DBI_OUT_R_DERRICK_TILT, value);
        rig.cycle();
    }

    DerrickValve valve;
    Report report;
    kmtest::MachineCycleRig rig;
};

} // namespace

TEST_F(DerrickPlunchTest, NullCollaboratorsAreRefused)
{
    // The constructor is called directly with a null valve and otherwise valid arguments, so the
    // exception can be put down to the valve alone.
    EXPECT_THROW(DerrickPlunch(nullptr, rig.events(), &report, rig.boolPoint(DBI_OUT_R_PLUNCH_LOCK),
                               rig.boolPoint(DBI_OUT_R_PLUNCH_UNLOCK), rig.longPoint(DBI_OUT_R_DERRICK_TILT),
                               rig.boolPoint(DBI_MOVE_FORCED_OUTPUT), rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)),
                 zel::assert::AssertNotNullFailure);
}

TEST_F(DerrickPlunchTest, TheLockKeyNeedsTheEnableKey)
{
    misctest::auxStarted(rig, true);
    press<Lock>(rig, true);
    EXPECT_FALSE(locked());
    // The press without the enable key still reaches the valve: with no output on, it ends in one
    // release and no request.
    EXPECT_EQ(1, valve.releases());
    press<Enable>(rig, true);
    press<Lock>(rig, true);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(valve.held(DerrickPlunch::kAuxValveUser));
    press<Lock>(rig, false);
    EXPECT_FALSE(locked());
    EXPECT_FALSE(valve.held(DerrickPlunch::kAuxValveUser));
    // Lock is pressed again so that an output is on when the enable key goes. The following checks
    // then show that enable is needed for as long as the output is on, not just at the moment of
    // the press.
    press<Lock>(rig, true);
    press<Enable>(rig, false);
    EXPECT_FALSE(locked()) << "releasing the enable key switches off";
    EXPECT_FALSE(unlocked());
    EXPECT_FALSE(valve.held(DerrickPlunch::kAuxValveUser));
}

TEST_F(DerrickPlunchTest, LockAndUnlockExcludeEachOther)
{
    misctest::auxStarted(rig, true);
    press<Enable>(rig, true);
    press<Unlock>(rig, true);
    press<Lock>(rig, true);
    EXPECT_TRUE(unlocked());
    EXPECT_FALSE(locked()) << "the second key is ignored";
    // The lock key was ignored, so its release must leave the valve with the unlock output. The
    // valve is given up once the unlock key is released as well.
    press<Lock>(rig, false);
    EXPECT_TRUE(valve.held(DerrickPlunch::kAuxValveUser)) << "held while the unlock output is on";
    press<Unlock>(rig, false);
    EXPECT_FALSE(valve.held(DerrickPlunch::kAuxValveUser));
}

TEST_F(DerrickPlunchTest, TiltingLocksAndRefusesTheKeys)
{
    misctest::auxStarted(rig, true);
    press<Enable>(rig, true);
    press<Unlock>(rig, true);
    // The tilt starts while the unlock output is on. The lock output replaces it, and the valve
    // stays requested because an output is on again.
    tilt(-5);
    EXPECT_TRUE(locked()) << "also a negative tilt";
    EXPECT_FALSE(unlocked()) << "the automatic lock switches the unlock output off first";
    EXPECT_TRUE(valve.held(DerrickPlunch::kAuxValveUser));
    // One release and one press follow during the tilt. Neither changes the outputs, and together
    // they make the two refusals expected below.
    press<Unlock>(rig, false);
    press<Lock>(rig, true);
    EXPECT_EQ(2U, refusals()) << "press and release are refused alike";
    tilt(7);
    EXPECT_TRUE(locked()) << "one non-zero value to another changes nothing";
    // Only the return to zero ends the automatic lock. The step from -5 to 7 did not, although the
    // sign changed.
    tilt(0);
    EXPECT_FALSE(locked());
    EXPECT_FALSE(valve.held(DerrickPlunch::kAuxValveUser));
}

TEST_F(DerrickPlunchTest, ATiltBeforeTheAuxiliaryStartStillRefuses)
{
    // With the auxiliary system stopped the tilt does not switch the lock on, and the later start
    // does not make up for it. The tilt value still counts for the keys, so the lock press is
    // refused.
    tilt(3);
    EXPECT_FALSE(locked());
    misctest::auxStarted(rig, true);
    press<Enable>(rig, true);
    press<Lock>(rig, true);
    // The enable key was pressed during the tilt too, but the count is 1, so that press is not
    // reported as a refusal.
    EXPECT_EQ(1U, refusals());
    EXPECT_FALSE(locked());
}

TEST_F(DerrickPlunchTest, EmergencyStopForcedOutputAndAuxiliaryStop)
{
    misctest::auxStarted(rig, true);
    press<Enable>(rig, true);
    press<Lock>(rig, true);
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    rig.cycle();
    EXPECT_FALSE(locked());
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    rig.cycle();
    // The enable key is not pressed again, so this shows that its state outlasts the emergency
    // stop and that a new lock press is enough.
    press<Lock>(rig, true);
    EXPECT_TRUE(locked());
    rig.setBool(DBI_MOVE_FORCED_OUTPUT, true);
    rig.cycle();
    const int calls = valve.requests() + valve.releases();
    // Releasing enable would switch the lock off, and a tilt would start the automatic lock. With
    // the forced output set, both leave the outputs and the valve as they are.
    press<Enable>(rig, false);
    tilt(1);
    EXPECT_TRUE(locked());
    EXPECT_EQ(calls, valve.requests() + valve.releases());
    rig.setBool(DBI_MOVE_FORCED_OUTPUT, false);
    rig.cycle();
    // The lock output goes off here while the valve request stays, unlike the tilt support, which
    // releases its user at the auxiliary stop.
    misctest::auxStarted(rig, false);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(valve.held(DerrickPlunch::kAuxValveUser)) << "the auxiliary stop does not release user 25";
}
