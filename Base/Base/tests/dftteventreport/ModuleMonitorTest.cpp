#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorIoT2.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorMmiIo.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPowIo.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "dftteventreport/DFTTTestSupport.h"

using namespace zel::dftteventreport;
using namespace zel::dftteventreport::modulemonitor;

namespace {

// The module's state as the test sets it.
struct FakeStatus : IModuleStatus {
    bool isAlive() override { return alive; }
    long getNmtState() override { return nmt; }
    double getSupplyVoltage() override { return voltage; }
    bool isStatusFlagA() override { return flagA; }
    bool isStatusFlagB() override { return flagB; }
    long getUnitNo() override { return 172; }
    long getParentUnitNo() override { return 1; }
    bool hasChannelFault(long connector) override { return connector == faulty; }

    bool alive = true;
    long nmt = 2;
    double voltage = 24.0;
    bool flagA = false;
    bool flagB = false;
    long faulty = -1;
};

// The supply items at their defaults (18 V, 1 V, 2000 ms).
struct FakeDataBase : dftttest::SilentDataBase {
    std::int32_t getLong(const DataBaseIdent&, bool& ok) override { return ok = true, delay; }
    float getFloat(const DataBaseIdent& key, bool& ok) override
    {
        ok = true;
        return key.id == -506 ? limit : 1.0F;
    }
    void subscribe(const DataBaseIdent& key, const ProcessIdent&, bool, bool) override { subscribed.push_back(key.id); }

    float limit = 18.0F;
    std::int32_t delay = 2000;
    std::vector<std::int32_t> subscribed;
};

// Records the reports of the monitors as "module <id>" or "signal <id> <connector>".
struct RecordingHandler : IDFTTEventHandler {
    void logReportMail(std::int32_t, bool, std::int32_t) override {}
    void logIoMonitorEvent(std::int64_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void logSignalEvent(std::int32_t unit, std::int32_t parent, std::int32_t id, std::int32_t connector) override
    {
        EXPECT_EQ(unit, 172);
        EXPECT_EQ(parent, 1);
        reports.push_back("signal " + std::to_string(id) + " " + std::to_string(connector));
    }
    void logModuleEvent(std::int32_t unit, std::int32_t parent, std::int32_t id) override
    {
        EXPECT_EQ(unit, 172);
        EXPECT_EQ(parent, 1);
        reports.push_back("module " + std::to_string(id));
    }
    std::int32_t getEntryCount() override { return 0; }
    bool getReadRange(std::int32_t, std::int32_t&, std::int32_t, std::int32_t&, bool&) override { return false; }
    bool getEntry(DFTTEventEntry&, std::int32_t) override { return false; }
    bool getLatestEntry(DFTTEventEntry&) override { return false; }
    void clearLog() override {}
    void addReportEventId(std::int32_t) override {}
    void addReportEventIds(const ZelList<std::int32_t>&) override {}
    void enableLogging() override {}
    void disableLogging() override {}
    bool isLoggingEnabled() override { return true; }

    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(reports);
        return taken;
    }
    std::vector<std::string> reports;
};

using Reports = std::vector<std::string>;

// A monitor's database, settings and handler, and the status it is given
// (owned until then), kept for the test to change.
class ModuleMonitorTest : public ::testing::Test {
protected:
    FakeDataBase db;
    ModuleMonitorSettings settings;
    RecordingHandler handler;
    std::unique_ptr<FakeStatus> owned = std::make_unique<FakeStatus>();
    FakeStatus& status = *owned;
};

} // namespace

TEST(AlarmControlTest, DelayHysteresisAndWindow)
{
    ManualTickCount::set(0);
    AlarmControl low(AlarmControl::kLowMode, -1, 2000, 1.0, 18.0, 0.0, &ManualTickCount::ticks);
    EXPECT_FALSE(low.check(17.5)) << "never at the first check that sees it low";
    EXPECT_TRUE(low.isAlarmPending());
    ManualTickCount::set(2000);
    EXPECT_FALSE(low.check(17.5)) << "expired only beyond the delay";
    ManualTickCount::set(2001);
    EXPECT_TRUE(low.check(18.0)) << "the limit itself counts as low";
    EXPECT_TRUE(low.isAlarmActive());
    EXPECT_FALSE(low.check(17.0));
    EXPECT_FALSE(low.check(19.0));
    EXPECT_TRUE(low.isAlarmActive()) << "clears only above limit plus hysteresis";
    EXPECT_FALSE(low.check(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(low.isAlarmActive()) << "a value that is not a number clears nothing";
    EXPECT_FALSE(low.check(19.5));
    EXPECT_FALSE(low.isAlarmActive());
    EXPECT_FALSE(low.check(17.0));
    ManualTickCount::set(3000);
    EXPECT_FALSE(low.check(18.5)) << "a value back above the limit stops the delay";
    EXPECT_FALSE(low.isAlarmPending());
    ManualTickCount::set(0xFFFFFF00U);
    EXPECT_FALSE(low.check(17.0));
    ManualTickCount::set(0x00000800U);
    EXPECT_TRUE(low.check(17.0)) << "the delay runs across the tick wrap";

    AlarmControl window(AlarmControl::kWindowMode, -2, 0, 0.0, 1.0, 5.0, &ManualTickCount::ticks);
    EXPECT_TRUE(window.check(6.0));
    EXPECT_FALSE(window.check(0.0)) << "no low check while the high alarm is active";
    window.reset();
    EXPECT_TRUE(window.check(0.0));

    FailedChecks checks;
    AlarmControl wrong(7, -3, 0, 0.0, 0.0, 0.0, &ManualTickCount::ticks);
    EXPECT_FALSE(wrong.check(1.0));
    ASSERT_EQ(checks.reports().size(), 1U);
    EXPECT_EQ(checks.reports()[0].file, "AlarmControl");
    EXPECT_EQ(checks.reports()[0].line, 95);
}

TEST_F(ModuleMonitorTest, AliveStoppedAndSupplyAlarmsOnAManualClock)
{
    ManualTickCount::set(1000);
    ModuleMonitorBase monitor(db, std::move(owned), settings, handler, true, &ManualTickCount::ticks);
    monitor.initialize();
    monitor.subscribe(-288);
    EXPECT_EQ(db.subscribed, (std::vector<std::int32_t>{-506, -507, -508}));

    monitor.check();
    EXPECT_TRUE(handler.take().empty());
    status.alive = false;
    for (int i = 0; i < 3; ++i) {
        ManualTickCount::pass(1000);
        monitor.check();
    }
    EXPECT_EQ(handler.take(), Reports{"module -99934"}) << "one report however long the unit stays away";
    status.alive = true;
    monitor.check();
    status.alive = false;
    monitor.check();
    EXPECT_EQ(handler.take(), Reports{"module -99934"}) << "back and away again: a second one";

    status.alive = true;
    status.nmt = 1;
    status.voltage = 5.0;
    for (int i = 0; i < 4; ++i) {
        ManualTickCount::pass(1000);
        monitor.check();
    }
    EXPECT_EQ(handler.take(), Reports{"module -99933"}) << "the supply is not examined while stopped";

    status.nmt = 2;
    status.voltage = 17.5;
    monitor.check();
    ManualTickCount::pass(1000);
    monitor.check();
    EXPECT_TRUE(handler.take().empty());
    ManualTickCount::pass(1001);
    monitor.check();
    EXPECT_EQ(handler.take(), Reports{"module -99931"});

    ZelMail mail;
    DbParamOrder order;
    monitor.reset();
    monitor.check();
    bool handled = false;
    monitor.handleMail(mail, handled);
    EXPECT_FALSE(handled) << "only database orders are taken";
}

TEST_F(ModuleMonitorTest, FlagAndChannelAlarmsReportOnceAndAgainAfterAReset)
{
    ManualTickCount::set(0);
    ModuleMonitorMmiIo monitor(db, std::move(owned), settings, handler, &ManualTickCount::ticks);
    monitor.initialize();
    monitor.subscribe(-288);
    EXPECT_TRUE(db.subscribed.empty()) << "no supply supervision on the MMI module";

    status.voltage = 1.0;
    status.flagB = true;
    status.faulty = 312;
    monitor.check();
    EXPECT_EQ(handler.take(), (Reports{"module -99929", "signal -99928 312"}));
    monitor.check();
    EXPECT_TRUE(handler.take().empty()) << "not again while the bits stay set";
    status.flagB = false;
    status.faulty = 339;
    status.flagA = true;
    monitor.check();
    EXPECT_EQ(handler.take(), (Reports{"module -99930", "signal -99928 339"}));
    status.flagB = true;
    status.faulty = 312;
    monitor.check();
    EXPECT_EQ(handler.take(), (Reports{"module -99929", "signal -99928 312"})) << "re-armed when found clear";
    monitor.reset();
    monitor.check();
    EXPECT_EQ(handler.take(), (Reports{"module -99929", "module -99930", "signal -99928 312"}));
    status.faulty = 999;
    monitor.check();
    EXPECT_TRUE(handler.take().empty()) << "a connector in no table has no fault";

    auto powOwned = std::make_unique<FakeStatus>();
    powOwned->flagA = true;
    powOwned->faulty = 302;
    ModuleMonitorPowIo pow(db, std::move(powOwned), settings, handler, &ManualTickCount::ticks);
    pow.initialize();
    pow.check();
    EXPECT_EQ(handler.take(), (Reports{"signal -99928 302"})) << "the power module has no flag A alarm";
}

TEST(ModuleStatusTest, NmtStatesAndTheUnitIdOfALocalModule)
{
    UnitStatusCollection units;
    ModuleStatusBase local(172, 1, true, UnitStatusClient(units));
    EXPECT_EQ(local.getUnitId(), 172 + 65536);
    ModuleStatusBase central(240, -1, false, UnitStatusClient(units));
    EXPECT_EQ(central.getUnitId(), static_cast<std::int32_t>(240U + 0xFFFF0000U)) << "the unit as a whole";
    struct Case {
        std::uint8_t byte;
        long state;
    };
    for (const Case& c : {Case{0, 0}, Case{4, 1}, Case{5, 2}, Case{127, 3}, Case{6, 4}}) {
        units.setAlive(local.getUnitId(), c.byte);
        EXPECT_TRUE(local.isAlive());
        EXPECT_EQ(local.getNmtState(), c.state) << int(c.byte);
    }
    EXPECT_EQ(local.getParentUnitNo(), 1);
    EXPECT_FALSE(local.hasChannelFault(312));
}
