// The stinger manager machine over its data on a real sync context with
// the machine's items, and fakes of everything the data drives: groups
// that log what they are told and answer as set, levers whose records the
// test sets, surveillance, inclinometer alarms, configurations, broker, key
// LEDs and the usage conditions. A fresh machine is built for each start.
#ifndef STINGERS_TESTS_STINGERMANAGERRIG_H
#define STINGERS_TESTS_STINGERMANAGERRIG_H

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DrillTest/RecordingEventReport.h"
#include "KMInterface/KMItemIds.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/RecordingKeyLeds.h"
#include "MiscTest/SettableCommonData.h"
#include "KMEvents/KMButtonEvents.h"
#include "QuorSystem/MotorControlEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "StingerTestSupport.h"
#include "Stingers/Fsm/IKMInclinometerAlarms.h"
#include "Stingers/Fsm/IStingerActiveConfiguration.h"
#include "Stingers/Fsm/PwmStingerManagerData.h"
#include "Stingers/Fsm/PwmStingerManagerFsm.h"
#include "Stingers/Fsm/StingerInput.h"
#include "Stingers/StingerEvents.h"

namespace stingertest {

using CallLog = std::vector<std::string>;

// A group that logs each command as "<name> <operation> <argument>" and
// answers its tests as set.
class LoggingGroup : public kalder::stinger::IStingerGroupHandler {
public:
    LoggingGroup(const char* name, CallLog& log) : m_name(name), m_log(log) {}
    void moveStingers(int position, int, double) override { note("move", position); }
    void moveStingersUntilContact(int position, int, double, int kind) override
    {
        note("until", position * 100 + kind);
    }
    double requestOutputPressure(double pressure) override
    {
        note("pressure", static_cast<int>(pressure));
        return pressure;
    }
    double requestOutputPressure(int kind) override
    {
        note("kind", kind);
        return 10.0 * kind;
    }
    double requestOutputPressure(int kind, IStingerGroupHandler*) override
    {
        note("group", kind);
        return 10.0 * kind;
    }
    void setAutoPress(bool on) override { note("autopress", on ? 1 : 0); }
    double getGroupPressure(int) override { return groupPressure; }
    bool isAnyStingerOut() override
    {
        note("out?", 0);
        return anyOut;
    }
    bool checkContactWhenStill(int kind) override
    {
        note("still?", kind);
        return false;
    }
    bool checkContact(int kind) override
    {
        note("contact?", kind);
        return contact;
    }
    bool checkContactLost(int kind) override
    {
        note("lost?", kind);
        return contactLost;
    }
    int supervisePressure(int abortEventId, int, int) override
    {
        note("supervise", abortEventId);
        return 1;
    }
    void resetContact() override { note("reset", 0); }
    void resetPressureSupervision() override { note("resetsupervision", 0); }
    void addStinger(kalder::stinger::IStingerPressurized*) override {}
    kalder::stinger::IStingerPressurized* removeStinger(int) override { return nullptr; }
    int getStingerCount() override { return 4; }
    bool hasStinger(int) override { return true; }
    void setStoredPressure(double pressure) override
    {
        stored = pressure;
        note("store", static_cast<int>(pressure));
    }
    double getStoredPressure() override { return stored; }

    bool anyOut = false;
    bool contact = false;
    bool contactLost = false;
    double groupPressure = 0.0;
    double stored = 0.0;

private:
    void note(const char* what, int argument)
    {
        m_log.push_back(m_name + " " + what + " " + std::to_string(argument));
    }
    std::string m_name;
    CallLog& m_log;
};

class SetLever : public kalder::stinger::IStingerInput {
public:
    void update() override { ++updates; }
    kalder::stinger::StingerInputState getInput() override { return state; }
    kalder::stinger::StingerInputState state{4, 0, 0.0};
    int updates = 0;
};

class LoggingInclinometer : public kalder::stinger::IKMInclinometerAlarms {
public:
    LoggingInclinometer(const char* name, CallLog& log) : m_name(name), m_log(log) {}
    void update() override { m_log.push_back(m_name + " update"); }
    void supervise(bool enabled) override { m_log.push_back(m_name + (enabled ? " supervise 1" : " supervise 0")); }

private:
    std::string m_name;
    CallLog& m_log;
};

class LoggingConfiguration : public kalder::stinger::IStingerActiveConfiguration {
public:
    LoggingConfiguration(const char* name, CallLog& log) : m_name(name), m_log(log) {}
    void forceAllActive(bool on) override { m_log.push_back(m_name + (on ? " force 1" : " force 0")); }
    void setChangeable(bool changeable) override
    {
        m_log.push_back(m_name + (changeable ? " changeable 1" : " changeable 0"));
    }
    bool isFrontLeftActive() override { return true; }
    bool isFrontRightActive() override { return true; }
    bool isRearLeftActive() override { return true; }
    bool isRearRightActive() override { return true; }
    void setPartner(IStingerActiveConfiguration*) override {}
    void apply() override { m_log.push_back(m_name + " apply"); }

private:
    std::string m_name;
    CallLog& m_log;
};

class RecordingBroker : public IDrillCommandBroker {
public:
    int peekCommand() override { return commands.empty() ? -1 : commands.front(); }
    int takeCommand() override { return peekCommand(); }
    void postCommand(int command) override { commands.push_back(command); }
    bool hasCommand() override { return !commands.empty(); }
    std::vector<int> commands;
};

// The shared instance of an event of the machine by its name in the
// transition table.
boost::intrusive_ptr<zel::events::Event> stingerEventNamed(const std::string& name);

class StingerManagerRig {
public:
    StingerManagerRig();
    ~StingerManagerRig();

    // A fresh machine and data over the fakes (the items it watches reset
    // first), the machine built unless told; the log is emptied afterwards.
    void start(bool build = true);
    void stop();

    // On the context, then one cycle.
    void dispatch(const std::string& event);
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event);
    // The three execute events published, then one cycle.
    void execute();
    // The key of the current state ("SMovePassiveStingers3" for an
    // instance of the passive moves).
    std::string state();
    std::int32_t stateId() { return rig.getLong(DBI_STINGERS_STATE_ID); }
    CallLog takeLog();

    kmtest::MachineCycleRig rig;
    CallLog log;
    LoggingGroup baseActive{"BA", log};
    LoggingGroup basePassive{"BP", log};
    LoggingGroup topActive{"TA", log};
    LoggingGroup topPassive{"TP", log};
    SetLever baseLever;
    SetLever topLever;
    kalder::stinger::StingerInputActive inputActive;
    FakeMoveSurveillance surveillance;
    LoggingConfiguration topConfiguration{"topconfig", log};
    LoggingConfiguration baseConfiguration{"baseconfig", log};
    LoggingInclinometer rigInclinometer{"rig", log};
    LoggingInclinometer derrickInclinometer{"derrick", log};
    RecordingBroker broker;
    misctest::RecordingKeyLeds keyLed;
    misctest::SettableCommonData usage;
    rb::test::RecordingEventReport reports;
    std::unique_ptr<kalder::stinger::PwmStingerManagerFsm> fsm;
    std::unique_ptr<kalder::stinger::PwmStingerManagerData> data;
};

} // namespace stingertest

#endif
