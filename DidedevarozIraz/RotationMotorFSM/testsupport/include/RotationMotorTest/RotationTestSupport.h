// The collaborators of the rotation motor machine for its tests: a drive
// that records its commands and the test database's items, on the manual
// tick count.
#ifndef ROTATIONMOTORTEST_ROTATIONTESTSUPPORT_H
#define ROTATIONMOTORTEST_ROTATIONTESTSUPPORT_H

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DiagnosticsTest/FakeDiagnostics.h"
#include "DrillControlTest/DrillFakes.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/ScriptedGearControl.h"
#include "HydDriveTest/QuietDrive.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/ItemOrders.h"
#include "RigCommonTest/RecordingEventService.h"
#include "RotationMotorFSM/RMFSM.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace rotationtest {

using rigc::test::boolOrder;
using rigc::test::floatOrder;
using rigc::test::longOrder;

// Records "setRpm 0", "rampTorque 2 500", "limits 300 50", "flow 40".
class Drive : public hyddrivetest::QuietDrive {
public:
    // Each override only notes its command under a short name with its arguments in call order;
    // nothing moves and no state changes.
    void commandTorque(double torque, double stop) override { record("limits", torque, stop); }
    void rampTorque(double rampTime, double target) override { record("rampTorque", rampTime, target); }
    void rampRpm(double rampTime, double target) override { record("rampRpm", rampTime, target); }
    void setRpm(double rpm) override { record("setRpm", rpm); }
    void setTorque(double torque) override { record("setTorque", torque); }
    void setFlowPercent(double percent) override { record("flow", percent); }

    // Kept in the order of the calls, so a test can check the sequence of commands as well as
    // their values.
    std::vector<std::string> calls;

private:
    void record(const char* name, double a)
    {
        // Default stream formatting gives six significant digits and no trailing zeros: 0.0
        // becomes "0" and 2.5 stays "2.5", but 1234567 would become "1.23457e+06". Expected
        // strings must be written the same way.
        std::ostringstream out;
        out << name << " " << a;
        calls.push_back(out.str());
    }
    void record(const char* name, double a, double b)
    {
        std::ostringstream out;
        out << name << " " << a << " " << b;
        calls.push_back(out.str());
    }
};

class TorqueParameters : public rb::drillControl::ITorqueParameters {
public:
    // The argument is ignored, so every call gets the same step until a test changes the field.
    double getTorqueStep(long) override { return step; }
    double step = 10.0;
};

class PowerManagement : public IPowerManagement {
public:
    bool isPowerLimitReached() override { return limitReached; }
    bool limitReached = false;
};

class JogInput : public IRotationJogInput {
public:
    double pollRotationLever() override { return lever; }
    // The answer is the scripted current as it stands, not limited to the range asked for. The
    // range is kept as text, so a poll with 200 and 600 leaves "200..600".
    std::int32_t pollRotationValveCurrent(std::int32_t minMa, std::int32_t maxMa) override
    {
        range = std::to_string(minMa) + ".." + std::to_string(maxMa);
        return current;
    }
    double lever = 0.0;
    std::int32_t current = 0;
    // Holds the latest poll only and is empty until the first one.
    std::string range;
};

inline DataBaseIdent item(std::int32_t id)
{
    return DataBaseIdent::own(id);
}

// The machine on its fakes, with its own database items reset.
class RotationMotorFixture {
public:
    using Fsm = rb::application::rotmotor::RMFSM;

    // The ticks and the database items are set before the machine is built, so that it starts from
    // known values. It is built in the body, when all the fakes it receives pointers to exist.
    RotationMotorFixture() : db(rb::test::DrillTestDatabase::access())
    {
        ManualTickCount::set(1000);
        db.setLong(item(DBI_DRIVE_MOTOR_SELFHOLDING_TIMER), 5);
        db.setLong(item(DBI_OUT_R_DRIVE_OIL_PRESSURE), 100);
        db.setFloat(item(DBI_DRI_ACTUAL_TORQUE), 0.0);
        db.setFloat(item(DBI_MAX_MAKEUP_TORQUE_ACHIEVED), 0.0);
        db.setFloat(item(DBI_TORQUE_USED_AT_LATEST_BREAK), 0.0);
        db.setFloat(item(DBI_DRI_MAKEUP_HOLD_TIME), 2.0);
        db.setBool(item(DBI_OUT_R_TIME_COUNTER_QUOR4), false);
        fsm = rb::application::rotmotor::buildRotationMotorFsm(nullptr, inputs());
    }
    // The machine's collaborators: the fakes, a quick stop of 1 s, a cycle of
    // 50 ms on the manual ticks.
    Fsm::Inputs inputs()
    {
        // The inputs point at this fixture's own members, so a machine built from them must not
        // outlive the fixture.
        Fsm::Inputs in;
        in.drive = &drive;
        in.thrust = &thrust;
        in.torqueParameters = &torque;
        in.gearControl = &gears;
        in.diagnostics = &diagnostics;
        in.powerManagement = &power;
        in.jogInput = &jog;
        in.eventService = &events;
        in.eventReport = &report;
        in.debugLogger = &logger;
        in.rotationDirection = &direction;
        in.quickStopRampTime = 1.0;
        in.cycleTimeMs = 50;
        // Time comes from the manual count, so it passes only when a test advances it.
        in.ticks = &ManualTickCount::ticks;
        return in;
    }

    // Notifies the machine only; the database item itself is not written here.
    void param(std::int32_t id, float value) { fsm->onItemChanged(floatOrder(id, value)); }
    // Time passes before the step, so this very execute() already sees the ms elapsed. The default
    // matches the cycle time of 50 ms given in the inputs.
    void cycle(std::uint32_t ms = 50)
    {
        ManualTickCount::pass(ms);
        fsm->execute();
    }
    bool is(Fsm::StateIndex index) const { return fsm->getCurrentState() == fsm->state(index); }
    // Powered up and waiting for a start, from wherever the machine is.
    void toIdle()
    {
        // An emergency stop leads out of any other state. The 1001 ms are one more than the quick
        // stop ramp of 1 s, so the ramp is over within a single cycle.
        if (!is(Fsm::kPowerOff)) {
            fsm->emergencyStopActivated();
            cycle(1001);
        }
        // togglePower works both ways, so a system that is still started is first switched off;
        // otherwise the toggle below would turn it off instead of on.
        if (fsm->isRotationSystemStarted()) {
            fsm->togglePower();
            cycle(1001);
        }
        fsm->togglePower();
        // The drive state is set before the cycle so that this step of the machine can already
        // find it.
        drive.state = 4;
        cycle();
    }
    // Empties the four recorders only. The machine's state, the ticks and the database stay as
    // they are, so a test can call this after its preparation and then see just what follows.
    void clearRecords()
    {
        drive.calls.clear();
        logger.lines.clear();
        events.clear();
        report.clear();
    }
    float readFloat(std::int32_t id)
    {
        bool ok = false;
        return db.getFloat(item(id), ok);
    }
    bool readBool(std::int32_t id)
    {
        bool ok = false;
        return db.getBool(item(id), ok);
    }
    // The progress values of the published make-up and break-out events.
    std::vector<std::int32_t> makeUpProgress() const { return progressOf(&rb::EvMakeupProgress::getProgress); }
    // The getter passed in also selects the event type: the compiler deduces Ev from the class of
    // the member pointer.
    std::vector<std::int32_t> breakOutProgress() const { return progressOf(&rb::EvBreakInProgress::getInProgress); }
    // The progress values of the published events of type Ev, in order.
    template <class Ev>
    std::vector<std::int32_t> progressOf(std::int32_t (Ev::*progress)() const) const
    {
        std::vector<std::int32_t> values;
        for (const auto& event : events.published()) {
            // The cast gives null for an event of another type, which is skipped; events of a
            // class derived from Ev count as well.
            if (const auto* e = dynamic_cast<const Ev*>(event.get())) {
                values.push_back((e->*progress)());
            }
        }
        return values;
    }

    DataBaseAccess& db;
    Drive drive;
    drilltest::IdleThrust thrust;
    TorqueParameters torque;
    rb::test::ScriptedGearControl gears;
    rb::test::FakeDiagnostics diagnostics;
    PowerManagement power;
    JogInput jog;
    rigc::test::RecordingEventService events;
    rb::test::RecordingEventReport report;
    toolstest::TraceRecorder logger;
    drilltest::FakeRotationDirection direction;
    // Declared last and so destroyed first, while the fakes it points to still exist.
    std::unique_ptr<Fsm> fsm;
};

} // namespace rotationtest

#endif
