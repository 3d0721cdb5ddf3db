// Fakes and helpers of the stinger tests: a recording auxiliary valve,
// external conditions, flow sensor, move surveillance, stingers and
// regulator, and the program's event reports taken from a listener.
#ifndef STINGERS_TESTS_STINGERTESTSUPPORT_H
#define STINGERS_TESTS_STINGERTESTSUPPORT_H

#include <atomic>
#include <map>
#include <string>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include <boost/mpl/vector.hpp>

#include "GearboxTest/RecordingAuxValve.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/SubscribedHandler.h"
#include "RigCommonTest/ReportListener.h"
#include "Stingers/Fsm/IPressureRegulator.h"
#include "Stingers/Fsm/IStingerMoveSurveillance.h"
#include "Stingers/IExternalConditionsKM.h"
#include "Stingers/Fsm/IPressureOutputControl.h"
#include "Stingers/IStingerGroupHandler.h"
#include "Stingers/PwmStinger/IStingerPressurized.h"
#include "Stingers/StingerEvents.h"

namespace stingertest {

using gearboxtest::RecordingAuxValve;

// Stands in for the stinger code's collaborators, so that tests can set what the code reads and
// look up what it commanded. The fakes answer from public fields or with fixed values, and the
// recorders append each call in order and return something predictable. Nothing here takes a lock:
// apart from the atomics of the first fake, the fields are plain, so a test must not touch them
// while another thread may be using them. Pointers to stingers and groups are kept without
// ownership, so the objects must outlive their use through the fake.
class FakeExternalConditions : public km::diagnostics::IExternalConditionsKM {
public:
    std::int32_t checkCollisionAndThrust() override { return 0; }
    bool isThrustReady() override { return true; }
    bool checkThrustStart() override { return true; }
    bool isSecondaryConditionMet() override { return true; }
    bool isTertiaryConditionMet() override { return true; }
    bool isDriveStartAllowed(bool) override { return true; }
    bool isDrillingAllowed() override { return true; }
    bool isFeedAllowed(long) override { return true; }
    bool checkCondition2() override { return true; }
    bool isDrillStartAllowed() override { return true; }
    bool checkCondition4() override { return true; }
    bool checkCondition5(long) override { return true; }
    bool checkCondition6() override { return true; }
    void setAutoPressActive(bool on) override
    {
        // Stored before the count goes up, so a thread that sees the new count also sees the value
        // that came with it. Repeating the same value still counts as a call.
        autoPressActive = on;
        ++calls;
    }
    std::atomic<bool> autoPressActive{false};
    std::atomic<int> calls{0};
};

// Starts out standing still with the volume not exceeded; a test changes the fields to steer the
// code that asks.
class FakeMoveSurveillance : public kalder::stinger::IStingerMoveSurveillance {
public:
    bool isMoving() override { return moving; }
    bool isVolumeExceeded() override { return exceeded; }
    bool moving = false;
    bool exceeded = false;
};

// A stinger whose pressure, contact and level the test sets; it takes every
// command unless refusing.
class FakeStinger final : public kalder::stinger::IStingerPressurized {
public:
    explicit FakeStinger(int id) : m_id(id) {}
    bool setOutput(int current) override
    {
        // Recorded before the answer is decided, so refused commands show up in outputs as well. A
        // current of 0 is recorded but answered with false, even when refuse is off.
        outputs.push_back(current);
        return !refuse && current != 0;
    }
    double getPressure() override { return pressure; }
    bool hasRockContact() override { return contact; }
    int getId() override { return m_id; }
    void setId(int id) override { m_id = id; }
    int getPressureLevel() override { return level; }
    // Gives -99999 when nothing was commanded yet, which keeps that case apart from a recorded
    // output of 0.
    int lastOutput() const { return outputs.empty() ? -99999 : outputs.back(); }

    std::vector<int> outputs;
    double pressure = 0.0;
    bool contact = false;
    bool refuse = false;
    int level = 1;

private:
    int m_id;
};

class RecordingRegulator : public kalder::stinger::IPressureRegulator {
public:
    struct Ramp {
        double from;
        double to;
        double rate;
    };
    void setPressure(double pressure) override { pressures.push_back(pressure); }
    // Follows setPressure only. After setPressure(20) and startRamp(20, 80, 5) it still gives 20,
    // as a ramp is noted but never run.
    double getPressure() override { return pressures.empty() ? 0.0 : pressures.back(); }
    bool startRamp(double from, double to, double barPerSecond) override
    {
        ramps.push_back({from, to, barPerSecond});
        return true;
    }
    std::vector<double> pressures;
    std::vector<Ramp> ramps;
};

// Each call of the output control as text: "set 12.5", "select 4",
// "group 5"; the group of the last group call.
class RecordingOutputControl : public kalder::stinger::IPressureOutputControl {
public:
    double setPressure(double pressure) override
    {
        // The cast drops the fraction in the text: 12.5 is recorded as "set 12", while the caller
        // gets 12.5 back unchanged.
        calls.push_back("set " + std::to_string(static_cast<int>(pressure)));
        return pressure;
    }
    double selectGroupPressure(int kind, kalder::stinger::IStingerGroupHandler& group) override
    {
        calls.push_back("group " + std::to_string(kind));
        lastGroup = &group;
        // Ten times the kind, so a test can see from a pressure which kind was asked for: kind 5
        // gives 50.0. selectPressure uses the same formula, so only the recorded text tells the
        // two calls apart.
        return 10.0 * kind;
    }
    double selectPressure(int kind) override
    {
        calls.push_back("select " + std::to_string(kind));
        return 10.0 * kind;
    }
    std::vector<std::string> calls;
    // Null until the first group call, and then the address of the group passed last.
    kalder::stinger::IStingerGroupHandler* lastGroup = nullptr;
};

using GroupEvents =
    boost::mpl::vector<kalder::stinger::EvBaseStingersRockContact, kalder::stinger::EvBaseStingerRockContactLost,
                       kalder::stinger::EvBaseStingersDrillPressureContact,
                       kalder::stinger::EvBaseStingersLastRequestOutputPressureContact,
                       kalder::stinger::EvLockedStingerAbortPressure>;

// The names of the base groups' events as they arrive, made and used on
// the context's thread.
class RecordingGroupEvents : public kmtest::SubscribedHandler<GroupEvents> {
public:
    using SubscribedHandler::SubscribedHandler;
    using EventHandler::handle;
    void handle(const kalder::stinger::EvBaseStingersRockContact&) override { seen.push_back("rock"); }
    void handle(const kalder::stinger::EvBaseStingerRockContactLost&) override { seen.push_back("lost"); }
    void handle(const kalder::stinger::EvBaseStingersDrillPressureContact&) override { seen.push_back("drill"); }
    void handle(const kalder::stinger::EvBaseStingersLastRequestOutputPressureContact&) override
    {
        seen.push_back("last");
    }
    void handle(const kalder::stinger::EvLockedStingerAbortPressure&) override { seen.push_back("abort"); }
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        // The swap leaves seen empty, so each call returns the events since the one before, in
        // order of arrival, and a test can check one step at a time.
        taken.swap(seen);
        return taken;
    }
    std::vector<std::string> seen;
};

// A group that only keeps its members.
class MembershipGroup : public kalder::stinger::IStingerGroupHandler {
public:
    void moveStingers(int, int, double) override {}
    void moveStingersUntilContact(int, int, double, int) override {}
    double requestOutputPressure(double) override { return 0.0; }
    double requestOutputPressure(int) override { return 0.0; }
    double requestOutputPressure(int, IStingerGroupHandler*) override { return 0.0; }
    void setAutoPress(bool) override {}
    double getGroupPressure(int) override { return 0.0; }
    bool isAnyStingerOut() override { return false; }
    bool checkContactWhenStill(int) override { return false; }
    bool checkContact(int) override { return false; }
    bool checkContactLost(int) override { return false; }
    // Answers 1 whatever the arguments; this group does no supervision of its own.
    int supervisePressure(int, int, int) override { return 1; }
    void resetContact() override {}
    void resetPressureSupervision() override {}
    void addStinger(kalder::stinger::IStingerPressurized* stinger) override
    {
        // Filed under the id the stinger has at this moment; a later setId does not move it.
        // emplace keeps the first entry, so adding a second stinger with id 3 changes nothing and
        // the count stays the same.
        members.emplace(stinger->getId(), stinger);
    }
    kalder::stinger::IStingerPressurized* removeStinger(int id) override
    {
        const auto found = members.find(id);
        if (found == members.end()) {
            // An unknown id is answered with null and leaves the members untouched.
            return nullptr;
        }
        // Copied out before the erase, which makes the iterator invalid. The stinger itself is not
        // destroyed, only handed back to the caller.
        kalder::stinger::IStingerPressurized* stinger = found->second;
        members.erase(found);
        return stinger;
    }
    int getStingerCount() override { return static_cast<int>(members.size()); }
    bool hasStinger(int id) override { return members.count(id) != 0; }
    void setStoredPressure(double) override {}
    double getStoredPressure() override { return 0.0; }
    std::map<int, kalder::stinger::IStingerPressurized*> members;
};

using Report = rigc::test::ReportedState;

// The event reports since the last call.
inline std::vector<Report> takeReports()
{
    kmtest::machineDatabase();
    // Taking also clears, so a test interested in one step alone can call this beforehand and drop
    // the result.
    return rigc::test::takeReportedStates();
}


} // namespace stingertest

#endif
