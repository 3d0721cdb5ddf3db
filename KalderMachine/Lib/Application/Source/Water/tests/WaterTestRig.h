// The water system under test: createWaterManager over the machine's items
// on a real sync context, with the real load valve, a settable moving
// mechanics supplier, recorded key LEDs and event reports. Each cycle runs
// the water manager and then the load valve, as the drill context does.
#ifndef WATER_TESTS_WATERTESTRIG_H
#define WATER_TESTS_WATERTESTRIG_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "KMInterface/KMItemIds.h"
#include "Misc/LoadValve.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/RecordingKeyLeds.h"
#include "MiscTest/SettableCommonData.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "Water/WaterEventIds.h"
#include "Water/WaterEvents.h"
#include "Water/WaterSystemAssembly.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace watertest {

using misctest::RecordingKeyLeds;

// Googletest builds a new fixture for each test, so every test begins with the presets, a freshly
// built water system and one cycle already run. Items a test changes therefore have to be among
// those set in defaults(), or their values may depend on the test that ran before.
class WaterRigTest : public ::testing::Test {
protected:
    using Report = rb::test::RecordingEventReport;

    WaterRigTest()
    {
        // Not drilling, the auxiliary system not started (auxiliaryReady).
        mechanics.drillingMode = false;
        // Set before the water system is built, because the pump must come up in 1 and stay there
        // until auxiliaryReady() changes it.
        mechanics.auxRunning = false;
        defaults();
        // The items are preset by now, so the valve is built on known values. It must also exist
        // before the water manager, which is handed this pointer; in the reverse order it would
        // receive null.
        loadValve = rig.make<LoadValve>([this] {
            return new LoadValve(rig.events(), rig.longPoint(DBI_OUT_R_CARRIER_HYD_PUMP_LOAD),
                                 rig.longPoint(DBI_CARRIER_HYD_PUMP_LOAD_CURRENT),
                                 rig.boolPoint(DBI_KM_COMMON_FORCED_OUTPUT),
                                 rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), 5000, &ManualTickCount::ticks);
        });
        // createWaterManager returns the manager and gets the parts object to fill, while rig.make
        // hands back only the parts. The manager is therefore stored from inside the function, and
        // stays null until that has run.
        parts = rig.make<kalder::water::WaterSystemParts>([this] {
            auto* made = new kalder::water::WaterSystemParts();
            manager = kalder::water::createWaterManager(rig.datapoints(), rig.events(), rig.timers(), loadValve,
                                                        &report, &mechanics, made, &leds);
            return made;
        });
        // A load request the manager makes in a cycle is seen by the valve in that same cycle;
        // swapped, it would show one cycle late. The function reads both pointers when it is
        // called, so they must be set before the first cycle.
        rig.setCycle([this] {
            manager->execute();
            loadValve->update();
        });
        rig.cycle();
    }

    // The items every test starts from.
    void defaults()
    {
        const std::int32_t falseItems[] = {DBI_EMERGENCY_STOP_ACTIVATED, DBI_KM_COMMON_FORCED_OUTPUT,
                                           DBI_DRI_FORCED_OUTPUT, DBI_INP_V_WATER_FLOW,
                                           DBI_INP_V_SERVICE_WATER_FLOW_ON, DBI_RB_SECOND_FUNCTION_PRESSED,
                                           DBI_WATER_ACTIVATE_CLEANING_MODE, DBI_DRILLING_ACTIVE,
                                           DBI_INP_R_MUCK_SHUTE_CLOSED, DBI_KM_DRILL_DIRECTION_UPWARDS,
                                           DBI_OUT_R_MUCK_SHUTE_CLEANING, DBI_OUT_R_HEAT_EXCHANGER_WATER_COOLING};
        kmtest::presetEach(falseItems, false);
        // The tests rely on several of these values. A pressure of 5.0 before the pump lies above
        // the minimum of 2.0, so the key can enable it; 0.0 after the pump keeps a start waiting
        // in 4; the time-out of 3 is the 3000 ms the tests count.
        kmtest::presetItems({{DBI_WATER_AUTO_MUCK_CHUTE, true},
                             {DBI_WATER_BAILING_AUTO_REGULATE, true},
                             {DBI_WATER_PUMP_CURRENT, 500},
                             {DBI_WATER_PUMP_TIMEOUT, 3},
                             {DBI_OUT_R_WATER_PUMP_PRES_CURR, 0},
                             {DBI_OUT_R_BAILING_WATER, 0},
                             {DBI_WATER_WANTED_BAILING_FLOW, 100},
                             {DBI_BAILING_CUR_MIN_OPEN, 100},
                             {DBI_BAILING_CUR_MAX_OPEN, 1200},
                             {DBI_BAILING_CUR_MIN_CLOSE, 100},
                             {DBI_BAILING_CUR_MAX_CLOSE, 1200},
                             {DBI_BAILING_VALVE_OPEN_CLOSE_CURRENT, 400},
                             {DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, 700},
                             {DBI_WATER_MIN_PRESSURE, 2.0},
                             {DBI_WATER_MAX_PRESSURE, 30.0},
                             {DBI_INP_V_WATER_PRESSURE_BEFORE_PUMP, 5.0},
                             {DBI_INP_V_WATER_PRESSURE_AFTER_PUMP, 0.0},
                             {DBI_INP_V_BAILING_WATER_FLOW, 0.0},
                             {DBI_BAILING_REG_P, 0.09},
                             {DBI_BAILING_REG_I, 0.0},
                             {DBI_BAILING_REG_D, 0.0},
                             {DBI_BAILING_REG_DEADBAND_PERCENT, 10.0},
                             {DBI_BAILING_REG_DEADBAND_LITERS, 15.0},
                             {DBI_BAILING_CUR_OPEN_CLOSE_TIME, 10.0},
                             {DBI_INP_V_THRUST_OIL_TEMP, 0.0},
                             {DBI_INP_V_DRIVE_OIL_TEMP, 0.0},
                             {DBI_WATER_START_COOLING_TEMP, 20.0},
                             {DBI_WATER_STOP_COOLING_TEMP, 20.0}});
    }

    // This is the state as published in the item, while inState() asks the state machine itself.
    std::int32_t stateId() { return rig.getLong(DBI_WATER_PUMP_STATE_ID); }
    std::int32_t pumpOutput() { return rig.getLong(DBI_OUT_R_WATER_PUMP_PRES_CURR); }
    bool inState(const char* name) const
    {
        // Also true for a parent of the current state: with the pump in 3, SWaterPumpButtonEnabled
        // is reported as active.
        return parts->pumpFsm->isInState(parts->pumpFsm->stateNamed(name));
    }
    // Tests often check right after this call, without a cycle, and so expect the key to be
    // handled during the publish.
    void press(const boost::intrusive_ptr<zel::events::Event>& key) { rig.publish(key); }
    std::size_t reportsOf(std::int32_t id, bool state) const
    {
        std::size_t n = 0;
        for (const Report::Report& r : report.reports()) {
            // Reports without a state are left out, even if their id matches. The count runs from
            // the start of the test or the last report.clear().
            n += r.eventId == id && r.state == state && r.withState ? 1 : 0;
        }
        return n;
    }
    // Auxiliary system running and both valves past their delay, the pump
    // stopped (7).
    void auxiliaryReady()
    {
        // The flag goes first, so that a handler asking the mechanics during the publish already
        // finds the system running.
        mechanics.auxRunning = true;
        rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
        // One more than the 5000 the load valve is built with; a shorter advance would leave it
        // within its delay.
        rig.advance(5001);
    }

    misctest::SettableCommonData mechanics;
    RecordingKeyLeds leds;
    Report report;
    // Declared after mechanics, leds and report, and so destroyed before them: the water system
    // made through the rig was given their addresses.
    kmtest::MachineCycleRig rig;
    LoadValve* loadValve = nullptr;
    kalder::water::WaterSystemParts* parts = nullptr;
    kalder::water::WaterManager* manager = nullptr;
};

} // namespace watertest

#endif
