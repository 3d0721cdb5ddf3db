// The wrench control under test: built over the machine's items on a real
// sync context with settable moving mechanics, a recording auxiliary valve,
// a settable crosshead position and recorded event reports; each cycle runs
// its update.
#ifndef WRENCHES_TESTS_WRENCHTESTRIG_H
#define WRENCHES_TESTS_WRENCHTESTRIG_H

#include <functional>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/OneUserAuxValve.h"
#include "MiscTest/SettableCommonData.h"
#include "MiscTest/SettableCrosshead.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "Wrenches/WrenchControl.h"

namespace wrenchtest {

using namespace kalder::wrenches;
using Report = rb::test::RecordingEventReport;
using misctest::SettableCommonData;

// Presetting all of these false leaves each wrench jaw sensed as neither closed nor opened and the
// upper wrench as neither locked nor unlocked. A test then sets just the inputs its case needs.
inline const std::int32_t kWrenchBools[] = {
    DBI_KM_DRILL_DIRECTION_UPWARDS, DBI_INP_V_MUCK_SHUTE_60_MM_UP, DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP,
    DBI_INP_V_WORKTABLE_WRENCH_LOWER_FRONT_CLOSED, DBI_INP_V_WORKTABLE_WRENCH_LOWER_FRONT_OPENED,
    DBI_INP_V_WORKTABLE_WRENCH_LOWER_REAR_CLOSED, DBI_INP_V_WORKTABLE_WRENCH_LOWER_REAR_OPENED,
    DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_CLOSED, DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_OPENED,
    DBI_INP_V_WORKTABLE_WRENCH_UPPER_REAR_CLOSED, DBI_INP_V_WORKTABLE_WRENCH_UPPER_REAR_OPENED,
    DBI_INP_V_WORKTABLE_WRENCH_UPPER_LOCKED, DBI_INP_V_WORKTABLE_WRENCH_UPPER_UNLOCKED,
    DBI_IGNORE_WRENCH_OPEN_SENSOR_WHEN_OPENING, DBI_DRIVHEAD_WRENCH_MANUAL_CONTROL_SENSORS_IGNORED,
    DBI_DRI_LOCKED_DRILLING_ON, DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_CLOSE,
    DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE};

class WrenchControlTest : public ::testing::Test {
protected:
    // Tests get the unsealed variant by default; a derived fixture passes true to build the
    // control with a seal.
    explicit WrenchControlTest(bool withSeal = false)
    {
        // Items are preset before the control is built, so neither its constructor nor the first
        // update runs on items this rig has yet to set.
        kmtest::presetEach(kWrenchBools, false);
        // The position 50.0 lies 10 from the sealed 40.0, 40 from the fully retracted 10.0 and 50
        // from the engaged 100.0, each more than the tolerance of 5.0. The current output starts
        // at 77, which matches neither 500 nor 200, so a value taken from either item can be told
        // apart from it.
        kmtest::presetItems({{DBI_WRENCH_OPEN_INTERLOCKED, true},
                             {DBI_REQUIRE_UPPER_WRENCH_LOCKED_TO_CONSIDER_IT_CLOSED, true},
                             {DBI_DRIVEHEAD_NORMAL_ENGAGE_RETRACT_CURRENT, 500},
                             {DBI_DRIVEHEAD_SEALED_POSITION_ENGAGE_RETRACT_CURRENT, 200},
                             {DBI_OUT_R_DRIVEHEAD_WRENCH_ENGAGE_RETRACT, 77},
                             {DBI_MIN_CROSSHEAD_POS_DRIVEHEAD_WRENCH_SEALED_SECTOR, 100},
                             {DBI_MAX_CROSSHEAD_POS_DRIVEHEAD_WRENCH_SEALED_SECTOR, 200},
                             {DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, 50.0},
                             {DBI_DRIVEHEAD_WRENCH_ENGAGED_POS, 100.0},
                             {DBI_DRIVEHEAD_WRENCH_FULLY_RETRACTED_POS, 10.0},
                             {DBI_DRIVEHEAD_WRENCH_RETRACTED_SEALED_POS, 40.0},
                             {DBI_DRIVEHEAD_WRENCH_FAULT_TOLERANCE_RS_POS, 5.0}});
        control = rig.make<WrenchControl>([this, withSeal] {
            return new WrenchControl(rig.events(), &common, &report, rig.datapoints(), &valve, &crosshead, &flags,
                                     withSeal);
        });
        rig.setCycle([this] { control->update(); });
        // One update has already run when a test body starts, so outputs and recorded reports
        // include its effects.
        rig.cycle();
    }

    bool out(std::int32_t id) { return rig.getBool(id); }
    std::int32_t current() { return rig.getLong(DBI_OUT_R_DRIVEHEAD_WRENCH_ENGAGE_RETRACT); }
    // Flags are set on the context's thread, as the key handler does.
    void request(const std::function<void(WrenchCommandFlags&)>& set)
    {
        // The setter is captured by value, so the posted work does not depend on the caller's
        // argument staying alive.
        rig.onContext([this, set] { set(flags); });
        // The cycle follows the flag change so that an update sees the request before the test
        // checks the outputs.
        rig.cycle();
    }
    std::size_t interlockReports() const
    {
        // Counts since the fixture was built, so a test that expects a new report compares against
        // the earlier count.
        return report.count(Report::eventReport(kEvUpperWrenchInterlockedMuckChute));
    }
    bool upperClosed()
    {
        return rig.fromContext([&] { return control->isUpperWrenchClosed(); });
    }

    // The control receives pointers to these members. The rig is declared after them and is
    // therefore destroyed first, while they still exist.
    SettableCommonData common;
    misctest::OneUserAuxValve valve{WrenchControl::kAuxValveUser};
    misctest::SettableCrosshead crosshead;
    Report report;
    WrenchCommandFlags flags;
    kmtest::MachineCycleRig rig;
    // Set by the constructor; the fixture itself never deletes it.
    WrenchControl* control = nullptr;
};

} // namespace wrenchtest

#endif
