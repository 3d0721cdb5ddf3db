/*
 * Averages drilling values while the hole length changes and sends each average as an MWDMail. A
 * tick runs from the root state down to the active sub-state: idle waits for collecting, the next
 * state waits for the hole to move, reading gathers sub-samples until a sample is due, and sending
 * mails it one tick later and goes back to reading. The states hold no sampling data; settings,
 * watches, sums and the mail being filled are shared through MWDDataCollectionActions. Last-sample
 * markers use the same takeSample and sendMwdMail pair but can leave from other states too.
 */
#include "IREDESLogs/MWDFsm.h"

#include <cmath>
#include <cstdio>

#include "RBInterface/RigDataPointIds.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/LocalClock.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace rb {

namespace {

// The order is that of MWDMail::values, and the net force has to stay at index 0, because
// present() treats that index specially.
const std::int32_t kValueItems[MWDMail::kValueCount] = {
    DBI_DRI_SIGNED_NET_FORCE_IN_KN, DBI_PEN_RATE_MPERHOUR, DBI_USED_FEED_PRES,
    DBI_DRI_ACTUAL_TORQUE,          DBI_DRI_STRING_RPM,    DBI_INP_V_BAILING_PRESSURE,
    DBI_INP_V_USED_CURRENT,         DBI_DRIVE_RPM};

} // namespace

namespace {

class ItemValueSource : public IMWDValueSource {
public:
    double holeLengthMetres() override
    {
        bool ok = false;
        return m_db.getFloat(DataBaseIdent::own(DBI_HOLE_LENGTH_M), ok);
    }
    double value(std::size_t k) override
    {
        bool ok = false;
        return m_db.getFloat(DataBaseIdent::own(kValueItems[k]), ok);
    }

private:
    DataBaseAccess m_db;
};

} // namespace

double MWDSampleSums::present(std::size_t value, IMWDValueSource& source)
{
    // The net force is signed and counts by its size, so that forces of opposite sign do not
    // cancel: -10 and 10 average to 10, not 0.
    const double v = source.value(value);
    return value == 0 ? std::fabs(v) : v;
}

void MWDSampleSums::add(IMWDValueSource& source)
{
    // One count covers the whole set of values, so each call has to add to every sum.
    ++m_count;
    for (std::size_t k = 0; k < m_sums.size(); ++k) {
        m_sums[k] += present(k, source);
    }
}

double MWDSampleSums::average(std::size_t value, IMWDValueSource& source) const
{
    // Without a sub-sample the present reading stands in for the average, which also avoids a
    // division by zero. Otherwise eight forces from -10 to -80 give 360 / 8 = 45.
    return m_count == 0 ? present(value, source) : m_sums[value] / m_count;
}

void MWDSampleSums::clear()
{
    m_count = 0;
    m_sums.fill(0.0);
}

// A value source passed in stays the caller's and has to outlive this object; without one, an
// ItemValueSource is created and owned here. m_pValues is set from m_ownValues, so it has to be
// declared after it.
MWDDataCollectionActions::MWDDataCollectionActions(ZelProcessBase* owner, std::int32_t firstReceiver,
                                                   std::int32_t secondReceiver, ruDedu::tools::IDebugLogger* logger,
                                                   bool sendToSecond, ZelStopWatch::TickSource ticks,
                                                   zel::time::ILocalClock* clock, IMWDValueSource* values)
    : m_pOwner(owner),
      m_firstReceiver(firstReceiver),
      m_secondReceiver(secondReceiver),
      m_pDebugLogger(logger),
      m_sendToSecond(sendToSecond),
      m_sampleWatch(ticks),
      m_subSampleWatch(ticks),
      m_pClock(clock),
      m_ownValues(values == nullptr ? std::make_unique<ItemValueSource>() : nullptr),
      m_pValues(values != nullptr ? values : m_ownValues.get())
{
    zel::assert::assertNotNull(m_pDebugLogger, "MWDDataCollectionActions::m_pDebugLogger", __FILE__, __LINE__);
    // Reads the value source already during construction, so that the first distance is measured
    // from the present hole length and not from zero.
    m_lastSamplePosition = holeLengthMm();
    m_lastSubSamplePosition = m_lastSamplePosition;
}

MWDDataCollectionActions::~MWDDataCollectionActions() = default;

double MWDDataCollectionActions::holeLengthMm()
{
    return m_pValues->holeLengthMetres() * 1000.0;
}

void MWDDataCollectionActions::trace(const char* text)
{
    // The text is passed as an argument and not as the format, so a percent sign in it is printed
    // as it is.
    m_pDebugLogger->print("%s", text);
}

// Starts a new sample from here: both watches stopped, no sums, and one single reading as the
// origin of both distances.
void MWDDataCollectionActions::resetSampling()
{
    const double h = holeLengthMm();
    m_sampleWatch.reset();
    m_subSampleWatch.reset();
    m_sums.clear();
    m_lastSamplePosition = h;
    m_lastSubSamplePosition = h;
}

void MWDDataCollectionActions::subSample()
{
    // Choice 1 samples by time and choice 0 by length; another value is reported on each call and
    // adds nothing.
    if (m_sampleChoice == 1) {
        if (m_subSampleWatch.isExpired()) {
            m_subSampleWatch.reset();
            const double h = holeLengthMm();
            // A hole that stands still adds no sub-sample, so idle readings do not weigh on the
            // average.
            if (h != m_lastSubSamplePosition) {
                m_lastSubSamplePosition = h;
                m_sums.add(*m_pValues);
            }
        } else if (!m_subSampleWatch.isRunning()) {
            // A tenth of the sample time in whole seconds, then in milliseconds: 30 gives 3000.
            // The division comes first, so 35 gives 3000 too. The watch is started again at the
            // tick after it ran out, not at once.
            m_subSampleWatch.startWithTimeout((m_sampleTime / 10) * 1000, false);
        }
    } else if (m_sampleChoice == 0) {
        const double h = holeLengthMm();
        // With a sample length of 1000 mm, a move of 62.5 mm adds nothing and one of 125 mm does.
        // The distance counts in both directions and runs on from the position reached, not from
        // the exact tenth.
        if (std::fabs(h - m_lastSubSamplePosition) >= m_sampleLength / 10.0) {
            m_sums.add(*m_pValues);
            m_lastSubSamplePosition = h;
        }
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_sampleChoice);
    }
}

// Asking changes the state: a true answer moves the sample position on and an expired watch is
// reset. It should therefore be called once per tick, and its answer acted on.
bool MWDDataCollectionActions::sampleDue()
{
    if (m_sampleChoice == 1) {
        if (m_sampleWatch.isExpired()) {
            m_sampleWatch.reset();
            const double h = holeLengthMm();
            // If the hole has not moved since the last sample, the period passes without one; the
            // sums are kept and the watch starts anew at the next call.
            if (h != m_lastSamplePosition) {
                m_lastSamplePosition = h;
                return true;
            }
            return false;
        }
        if (!m_sampleWatch.isRunning()) {
            m_sampleWatch.startWithTimeout(m_sampleTime * 1000, false);
        }
        return false;
    }
    if (m_sampleChoice == 0) {
        const double h = holeLengthMm();
        if (std::fabs(h - m_lastSamplePosition) >= m_sampleLength) {
            m_lastSamplePosition = h;
            return true;
        }
        return false;
    }
    DebugInfo::reportAssertValue(__FILE__, __LINE__, m_sampleChoice);
    return false;
}

void MWDDataCollectionActions::takeSample(bool last)
{
    // A sample not yet sent is not overwritten, and nothing is taken while the active flag is off.
    if (!m_mwdActive || m_sampleReady) {
        return;
    }
    m_mail.lastSample = last;
    // A marker carries zeros instead of readings. The sums are left alone, so a marker sent in the
    // middle of a sample does not disturb its average.
    if (last) {
        m_mail.holeLengthMm = 0.0;
        m_mail.values.fill(0.0);
    } else {
        m_mail.holeLengthMm = holeLengthMm();
        for (std::size_t k = 0; k < MWDMail::kValueCount; ++k) {
            m_mail.values[k] = m_sums.average(k, *m_pValues);
        }
        // Cleared after the averages are taken, so the next sample starts from nothing.
        m_sums.clear();
    }
    // Uses the clock passed in, or the shared local clock if there is none.
    zel::time::ILocalClock& clock = m_pClock != nullptr ? *m_pClock : zel::time::localClock();
    m_mail.time = static_cast<std::int32_t>(clock.now().toTime());
    m_sampleReady = true;
}

void MWDDataCollectionActions::sendMwdMail()
{
    if (!m_mwdActive) {
        return;
    }
    if (m_sampleReady) {
        trace("MWDDCA::sendMwdMail()\n");
        m_pOwner->send(ProcessIdent(m_firstReceiver), m_mail);
        if (m_sendToSecond) {
            m_pOwner->send(ProcessIdent(m_secondReceiver), m_mail);
        }
    }
    // Lets the next takeSample through and keeps this sample from being sent twice.
    m_sampleReady = false;
}

void MWDDataCollectionActions::updateItem(const DbParamOrder& order)
{
    switch (order.getDataBaseIdent().id) {
    case DBI_MWD_SAMPLE_CHOISE:
        m_sampleChoice = order.getLong();
        break;
    case DBI_MWD_SAMPLE_TIME:
        // Read when a watch is started, so a watch already running keeps its old timeout.
        m_sampleTime = order.getLong();
        break;
    case DBI_MWD_SAMPLE_LENGTH:
        m_sampleLength = order.getFloat();
        break;
    case DBI_RB_MWD_ACTIVE:
        m_mwdActive = order.getBool();
        break;
    case DBI_DRILLING_ACTIVE:
        m_drillingActive = order.getBool();
        break;
    case DBI_MWD_PENDINGLOGFLAG:
        m_pendingLogFlag = order.getBool();
        break;
    default:
        break;
    }
}

// States.

void MWDStates::entry()
{
    char line[64];
    // snprintf cuts a line that is too long for the buffer instead of writing past it.
    std::snprintf(line, sizeof line, "%s             entry\n", m_name);
    actions().trace(line);
}

void MWDStates::exit()
{
    char line[64];
    std::snprintf(line, sizeof line, "%s             exit\n", m_name);
    actions().trace(line);
}

// Events go down from child to child until a state overrides the handler; a state without a child
// lets them drop.
void MWDStates::onOff()
{
    if (child() != nullptr) {
        child()->onOff();
    }
}

void MWDStates::onTick()
{
    if (child() != nullptr) {
        child()->onTick();
    }
}

MWDDataCollectionActions& MWDStates::actions()
{
    return m_fsm.getActions();
}

namespace {

// The outermost state. Its entry and exit are empty, so it leaves no lines in the trace.
class MWDRootState : public MWDStates {
public:
    MWDRootState(MWDFsm& fsm, MWDStates& off) : MWDStates(fsm, "MWDRootState"), m_off(off) {}
    void setup() override { setActiveChild(&m_off); }
    void entry() override {}
    void exit() override {}

private:
    MWDStates& m_off;
};

class MWDOffState : public MWDStates {
public:
    MWDOffState(MWDFsm& fsm, MWDStates& root) : MWDStates(fsm, "MWDOffState"), m_root(root) {}
    void setup() override { setParent(&m_root); }
    void entry() override
    {
        MWDStates::entry();
        // The marker has to leave on entry, while the actions' active flag is still set;
        // MWDDataCollectionProcess updates that flag after switching the machine.
        if (actions().isPendingLog()) {
            actions().trace("MWDOffState - Send last sample\n");
            actions().takeSample(true);
            actions().sendMwdMail();
        }
        actions().resetSampling();
    }

private:
    MWDStates& m_root;
};

class MWDOnState : public MWDStates {
public:
    MWDOnState(MWDFsm& fsm, MWDStates& root, MWDStates& idle) : MWDStates(fsm, "MWDOnState"), m_root(root), m_idle(idle)
    {
    }
    void setup() override
    {
        setParent(&m_root);
        // Idle is the sub-state for the first switch-on. After that the machine comes back to the
        // sub-state it was last in, as the abort test shows.
        setActiveChild(&m_idle);
    }
    // Overridden here for all sub-states, so a switch-off works from each of them; while the
    // machine is off the event finds no taker.
    void onOff() override { m_fsm.toOff(); }

private:
    MWDStates& m_root;
    MWDStates& m_idle;
};

class MWDOnChild : public MWDStates {
public:
    MWDOnChild(MWDFsm& fsm, const char* name, MWDStates& on) : MWDStates(fsm, name), m_on(on) {}
    void setup() override { setParent(&m_on); }

private:
    MWDStates& m_on;
};

class MWDIdleState : public MWDOnChild {
public:
    MWDIdleState(MWDFsm& fsm, MWDStates& on) : MWDOnChild(fsm, "MWDIdleState", on) {}
    void onTick() override
    {
        if (actions().isCollecting()) {
            m_fsm.toWaitForHlmUpdate();
        }
    }
};

class MWDWaitForHLMUpdateState : public MWDOnChild {
public:
    MWDWaitForHLMUpdateState(MWDFsm& fsm, MWDStates& on) : MWDOnChild(fsm, "MWDWaitForHLMUpdateState", on) {}
    void entry() override
    {
        MWDStates::entry();
        // Taken anew on each entry, so movement from before does not count as the start of
        // drilling.
        actions().rememberHoleLength();
    }
    void onTick() override
    {
        if (!actions().isCollecting()) {
            // Any change of the length, however small and in either direction, starts the reading.
            m_fsm.toIdle();
        } else if (actions().holeLengthMm() != actions().getRememberedHoleLength()) {
            m_fsm.toReadData();
        }
    }
};

class MWDReadDataState : public MWDOnChild {
public:
    MWDReadDataState(MWDFsm& fsm, MWDStates& on) : MWDOnChild(fsm, "MWDReadDataState", on) {}
    void entry() override
    {
        MWDStates::entry();
        // Also runs on the way back from sending, so the next sample is measured from the hole
        // length at that moment.
        actions().resetSampling();
    }
    void onTick() override
    {
        if (!actions().isCollecting()) {
            m_fsm.toIdle();
            // The state has already changed, so nothing more may be sampled in this tick.
            return;
        }
        // Comes before the test for a due sample, so that the reading of the tick that completes
        // the sample is in its average.
        actions().subSample();
        if (actions().sampleDue()) {
            m_fsm.toSendData();
        }
    }
};

class MWDSendDataState : public MWDOnChild {
public:
    MWDSendDataState(MWDFsm& fsm, MWDStates& on) : MWDOnChild(fsm, "MWDSendDataState", on) {}
    void onTick() override
    {
        actions().trace("MWDSendDataState - Sending data\n");
        // Hole length and time are read at this tick, one after the sample fell due. Collecting is
        // not checked again: if drilling has just stopped, the sample still leaves and the reading
        // state then goes to idle.
        actions().takeSample(false);
        actions().sendMwdMail();
        m_fsm.toReadData();
    }
};

} // namespace

// The states refer to each other in a circle, and some references are bound to members not built
// yet. The constructors just store them; they are first used in setup().
struct MWDFsm::States {
    explicit States(MWDFsm& fsm)
        : root(fsm, off),
          off(fsm, root),
          on(fsm, root, idle),
          idle(fsm, on),
          waitForHlmUpdate(fsm, on),
          readData(fsm, on),
          sendData(fsm, on)
    {
    }
    MWDRootState root;
    MWDOffState off;
    MWDOnState on;
    MWDIdleState idle;
    MWDWaitForHLMUpdateState waitForHlmUpdate;
    MWDReadDataState readData;
    MWDSendDataState sendData;
};

MWDFsm::MWDFsm(ZelProcessBase* owner, std::int32_t controllingProcessId, std::int32_t firstReceiver,
               std::int32_t secondReceiver, ruDedu::tools::IDebugLogger* logger, bool sendToSecond,
               ZelStopWatch::TickSource ticks, zel::time::ILocalClock* clock, IMWDValueSource* values)
    : m_actions(std::make_unique<MWDDataCollectionActions>(owner, firstReceiver, secondReceiver, logger, sendToSecond,
                                                           ticks, clock, values)),
      m_states(std::make_unique<States>(*this)),
      m_controllingProcessId(controllingProcessId)
{
    MWDStates* all[] = {
        &m_states->root,     &m_states->off,     &m_states->on, &m_states->idle, &m_states->waitForHlmUpdate,
        &m_states->readData, &m_states->sendData};
    // Parents and first children are linked once all states exist, and before the first state
    // change, which needs them.
    for (MWDStates* state : all) {
        state->setup();
    }
    toOff();
}

// Defined here because States is a complete type in this file, which its owning pointer needs for
// deletion.
MWDFsm::~MWDFsm() = default;

void MWDFsm::subscribeItems(const ProcessIdent& process)
{
    DataBaseAccess db;
    // The same six items that updateItem handles; a new setting has to be added in both places.
    for (std::int32_t id : {DBI_MWD_SAMPLE_CHOISE, DBI_MWD_SAMPLE_TIME, DBI_MWD_SAMPLE_LENGTH, DBI_MWD_PENDINGLOGFLAG,
                            DBI_DRILLING_ACTIVE, DBI_RB_MWD_ACTIVE}) {
        db.subscribe(DataBaseIdent::own(id), process, false, true);
    }
}

void MWDFsm::tick()
{
    m_states->root.onTick();
}

void MWDFsm::setActive(bool active)
{
    if (active) {
        toOn();
    } else {
        // Goes through the root and not straight to toOff(), so that a switch-off while already
        // off does not enter the off state again and send a second marker.
        m_states->root.onOff();
    }
}

void MWDFsm::onAbort(std::int32_t sender)
{
    // Orders from other processes have been answered by the process but do not move the machine.
    if (sender == m_controllingProcessId) {
        toOff();
    }
}

void MWDFsm::onRecover(std::int32_t sender, bool active)
{
    // The item has to be on as well, so a recover does not start a collection that was switched
    // off.
    if (sender == m_controllingProcessId && active) {
        toOn();
    }
}

void MWDFsm::onStartStopHole()
{
    if (m_actions->isPendingLog()) {
        m_actions->trace("MWDFsm - Send last sample (start/stop hole)\n");
        m_actions->takeSample(true);
        m_actions->sendMwdMail();
    }
}

// Unlike the hole change this asks for no pending log; the active flag in takeSample is still a
// condition.
void MWDFsm::onBreakoutEnded()
{
    m_actions->trace("MWDFsm - Send last sample (breakout)\n");
    m_actions->takeSample(true);
    m_actions->sendMwdMail();
}

const char* MWDFsm::getStateName() const
{
    // The cast holds because the states this machine changes to are all MWDStates.
    const auto* state = static_cast<const MWDStates*>(getCurrentState());
    return state != nullptr ? state->getName() : "";
}

void MWDFsm::toOff()
{
    changeState(&m_states->off);
}
void MWDFsm::toOn()
{
    changeState(&m_states->on);
}
void MWDFsm::toIdle()
{
    changeState(&m_states->idle);
}
void MWDFsm::toWaitForHlmUpdate()
{
    changeState(&m_states->waitForHlmUpdate);
}
void MWDFsm::toReadData()
{
    changeState(&m_states->readData);
}
void MWDFsm::toSendData()
{
    changeState(&m_states->sendData);
}

} // namespace rb
