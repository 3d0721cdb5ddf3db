// The drill context of the machine functions' tests: a real active sync
// context of sync group 0 whose timers run on a manual clock, over the
// program's database with the base, rig-common, rig-interface and machine
// items and the context's own datapoint server.
//
//     kmtest::MachineCycleRig rig;
//     LoadValve* valve = rig.make([&] { return new LoadValve(rig.events(), ...); });
//     rig.setCycle([valve] { valve->update(); });
//     rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
//     rig.advance(5001);               // fires the due timers, one cycle
//     EXPECT_EQ(700, rig.getLong(DBI_OUT_R_CARRIER_HYD_PUMP_LOAD));
//
// Everything the machine functions do runs on the context's thread: the
// test builds them there (make), and each step of the test (cycle, advance,
// an item written, an event published) returns once the context has
// completed its whole run phase, so the test reads what the phase wrote.
// The objects made are destroyed on the context's thread, in reverse
// order, before the context; the rig then leaves the sync group idle.
//
// The timers run on the program's manual tick count (ManualTickCount, from
// 1000 on), which is also the tick source of the machine functions' stop
// watches (&ManualTickCount::ticks). Each rig's context has a fresh process
// id.
#ifndef MISCTEST_MACHINECYCLERIG_H
#define MISCTEST_MACHINECYCLERIG_H

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/ActiveSyncContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace kmtest {

// Builds the program's database with the base, rig-common, rig data point
// (of one display, or of two) and machine items over an NV-RAM in memory,
// for the main module (type 0, index 0) of the program named; once a
// process.
DataBaseAccess* buildMachineDatabase(const char* program, bool secondDisplay);

// The program's database with the machine's items of one display, built at
// the first call.
DataBaseAccess& machineDatabase();

// An item's element 0 of the own module, where the machine functions keep
// their items.
inline DataBaseIdent machineItem(std::int32_t id)
{
    return DataBaseIdent(id, -3, 0);
}

// The starting value of one of the own module's items, by the value's
// kind: a truth value, a whole number or a real.
//
//     kmtest::presetItems({{DBI_EMERGENCY_STOP_ACTIVATED, false},
//                          {DBI_OUT_R_PRESSURE_CTRL_AUX, 0},
//                          {DBI_PRESSURE_REG_MAX_PRESSURE, 300.0}});
class ItemPreset {
public:
    ItemPreset(std::int32_t id, bool value) : m_id(id), m_kind(Kind::kBool), m_value(value ? 1.0 : 0.0) {}
    ItemPreset(std::int32_t id, std::int32_t value) : m_id(id), m_kind(Kind::kLong), m_value(value) {}
    ItemPreset(std::int32_t id, double value) : m_id(id), m_kind(Kind::kFloat), m_value(value) {}

    void writeTo(DataBaseAccess& db) const;

private:
    enum class Kind { kBool, kLong, kFloat };

    std::int32_t m_id;
    Kind m_kind;
    double m_value;
};

// Writes the values into the machine database from the calling thread, in
// their order, without a cycle: the items' starting values, before the
// functions that read them are built.
void presetItems(std::initializer_list<ItemPreset> presets);

// One starting value, of the value's kind, for each of the items, as
// presetItems writes it.
//
//     kmtest::presetEach(kForcedOutputItems, false);
template <typename Ids, typename Value>
void presetEach(const Ids& ids, Value value)
{
    DataBaseAccess& db = machineDatabase();
    for (std::int32_t id : ids) {
        ItemPreset(id, value).writeTo(db);
    }
}

class MachineCycleRig {
public:
    MachineCycleRig();
    ~MachineCycleRig();
    MachineCycleRig(const MachineCycleRig&) = delete;
    MachineCycleRig& operator=(const MachineCycleRig&) = delete;

    zel::events::IEventService* events() const;
    zel::time::ITimerService* timers() const;
    zel::datapoint::IDatapointServer* datapoints() const;
    zel::mail::IMailService* mails() const;
    ProcessIdent ident() const;

    // The datapoints of the own module's element 0 of an item.
    zel::datapoint::LongDatapoint* longPoint(std::int32_t id) const;
    zel::datapoint::FloatDatapoint* floatPoint(std::int32_t id) const;
    zel::datapoint::BoolDatapoint* boolPoint(std::int32_t id) const;

    // Runs the function on the context's thread in the next cycle and
    // returns once it has; its exception is thrown here.
    void onContext(const std::function<void()>& function);
    // What the function answers, run as by onContext.
    template <class F>
    auto fromContext(const F& function) -> std::decay_t<decltype(function())>
    {
        std::decay_t<decltype(function())> answer{};
        onContext([&] { answer = function(); });
        return answer;
    }
    // Builds an object on the context's thread; it is kept until the rig
    // ends.
    template <class T>
    T* make(const std::function<T*()>& build)
    {
        T* made = fromContext(build);
        m_objects.push_back(std::shared_ptr<void>(made, [](void* p) { delete static_cast<T*>(p); }));
        return made;
    }
    // What each run phase calls, on the context's thread.
    void setCycle(const std::function<void()>& work);

    // Each cycle returns once the context has completed a run phase.
    void cycle(int count = 1);
    // Moves the clock on in steps of at most stepMs (all at once when 0):
    // after each step the timers that fell due expire and one cycle runs.
    void advance(std::uint32_t ms, std::uint32_t stepMs = 0);

    // Published on the context's event service, then one cycle.
    void publish(const boost::intrusive_ptr<zel::events::Event>& event);
    // The own module's element 0 of an item, written from the test thread,
    // then one cycle (the change notifications reach the context in it).
    void setBool(std::int32_t id, bool value);
    void setLong(std::int32_t id, std::int32_t value);
    void setFloat(std::int32_t id, double value);
    // Each written as by its set above, in order, with its cycle.
    void setItems(std::initializer_list<ItemPreset> values);
    bool getBool(std::int32_t id);
    std::int32_t getLong(std::int32_t id);
    double getFloat(std::int32_t id);

    // Cycles completed so far.
    std::uint64_t cycles() const { return m_runs.load(); }

private:
    class PhaseHandler : public zel::events::IEventHandler {
    public:
        explicit PhaseHandler(MachineCycleRig& rig) : m_rig(rig) {}
        bool handle(const zel::events::Event& event) override;

    private:
        MachineCycleRig& m_rig;
    };

    // The timer requests posted so far are taken, then what is due expires.
    void runScheduler();
    void syncPhase(std::int32_t readyMailId, bool postRun);

    DataBaseAccess& m_db;
    std::int32_t m_processId = 0;
    std::unique_ptr<zel::activecxt::ActiveSyncContext> m_context;
    PhaseHandler m_handler;
    std::function<void()> m_work;
    std::atomic<std::uint64_t> m_runs{0};
    std::mutex m_lock;
    std::vector<std::function<void()>> m_pending;
    std::exception_ptr m_failure;
    std::vector<std::shared_ptr<void>> m_objects;
};

} // namespace kmtest

#endif
