// The machine's muck chute outputs over recorded underlying outputs, with
// the real wrench control: the down command only with a permission, and
// stopped within one cycle with its report when it is held without one.
#include "Wrenches/KMMuckChuteOutputs.h"

#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WrenchTestRig.h"

namespace {

using namespace wrenchtest;
using kalder::misc::KMMuckChuteOutputs;

// The commands passed on, as "down 1", "up 0" ...; each answers true.
class RecordingMuckChuteOutputs : public IMuckChuteOutputs {
public:
    void subscribeItems(const ProcessIdent&) override { record("subscribe", true); }
    void onItemChanged(const DbParamOrder&) override { record("changed", true); }
    bool setMuckChuteUp(bool on) override { return record("up", on); }
    bool setMuckChuteDown(bool on) override { return record("down", on); }
    bool setStingerUpMuckOpen(bool on) override { return record("open", on); }
    bool setStingerDownMuckClose(bool on) override { return record("close", on); }
    // Returns a copy made under the lock, so that a comparison in a test never reads the list
    // while a command is being added.
    std::vector<std::string> calls() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls;
    }

private:
    bool record(const char* what, bool on)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls.push_back(std::string(what) + (on ? " 1" : " 0"));
        return true;
    }
    mutable std::mutex m_lock;
    std::vector<std::string> m_calls;
};

// Adds the chute outputs to the wrench control fixture, with the same two datapoint items that the
// control itself reads for its muck chute condition.
class KMMuckChuteOutputsTest : public WrenchControlTest {
protected:
    KMMuckChuteOutputsTest()
    {
        chute = rig.make<KMMuckChuteOutputs>([this] {
            return new KMMuckChuteOutputs(&underlying, &report, control,
                                          rig.boolPoint(DBI_INP_V_MUCK_SHUTE_60_MM_UP),
                                          rig.boolPoint(DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP));
        });
        // The wrench control goes first, so the interlock check sees the chute after the wrench
        // commands of the same cycle.
        rig.setCycle([this] {
            control->update();
            chute->checkInterlock();
        });
        // One cycle without a request settles the start state; clearing then drops the reports
        // made while starting, so the tests count only their own.
        rig.cycle();
        report.clear();
    }
    // Runs the command on the rig's context and hands its answer back to the test.
    bool down(bool on)
    {
        return rig.fromContext([&] { return chute->setMuckChuteDown(on); });
    }
    std::size_t reports() const
    {
        return report.count(Report::eventReport(kEvUpperWrenchInterlockedMuckChute));
    }
    using Calls = std::vector<std::string>;

    RecordingMuckChuteOutputs underlying;
    KMMuckChuteOutputs* chute = nullptr;
};

} // namespace

// The refused command is still noted, so the first cycle finds a request without permission, sends
// "down 0" and makes the report. That also clears the request, and the three further cycles have
// nothing left to withdraw.
TEST_F(KMMuckChuteOutputsTest, ADownCommandWithoutPermissionIsStoppedWithinOneCycle)
{
    EXPECT_FALSE(down(true)) << "no permission: refused";
    rig.cycle();
    EXPECT_EQ(Calls{"down 0"}, underlying.calls()) << "never down 1, and down 0 within the cycle";
    EXPECT_EQ(1U, reports());
    rig.cycle(3);
    EXPECT_EQ(1U, reports()) << "holding the key reports nothing more";
    EXPECT_EQ(Calls{"down 0"}, underlying.calls());
}

// The permission comes from the chute input alone here. When the input goes off, the accepted
// command is still noted, and the next cycle withdraws it.
TEST_F(KMMuckChuteOutputsTest, ThePermissionGoingAwayStopsTheChute)
{
    rig.setBool(DBI_INP_V_MUCK_SHUTE_60_MM_UP, true);
    EXPECT_TRUE(down(true));
    rig.cycle(2);
    EXPECT_EQ(Calls{"down 1"}, underlying.calls());
    rig.setBool(DBI_INP_V_MUCK_SHUTE_60_MM_UP, false);
    rig.cycle();
    EXPECT_EQ((Calls{"down 1", "down 0"}), underlying.calls());
    EXPECT_EQ(1U, reports());
    // The refused release is not passed on: the list of calls would otherwise hold a second "down
    // 0".
    EXPECT_FALSE(down(false)) << "the release is refused without permission, and clears the request";
    rig.cycle();
    EXPECT_EQ(1U, reports());
}

// Permits the command first by the closed wrench and then by the disabled interlock. The locked
// input belongs to the first, since the upper wrench counts as closed only when locked unless that
// requirement is switched off.
TEST_F(KMMuckChuteOutputsTest, TheClosedUpperWrenchOrTheDisabledInterlockPermit)
{
    const std::int32_t upperClosed[] = {DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_CLOSED,
                                        DBI_INP_V_WORKTABLE_WRENCH_UPPER_REAR_CLOSED,
                                        DBI_INP_V_WORKTABLE_WRENCH_UPPER_LOCKED};
    for (std::int32_t id : upperClosed) {
        rig.setBool(id, true);
    }
    EXPECT_TRUE(down(true)) << "the upper wrench closed, whatever the drill direction";
    // The disabled interlock takes over before the lock is lost, so the cycle finds a permission
    // and reports nothing. The "down 0" that follows is the test's own release, passed on because
    // it is permitted.
    rig.setBool(DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP, true);
    rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_LOCKED, false);
    rig.cycle();
    EXPECT_TRUE(down(false));
    EXPECT_EQ((Calls{"down 1", "down 0"}), underlying.calls());
    EXPECT_EQ(0U, reports());
}

// No permission is present in this test, and yet each command arrives with its value and in order.
TEST_F(KMMuckChuteOutputsTest, TheOtherCommandsPassWhateverTheInterlock)
{
    rig.onContext([this] {
        chute->setMuckChuteUp(true);
        chute->setStingerUpMuckOpen(true);
        chute->setStingerDownMuckClose(false);
    });
    EXPECT_EQ((Calls{"up 1", "open 1", "close 0"}), underlying.calls());
}
