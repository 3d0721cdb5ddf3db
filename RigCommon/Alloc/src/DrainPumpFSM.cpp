/*
 * Turns the database orders of the output and the feedback into edges and runs them through the
 * states. handleOrder compares each order with the last value seen and calls the matching handler
 * on the root, which passes it down to the active state; cycle takes the same path for the start
 * timeout. The states share the machine's timer and flags and reach each other through its
 * pointers. init has to come before the first order, since it sets the two items, their value
 * types and the initial state.
 */
#include "Alloc/DrainPumpFSM.h"

#include "Base/eventreport/EventReporting.h"
#include "RigCommon/StateNames.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"

class DrainPumpFSM::Root : public DrainPumpState {
public:
    using DrainPumpState::DrainPumpState;
    void setup() override { link(nullptr, fsm().m_off.get()); }
};

class DrainPumpFSM::Off : public DrainPumpState {
public:
    using DrainPumpState::DrainPumpState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void entry() override { fsm().writeOutputOff(); }
    // The started feedback is an edge: one that is already on when the
    // output goes on does not count as a start.
    void onOutputOn() override { fsm().changeState(fsm().m_onWait.get()); }
};

class DrainPumpFSM::OnWait : public DrainPumpState {
public:
    using DrainPumpState::DrainPumpState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void entry() override
    {
        DrainPumpFSM& f = fsm();
        f.m_startTimer.startWithTimeout(kStartTimeoutMs, true);
        f.m_startTimerRunning = true;
        // A stop reported from On stays raised through Off and is cleared here, as the next start
        // begins.
        if (f.m_stoppedReported) {
            f.report(kStoppedEvent, false);
            f.m_stoppedReported = false;
        }
    }
    void onOutputOff() override { fsm().changeState(fsm().m_off.get()); }
    void onPumpStarted() override { fsm().changeState(fsm().m_on.get()); }
    void onCycle() override
    {
        DrainPumpFSM& f = fsm();
        if (f.m_startTimerRunning && f.m_startTimer.isExpired()) {
            f.m_startTimerRunning = false;
            f.report(kTimeoutEvent, true);
            f.changeState(f.m_off.get());
        }
    }
};

class DrainPumpFSM::On : public DrainPumpState {
public:
    using DrainPumpState::DrainPumpState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    // An ordered stop leaves On here. When the feedback then goes off, Off is active and ignores
    // it, so no stop event is raised.
    void onOutputOff() override { fsm().changeState(fsm().m_off.get()); }
    void onPumpStopped() override
    {
        DrainPumpFSM& f = fsm();
        f.report(kStoppedEvent, true);
        f.m_stoppedReported = true;
        f.changeState(f.m_off.get());
    }
};

DrainPumpFSM::DrainPumpFSM(ZelStopWatch::TickSource ticks)
    : m_outputItem(DataBaseIdent::own(-1)),
      m_startedItem(DataBaseIdent::own(-1)),
      m_startTimer(ticks),
      m_root(new Root(*this)),
      m_off(new Off(*this)),
      m_onWait(new OnWait(*this)),
      m_on(new On(*this))
{
    // setup links the states by the pointers held in the members, so all four must exist before
    // the first call.
    m_root->setup();
    m_off->setup();
    m_onWait->setup();
    m_on->setup();
}

DrainPumpFSM::~DrainPumpFSM() = default;

void DrainPumpFSM::init(const ProcessIdent& process, const DataBaseIdent& outputItem, const DataBaseIdent& startedItem)
{
    m_outputItem = outputItem;
    m_startedItem = startedItem;
    // The types decide how orders are read and how the output is written, so they are taken before
    // changeState enters Off, whose entry writes.
    m_outputType = m_db.getType(outputItem);
    m_startedType = m_db.getType(startedItem);
    m_db.subscribe(outputItem, process, false, true);
    m_db.subscribe(startedItem, process, false, true);
    if (m_outputType == -1) {
        DebugInfo::reportAssert("DrainPumpFSM", 190);
    }
    if (m_startedType == -1) {
        DebugInfo::reportAssert("DrainPumpFSM", 191);
    }
    changeState(m_off.get());
}

bool DrainPumpFSM::handleOrder(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == m_outputItem.id) {
        const bool on = m_outputType == DB_KIND_BOOL ? order.getBool() : order.getLong() > 0;
        // The flag follows the orders, not the state. After a timeout it is still set, so a new
        // start needs an off order and then an on order.
        if (on && !m_outputOnSeen) {
            m_root->onOutputOn();
            m_outputOnSeen = true;
        } else if (!on && m_outputOnSeen) {
            m_root->onOutputOff();
            m_outputOnSeen = false;
        }
        return true;
    }
    if (id == m_startedItem.id) {
        const bool started = m_startedType == DB_KIND_BOOL ? order.getBool() : order.getFloat() != 0.0f;
        // The feedback is tracked in Off too, where nothing acts on it. If it went on there, a
        // repeated on order in OnWait is no edge, and the 3000 ms run out.
        if (started && !m_startedSeen) {
            m_startedSeen = true;
            m_root->onPumpStarted();
        } else if (!started && m_startedSeen) {
            m_startedSeen = false;
            m_root->onPumpStopped();
        }
        return true;
    }
    return false;
}

void DrainPumpFSM::cycle()
{
    m_root->onCycle();
}

void DrainPumpFSM::writeOutputOff()
{
    // -1 is the id the constructor puts in, so there is no item to write to before init.
    if (m_outputItem.id == -1) {
        return;
    }
    if (m_outputType == DB_KIND_BOOL) {
        m_db.setBool(m_outputItem, false);
    } else {
        m_db.setLong(m_outputItem, 0);
    }
}

void DrainPumpFSM::report(std::int32_t eventId, bool state)
{
    zel::eventreport::reportEventState(eventId, state);
}

const char* DrainPumpFSM::getStateName() const
{
    return stateNameOf(getCurrentState(), {{m_onWait.get(), "OnWait"}, {m_on.get(), "On"}, {m_off.get(), "Off"}},
                       "None");
}
