// HeartBeatProducer: the task "HeartBeatProducer" (priority 32) that sends
// this module's CANopen heartbeat on net 0: function code 14, the own
// module number, one data byte, the state byte (0 at first). The frame is
// also delivered to this program's own receivers.
//
// The task waits the start delay (2000 ms), then for ever sends the
// heartbeat, waits the period (100 ms) and follows the program's start-up
// (Configuration::getCfgId):
//
//     configuration id   state byte                period from now on
//     0, 12              127 (pre-operational)     unchanged
//     1 .. 10            'A' .. 'J' (0x41 .. 0x4A) unchanged
//     11                 5 (operational)           the operational period (1000 ms)
//     any other          unchanged                 unchanged
//
// The task is created held and starts with all other tasks. Destruction
// stops it: the waits end at once, and the destructor returns when the task
// no longer touches the object. The net table must outlive the producer.
#ifndef ZELGENERAL_CAN_HEARTBEATPRODUCER_H
#define ZELGENERAL_CAN_HEARTBEATPRODUCER_H

#include <atomic>
#include <cstdint>

#include "Hw/os_shell_sync.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/StoppableTask.h"

struct HeartBeatTiming {
    std::uint32_t startDelayMs = 2000;
    std::uint32_t periodMs = 100;
    std::uint32_t operationalPeriodMs = 1000;
};

class HeartBeatProducer {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kHeartBeatProducer, StackSize{0x4000}};
    static constexpr std::uint16_t kNet = 0;

    explicit HeartBeatProducer(const HeartBeatTiming& timing = HeartBeatTiming());
    // The heartbeat of another module that this program plays.
    HeartBeatProducer(const HeartBeatTiming& timing, std::int32_t module);
    ~HeartBeatProducer();
    HeartBeatProducer(const HeartBeatProducer&) = delete;
    HeartBeatProducer& operator=(const HeartBeatProducer&) = delete;

    // Sets the state byte and the period from a configuration id (the table
    // above).
    void followConfiguration(std::int32_t configurationId);

    std::uint8_t getStateByte() const { return m_state.load(); }
    std::uint32_t getPeriod() const { return m_periodMs.load(); }
    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_task.getTaskIndex(); }

private:
    void run();
    void send() const;
    // True when the wait was ended by the destructor.
    bool wait(std::uint32_t milliseconds) const;

    const HeartBeatTiming m_timing;
    const std::int32_t m_module;
    std::atomic<std::uint8_t> m_state;
    std::atomic<std::uint32_t> m_periodMs;
    OSH_Event m_stop;
    StoppableTask m_task;
};

#endif
