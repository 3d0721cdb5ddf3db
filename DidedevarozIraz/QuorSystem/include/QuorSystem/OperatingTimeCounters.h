// rb::OperatingTimeCounters: the rig's operating-time counters of the log
// process. Each counter is a base in seconds (kept in the operating-time
// store across restarts) and a stop watch that runs while its machine part
// runs, following the part's item:
//
//     thrust pump     DBI_OUT_R_THRUST_PUMP (only with thrust layout 0)
//                     -> DBI_OUT_R_THRUST_PUMP_TIME
//     lubrication     DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4 (lube pump) or
//                     DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4 (only with a lube
//                     motor) -> DBI_OUT_R_ELECTRIC_LUBE_PUMP_TIME
//     pilot drilling  DBI_MWD_DRILLING_ON started with DBI_DRI_REAMING_ON 0
//                     -> DBI_OUT_R_PILOT_DRILL_TIME
//     reaming         the same with DBI_DRI_REAMING_ON 1
//                     -> DBI_OUT_R_REAMING_DRILL_TIME
//     rotation        DBI_ROTATION_MOTOR_RUNNING -> DBI_OUT_R_ROTATION_TIME
//     drive pump      DBI_OUT_R_DRIVE_CONTACTOR_QUOR4
//                     -> DBI_OUT_R_HYD_VF_DRIVE_PUMP_TIME
//
// and the rig's working time (engine on or a pump running) and idle time
// (otherwise) -> DBI_RIG_ACC_WORKING_TIME, DBI_RIG_ACC_IDLE_TIME. Items show
// hours x 10000 + minutes x 100 + seconds. The end of drilling stops the
// drilling watch that its start started, whatever the reaming value is by
// then.
#ifndef QUORSYSTEM_OPERATINGTIMECOUNTERS_H
#define QUORSYSTEM_OPERATINGTIMECOUNTERS_H

#include <array>
#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

namespace rb {

enum class OperatingTime : std::int32_t {
    ThrustPump = 0,
    LubePump,
    PilotDrill,
    ReamingDrill,
    Rotation,
    DrivePump,
    Working,
    Idle
};
constexpr std::size_t kOperatingTimeCount = 8;

// Where the totals (seconds) are kept across restarts: the rig's persistent
// data in the program.
class IOperatingTimeStore {
public:
    virtual ~IOperatingTimeStore() = default;
    virtual std::int32_t get(OperatingTime time) = 0;
    virtual void set(OperatingTime time, std::int32_t seconds) = 0;
    // Writes all totals to the non-volatile memory.
    virtual void save() = 0;
};

// The I/O synchronisation's missed-event counts: read, write, run and
// post-run execution.
class IIoMissedEvents {
public:
    virtual ~IIoMissedEvents() = default;
    virtual std::array<std::int32_t, 4> missedEvents() = 0;
};

// s / 3600 x 10000 + (s mod 3600) / 60 x 100 + s mod 60.
std::int32_t toHoursMinutesSeconds(std::int32_t seconds);

class RigUsageTimes {
public:
    RigUsageTimes(IOperatingTimeStore& store, ZelStopWatch::TickSource ticks);
    void setEngineOn(bool on);
    void setPumpRunning(bool running);
    void setWorkingTime(std::int32_t seconds);
    void setIdleTime(std::int32_t seconds);
    // Both totals into the store and their items.
    void update();

private:
    void switchWatches();

    IOperatingTimeStore& m_store;
    ZelStopWatch m_idleWatch;
    ZelStopWatch m_workingWatch;
    std::int32_t m_idleBase;
    std::int32_t m_workingBase;
    bool m_engineOn = false;
    bool m_pumpRunning = false;
    DataBaseAccess m_db;
};

class OperatingTimeCounters {
public:
    // Thrust layout 0 has a thrust-pump counter; a lube motor a lubrication
    // counter, following the hydraulic lube motor with a lube pump, else
    // the electric lube pump. Subscribes the owner to the items. Missed
    // events may be null (the four items stay 0).
    OperatingTimeCounters(const ProcessIdent& owner, long thrustMotorLayout, bool hasLubeMotor, bool hasLubePump,
                          IOperatingTimeStore& store, IIoMissedEvents* missedEvents,
                          ZelStopWatch::TickSource ticks = nullptr);

    void handleOrder(const DbParamOrder& order);
    // Each cycle: the totals into the store and their items.
    void update();
    // The base becomes the value, the watch restarts its time at 0 and
    // keeps running or stopped. Counters the rig lacks are left alone.
    void setTime(OperatingTime time, std::int32_t seconds);

    bool hasThrustPumpCounter() const { return m_thrustMotorLayout == 0; }
    bool hasLubeCounter() const { return m_hasLubeMotor; }

private:
    struct Counter {
        std::int32_t base = 0;
        ZelStopWatch watch;
    };
    Counter& counter(OperatingTime time) { return m_counters[static_cast<std::size_t>(time)]; }
    void updateCounter(OperatingTime time, std::int32_t itemId);
    void switchWatch(OperatingTime time, bool running);
    std::int32_t lubeItem() const;

    ProcessIdent m_owner;
    long m_thrustMotorLayout;
    bool m_hasLubeMotor;
    bool m_hasLubePump;
    IOperatingTimeStore& m_store;
    IIoMissedEvents* m_pMissedEvents;
    std::array<Counter, 6> m_counters;
    RigUsageTimes m_usage;
    std::int32_t m_reaming = 0;
    // The drilling watch started by the start of drilling (none: -1).
    std::int32_t m_drillWatch = -1;
    DataBaseAccess m_db;
};

} // namespace rb

#endif
