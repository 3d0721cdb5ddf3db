// The rig of the motor control machines' tests: the test database, the
// services the machines are built on, a manual tick, and their outputs
// recorded: the debug lines, the aux valve calls ("request 11",
// "release 11", "releaseAll"), the start key's LED mode and the status bar
// values of the motor.
#ifndef MOTORCONTROLFSM_TESTS_MOTORTESTRIG_H
#define MOTORCONTROLFSM_TESTS_MOTORTESTRIG_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DiagnosticsTest/FakeDiagnostics.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "MotorControlFSM/IAuxValve.h"
#include "MotorControlFSM/IMotorKeyLed.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
#include "PeripheralDevices/WarningBeaconRequests.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ToolsTest/TraceRecorder.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace motortest {

class RecordingAuxValve : public rb::motorcontrol::IAuxValve {
public:
    void request(std::int32_t user) override { calls.push_back("request " + std::to_string(user)); }
    void release(std::int32_t user) override { calls.push_back("release " + std::to_string(user)); }
    void releaseAll() override { calls.emplace_back("releaseAll"); }
    std::vector<std::string> calls;
};

// -1 before the first call, then 0 off, 1 on, or the mode set.
class RecordingKeyLed : public IMotorKeyLed {
public:
    void ledOn(std::int32_t) override { mode = 1; }
    void ledOff(std::int32_t) override { mode = 0; }
    void setLed(std::int32_t, std::int32_t m) override { mode = m; }
    std::int32_t mode = -1;
};

// The statuses sent for the given motor, each change once.
class RecordingStatusBar : public IMotorStatusBarMail {
public:
    explicit RecordingStatusBar(std::int32_t motorNumber) : m_motor(motorNumber) {}
    void send(std::int32_t motor, std::int32_t status) override
    {
        if (motor == m_motor && (sent.empty() || sent.back() != status)) {
            sent.push_back(status);
        }
    }
    std::vector<std::int32_t> sent;

private:
    std::int32_t m_motor;
};

// The fixture of a motor machine's tests; the test builds fsm on the
// rig's parts and ticks.
template <class Machine>
class MotorRig : public ::testing::Test {
protected:
    MotorRig() : db(rb::test::DrillTestDatabase::access()) { ManualTickCount::set(100); }

    // An item of the own unit.
    static DataBaseIdent own(std::int32_t id, std::int32_t element = 0) { return DataBaseIdent(id, -3, element); }
    bool flag(std::int32_t id, std::int32_t element = 0)
    {
        bool ok = false;
        return db.getBool(own(id, element), ok);
    }
    // A change notification of an item with its new value (kind 0 long, 2 bool).
    void notify(std::int32_t id, std::int32_t value, std::int32_t kind)
    {
        DbParamOrder order;
        order.initShort(id, -3, static_cast<std::uint32_t>(value), 0, kind, 0, 0);
        fsm->onItemChanged(order);
    }
    void cycle(std::uint32_t ms = 10)
    {
        ManualTickCount::pass(ms);
        fsm->cycle();
    }
    // The machine's inputs on the rig's parts and the manual ticks, with the
    // start key; the test sets the machine's own.
    template <class M = Machine>
    typename M::Inputs machineInputs(std::int32_t startKey)
    {
        typename M::Inputs in;
        in.statusBar = &statusBar;
        in.diagnostics = &diagnostics;
        in.eventReport = &report;
        in.eventService = &events;
        in.debugLogger = &logger;
        in.keyLed = &keyLed;
        in.startKey = startKey;
        in.auxValve = &auxValve;
        in.ticks = &ManualTickCount::ticks;
        return in;
    }
    // The reports of the event without a state.
    std::size_t count(std::int32_t eventId)
    {
        std::size_t n = 0;
        for (const auto& r : report.reports()) {
            n += (!r.withState && r.eventId == eventId) ? 1 : 0;
        }
        return n;
    }

    DataBaseAccess& db;
    WarningBeaconRequests beacon;
    rb::test::FakeDiagnostics diagnostics;
    rb::test::RecordingEventReport report;
    rigc::test::RecordingEventService events;
    RecordingAuxValve auxValve;
    toolstest::TraceRecorder logger;
    RecordingStatusBar statusBar{Machine::kMotorNumber};
    RecordingKeyLed keyLed;
    std::unique_ptr<Machine> fsm;
};

} // namespace motortest

#endif
