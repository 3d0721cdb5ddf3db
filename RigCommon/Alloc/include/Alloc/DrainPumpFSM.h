// DrainPumpFSM: supervises the drain pump's start. When its on/off output
// goes on, the started feedback must follow within 3000 ms and stay on
// while the output is on; a failed start raises EV_AUS_DRAIN_PUMP_TIMEOUT,
// a stop while running EV_AUS_DRAIN_PUMP_STOPPED (cleared by the next
// start), and both switch the output off. The feedback counts by its
// edges: one that is already on when the output goes on is no start, and
// the wait times out unless it goes off and on again.
//
//     Root ── Off      (initial; entry writes the output off)
//          ├─ OnWait   (entry: the 3000 ms start timer)
//          └─ On
//
// Inputs arrive as the database orders of the two items: the output reads
// on as a bool, or as a long above 0; the feedback as a bool, or as a float
// other than 0.
#ifndef ALLOC_DRAINPUMPFSM_H
#define ALLOC_DRAINPUMPFSM_H

#include <cstdint>
#include <memory>

#include "Hw/ZelStopWatch.h"
#include "RigCommon/NestedState.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class DbParamOrder;
class DrainPumpFSM;

class DrainPumpState : public NestedState<DrainPumpFSM, DrainPumpState> {
public:
    using NestedState::NestedState;

    // A state that does not handle a signal passes it on to its active
    // child.
    virtual void onOutputOn() { toChild(&DrainPumpState::onOutputOn); }
    virtual void onOutputOff() { toChild(&DrainPumpState::onOutputOff); }
    virtual void onCycle() { toChild(&DrainPumpState::onCycle); }
    virtual void onPumpStarted() { toChild(&DrainPumpState::onPumpStarted); }
    virtual void onPumpStopped() { toChild(&DrainPumpState::onPumpStopped); }
};

class DrainPumpFSM : public ZelFsm {
public:
    static constexpr std::int32_t kStartTimeoutMs = 3000;
    static constexpr std::int32_t kStoppedEvent = -199547;
    static constexpr std::int32_t kTimeoutEvent = -199543;

    // A null tick source is the system's tick count.
    explicit DrainPumpFSM(ZelStopWatch::TickSource ticks = nullptr);
    ~DrainPumpFSM();

    // Takes both value types, subscribes the process to both items and
    // enters Off, which switches the output off.
    void init(const ProcessIdent& process, const DataBaseIdent& outputItem, const DataBaseIdent& startedItem);
    // False for orders of other items.
    bool handleOrder(const DbParamOrder& order);
    void cycle();

    const char* getStateName() const;

private:
    class Root;
    class Off;
    class OnWait;
    class On;

    void writeOutputOff();
    void report(std::int32_t eventId, bool state);

    DataBaseAccess m_db;
    DataBaseIdent m_outputItem;
    std::int32_t m_outputType = -1;
    DataBaseIdent m_startedItem;
    std::int32_t m_startedType = -1;
    bool m_stoppedReported = false;
    ZelStopWatch m_startTimer;
    bool m_startTimerRunning = false;
    bool m_outputOnSeen = false;
    bool m_startedSeen = false;
    std::unique_ptr<Root> m_root;
    std::unique_ptr<ZelState> m_off;
    std::unique_ptr<ZelState> m_onWait;
    std::unique_ptr<ZelState> m_on;
};

#endif
