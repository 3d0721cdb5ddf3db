/*
 * Calibrates the currents of one cylinder, and of a partner moved along with it, by driving them
 * in the commanded direction and relating measured speed to current. sync() enters the state tree
 * at its root; while calibrating, Active watches the command first and then lets its substate
 * work. FindNext picks the next step: a search for the start current, a measurement, or the end,
 * where the results go to the database. Fine tuning instead regulates a single stored current. The
 * states share the ramps, targets, buffers and m_data of the machine. readCommand() must run
 * before the other steps of a pass, because it sets the cylinders they use.
 */
#include "Pos/AutoCalibrateFSM.h"

#include <algorithm>
#include <cmath>

#include "Hw/PrintList.h"
#include "Hw/os_shell_time.h"
#include "Pos/CylinderControlFSM.h"
#include "Pos/ICylinderOutput.h"
#include "Pos/IPositionData.h"
#include "Pos/IRigPosFunctions.h"
#include "Pos/IRigSpecificMoveImplementations.h"
#include "Pos/LinkRegulatorFSM.h"
#include "Pos/PosCylinderData.h"
#include "Pos/PosLinkData.h"
#include "RigCommon/StateNames.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

// Passed to isComplete() as the current limit when deciding whether a direction has enough points;
// fine tuning asks with its own, lower limit.
constexpr int kCompleteLimit = 800;
constexpr int kFineTuneCompleteLimit = 700;
// The search adds its first step before it drives anything, so the first current put out is 300 +
// 32 = 332.
constexpr std::int32_t kSearchStartTarget = 300;
constexpr std::int32_t kSearchFirstStep = 32;
constexpr std::int32_t kSearchPauseMs = 1000;
constexpr std::int32_t kMeasureBaseMs = 1500;
constexpr std::int32_t kFineTuneRampInMs = 1500;
constexpr double kCommandThreshold = 0.9;

} // namespace

// Entry point for sync, stop and selection; its initial substate is Idle.
class AutoCalibrateFSM::Root : public AutoCalibrateFSMState {
public:
    using AutoCalibrateFSMState::AutoCalibrateFSMState;
    void setup() override { link(nullptr, fsm().m_idle.get()); }
};

// Rests until a cylinder is selected. The outputs are written here only if the owner asked for it
// in the constructor, so otherwise another user of the same valves is not overwritten from this
// state.
class AutoCalibrateFSM::Idle : public AutoCalibrateFSMState {
public:
    using AutoCalibrateFSMState::AutoCalibrateFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void entry() override { fsm().setBool(fsm().m_impl.calibOutputItems.saveEnable, false); }
    void onSync() override
    {
        if (fsm().m_idleOutputStop) {
            fsm().stopOutputs();
        }
    }
    void onCylinderSelected() override
    {
        fsm().resetCalibration();
        fsm().m_machine.changeState(fsm().m_standBy.get());
    }
};

// Waits for a command with the outputs at 0. A move request takes precedence over a calibration
// command.
class AutoCalibrateFSM::StandBy : public AutoCalibrateFSMState {
public:
    using AutoCalibrateFSMState::AutoCalibrateFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void onSync() override
    {
        AutoCalibrateFSM& f = fsm();
        // Has to come first: besides the command it refreshes m_moveRequest and the cylinder pair
        // used below.
        const double command = f.readCommand();
        if (f.m_moveRequest) {
            f.m_machine.changeState(f.m_move.get());
        } else if (std::fabs(command) >= kCommandThreshold) {
            // The direction is fixed here for the whole stay in Active; a command of -0.95 gives
            // -1. A reversal therefore has to come back through StandBy.
            f.m_direction = command >= 0.0 ? 1 : -1;
            f.m_machine.changeState(f.m_fineTune ? static_cast<ZelState*>(f.m_fineTuneState.get())
                                                 : static_cast<ZelState*>(f.m_findNext.get()));
        } else {
            f.stopOutputs();
        }
    }
    void onStop() override { fsm().m_machine.changeState(fsm().m_idle.get()); }
};

// Manual positioning between calibration runs, with the move conditions deactivated for as long as
// the state lasts.
class AutoCalibrateFSM::Move : public AutoCalibrateFSMState {
public:
    using AutoCalibrateFSMState::AutoCalibrateFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void entry() override
    {
        AutoCalibrateFSM& f = fsm();
        bool ok = false;
        // The former value is kept so that exit() restores the conditions only if this state
        // deactivated them; a deactivation made elsewhere stays in force.
        m_wasDeactivated = f.m_db.getBool(DataBaseIdent::own(f.m_impl.deactMoveConditionsItem), ok);
        if (!m_wasDeactivated) {
            f.setBool(f.m_impl.deactMoveConditionsItem, true);
        }
        // The present links go into manual mode (false), so the velocities that manualMove() sets
        // as references are what drives them.
        f.m_chain.startLinks(f.m_chain.rigPosFunctions->getPresentLinks(), false);
        f.m_chain.startCylinders();
    }
    void exit() override
    {
        fsm().stopOutputs();
        if (!m_wasDeactivated) {
            fsm().setBool(fsm().m_impl.deactMoveConditionsItem, false);
        }
    }
    void onSync() override
    {
        AutoCalibrateFSM& f = fsm();
        f.readCommand();
        if (!f.m_moveRequest) {
            f.m_machine.changeState(f.m_standBy.get());
        }
        f.manualMove();
    }
    void onStop() override { fsm().m_machine.changeState(fsm().m_idle.get()); }

private:
    bool m_wasDeactivated = false;
};

// Parent of the calibration steps. It decides in each pass whether the substate may go on or
// whether the currents have to be ramped down first.
class AutoCalibrateFSM::Active : public AutoCalibrateFSMState {
public:
    using AutoCalibrateFSMState::AutoCalibrateFSMState;
    void setup() override { link(fsm().m_root.get(), fsm().m_findNext.get()); }
    void entry() override
    {
        m_stopRequested = false;
        AutoCalibrateFSM& f = fsm();
        f.m_rampA = f.m_rampB = 0;
        f.m_targetA = f.m_targetB = 0;
    }
    // Clears the displayed values on the way out. In fine tuning the result is saved here, which
    // relies on fineTuneExit() having added the tuned point to m_data before.
    void exit() override
    {
        AutoCalibrateFSM& f = fsm();
        f.setLong(f.m_impl.calibOutputItems.status, kStatusNone);
        f.stopOutputs();
        f.setLong(f.m_impl.calibOutputItems.outputCylCurr, 0);
        f.setFloat(f.m_impl.calibOutputItems.cylRelativeVelocity, 0.0);
        f.setFloat(f.m_impl.calibOutputItems.cylReferenceVel, 0.0);
        if (f.m_fineTune) {
            f.saveCalibration();
        }
    }
    void onSync() override
    {
        AutoCalibrateFSM& f = fsm();
        const double command = f.readCommand();
        bool stopPath = std::fabs(command) < kCommandThreshold || m_stopRequested;
        if (!stopPath) {
            // The command is at least 0.9 in size here, so rounding yields its sign: 0.95 becomes
            // 1 and -0.95 becomes -1. A reversal matters only while a ramp is still up.
            const int rounded = static_cast<int>(std::round(command));
            if (rounded != f.m_direction) {
                stopPath = f.m_rampA != 0 || (f.m_cylinderB >= 0 && f.m_rampB != 0);
            }
        }
        if (!stopPath) {
            // Hands the pass on to the current substate; on the stop path the substate gets no
            // call, so it cannot set new targets against the ramp-down.
            AutoCalibrateFSMState::onSync();
            return;
        }
        // Targets of 0 are set again in each stopping pass, and the state is left only when both
        // ramps have reached 0, so the valve currents are not cut off abruptly.
        f.m_targetA = f.m_targetB = 0;
        f.rampOutputs();
        if (f.m_verbose) {
            printText("%d ", f.m_rampA);
        }
        if (f.m_rampA == 0 && (f.m_cylinderB < 0 || f.m_rampB == 0)) {
            f.m_machine.changeState(m_stopRequested ? static_cast<ZelState*>(f.m_idle.get())
                                                    : static_cast<ZelState*>(f.m_standBy.get()));
        }
    }
    // Only notes the request, unlike StandBy and Move, which go to Idle at once: the ramp-down in
    // onSync() has to finish first.
    void onStop() override { m_stopRequested = true; }

private:
    bool m_stopRequested = false;
};

// Looks for the smallest current at which a cylinder starts to move, first for cylinder A, then
// for its partner.
class AutoCalibrateFSM::SearchStartCurrent : public AutoCalibrateFSMState {
public:
    using AutoCalibrateFSMState::AutoCalibrateFSMState;
    void setup() override { link(fsm().m_active.get(), nullptr); }
    void entry() override
    {
        AutoCalibrateFSM& f = fsm();
        // Both cylinders begin at the same target, but searchStep() raises only the one whose
        // start current is still missing.
        f.m_targetA = f.m_targetB = kSearchStartTarget;
        f.m_searchStep = kSearchFirstStep;
        f.m_rampTimer.startWithTimeout(0, true);
        // The old points of this direction are dropped, while the start current is carried over
        // the clear. A cylinder that already has one is thus not searched again.
        for (int i = 0; i < 2; ++i) {
            const int start = f.m_data[i].getStartCurrent(f.m_direction);
            f.m_data[i].clear(f.m_direction);
            f.m_data[i].setStartCurrent(f.m_direction, start);
        }
        f.setLong(f.m_impl.calibOutputItems.status, kStatusSearch);
        f.m_buffers[0].resize(12);
        f.m_buffers[1].resize(12);
    }
    void onSync() override
    {
        AutoCalibrateFSM& f = fsm();
        f.searchStep();
        if (f.isSearchFinished()) {
            f.m_machine.changeState(f.m_findNext.get());
        }
    }
};

// Ramps to the targets chosen by findNext(), samples the speed on the way and stores one point per
// cylinder when the time is up.
class AutoCalibrateFSM::Measure : public AutoCalibrateFSMState {
public:
    Measure(AutoCalibrateFSM& fsm, ZelStopWatch::TickSource ticks) : AutoCalibrateFSMState(fsm), m_timer(ticks) {}
    void setup() override { link(fsm().m_active.get(), nullptr); }
    void entry() override
    {
        AutoCalibrateFSM& f = fsm();
        f.m_buffers[0].resize(5);
        f.m_buffers[1].resize(5);
        // The larger remaining distance of the two cylinders sets the time, since both must have
        // arrived before the point is stored.
        std::int32_t left = std::abs(f.m_targetA - f.m_rampA);
        if (f.m_cylinderB >= 0) {
            left = std::max(left, std::abs(f.m_targetB - f.m_rampB));
        }
        // The ramp moves about one unit per 3 ms, so 5 ms per unit leaves time to settle: with 200
        // units left the timeout is 1500 + 1000 = 2500 ms, of which the ramp takes about 600.
        m_timer.startWithTimeout(kMeasureBaseMs + 5 * left, true);
        // The search restarts this timer with its own timeouts, so the last ramp time is taken
        // anew; a stale one would give the first ramp step a wrong length.
        f.m_rampTimer.start(true);
        f.m_lastRampTime = f.m_rampTimer.getTime();
    }
    void onSync() override
    {
        AutoCalibrateFSM& f = fsm();
        f.rampOutputs();
        f.measure();
        if (m_timer.isExpired()) {
            f.storeMeasurements();
            f.m_machine.changeState(f.m_findNext.get());
        }
    }

private:
    ZelStopWatch m_timer;
};

// Junction between the steps: searching and measuring both return here, and findNext() leaves
// again in the next pass.
class AutoCalibrateFSM::FindNext : public AutoCalibrateFSMState {
public:
    using AutoCalibrateFSMState::AutoCalibrateFSMState;
    void setup() override { link(fsm().m_active.get(), nullptr); }
    void onSync() override { fsm().findNext(); }
};

class AutoCalibrateFSM::FineTune : public AutoCalibrateFSMState {
public:
    using AutoCalibrateFSMState::AutoCalibrateFSMState;
    void setup() override { link(fsm().m_active.get(), nullptr); }
    void entry() override { fsm().fineTuneEntry(); }
    void exit() override { fsm().fineTuneExit(); }
    void onSync() override { fsm().fineTuneStep(); }
};

// Saves on entry, then ramps down and stays until Active sees the command released or reversed, or
// a stop.
class AutoCalibrateFSM::Done : public AutoCalibrateFSMState {
public:
    using AutoCalibrateFSMState::AutoCalibrateFSMState;
    void setup() override { link(fsm().m_active.get(), nullptr); }
    void entry() override
    {
        AutoCalibrateFSM& f = fsm();
        f.m_targetA = f.m_targetB = 0;
        f.saveCalibration();
        f.setLong(f.m_impl.calibOutputItems.status, kStatusDone);
        // Undo is offered only now that the database holds new values; resetCalibration()
        // withdraws it.
        f.setBool(f.m_impl.calibOutputItems.undoEnable, true);
    }
    void onSync() override
    {
        AutoCalibrateFSM& f = fsm();
        f.rampOutputs();
        if (f.m_verbose && f.m_rampA != 0) {
            printText("%d ", f.m_rampA);
        }
    }
};

AutoCalibrateFSM::AutoCalibrateFSM(IRigSpecificMoveImplementations& implementations, bool idleOutputStop,
                                   ZelStopWatch::TickSource ticks)
    : m_impl(implementations),
      m_links(implementations.getLinks()),
      m_cylinders(implementations.getCylinders()),
      m_ticks(ticks != nullptr ? ticks : OSH_getTickCount),
      m_chain("AutoCalibrateFSM", implementations, m_ticks),
      m_buffers(2),
      m_rampTimer(m_ticks),
      m_tickTime(static_cast<std::int32_t>(5 * implementations.getCycleTimeMs())),
      m_tickTimer(m_ticks),
      m_idleOutputStop(idleOutputStop)
{
    m_cylinderFlags = ZelVector<bool>(m_chain.cylinderCount, false);
    m_lastCurrents = ZelVector<long>(m_chain.cylinderCount, 0);
    const double sampleSeconds = m_tickTime / 1000.0;
    for (long i = 0; i < m_chain.cylinderCount; ++i) {
        // A copy of the cylinder's parameters, so the developer commands in handleOrder() change
        // the calibration alone and not the cylinder's own regulator parameters.
        m_regulatorParams.emplace_back(new PIRegulatorParams(m_cylinders[i]->getRegulatorParams()));
        // The sample time equals the tick period of five cycles on which fineTuneStep() updates
        // the regulators. A cycle of 20 ms gives 100 ms, passed as 0.1 s.
        m_velocityRegulators.emplace_back(new PIRegulator(sampleSeconds, m_regulatorParams.back().get(), false));
    }
    m_chain.stop();
    m_root.reset(new Root(*this));
    m_idle.reset(new Idle(*this));
    m_standBy.reset(new StandBy(*this));
    m_move.reset(new Move(*this));
    m_active.reset(new Active(*this));
    m_search.reset(new SearchStartCurrent(*this));
    m_measure.reset(new Measure(*this, m_ticks));
    m_findNext.reset(new FindNext(*this));
    m_fineTuneState.reset(new FineTune(*this));
    m_done.reset(new Done(*this));
    // The links are made only after all states exist, because setup() fetches pointers to other
    // states; linking during construction would pick up null pointers.
    for (ZelState* state :
         std::initializer_list<ZelState*>{m_root.get(), m_idle.get(), m_standBy.get(), m_move.get(),
                                                       m_active.get(), m_search.get(), m_measure.get(),
                                                       m_findNext.get(), m_fineTuneState.get(), m_done.get()}) {
        state->setup();
    }
}

AutoCalibrateFSM::~AutoCalibrateFSM() = default;

// Idle is the name used for any state not listed. Active is not listed, as its substates stand for
// it.
const char* AutoCalibrateFSM::getStateName() const
{
    return stateNameOf(m_machine.getCurrentState(),
                       {{m_standBy.get(), "StandBy"},
                        {m_move.get(), "Move"},
                        {m_search.get(), "SearchStartCurrent"},
                        {m_measure.get(), "Measure"},
                        {m_findNext.get(), "FindNext"},
                        {m_fineTuneState.get(), "FineTune"},
                        {m_done.get(), "Done"}},
                       "Idle");
}

void AutoCalibrateFSM::sync()
{
    m_root->onSync();
}

void AutoCalibrateFSM::stop()
{
    m_root->onStop();
}

void AutoCalibrateFSM::selectCylinder(short cylinder)
{
    // Only noted here; readCommand() makes it cylinder A in the next pass that reads the command.
    // Until then m_cylinderA is the former one, which the comparison below needs.
    m_requestedCylinder = cylinder;
    if (cylinder != m_cylinderA) {
        resetCalibration();
        setBool(m_impl.calibOutputItems.undoEnable, false);
        if (m_fineTune) {
            // The item holds the index of the current minus one, since the first (minimum) is not
            // tuned. With two ids the value is 0, which fineTuneEntry() turns into index 1, the
            // maximum.
            setLong(m_impl.calibOutputItems.selExtraCalibValue,
                    static_cast<std::int32_t>(m_impl.cylinderCurrentIds.getNegativeIds().getSize() - 2));
        }
    }
    m_root->onCylinderSelected();
}

void AutoCalibrateFSM::setFineTuneMode(bool on)
{
    // Only switching on from off starts a new round; repeating the call keeps the directions
    // already tuned.
    const bool changedOn = on && !m_fineTune;
    m_fineTune = on;
    if (changedOn) {
        m_negativeTuned = m_positiveTuned = false;
        setLong(m_impl.calibOutputItems.selExtraCalibValue,
                static_cast<std::int32_t>(m_impl.cylinderCurrentIds.getNegativeIds().getSize() - 2));
    }
}

// Reacts to the command item alone; the argument is read from the separate data item, which must
// therefore be written before the command.
void AutoCalibrateFSM::handleOrder(const DbParamOrder& order)
{
    if (order.getDataBaseIdent().id != m_impl.developerCommandItems.command) {
        return;
    }
    bool ok = false;
    const double data = m_db.getFloat(DataBaseIdent::own(m_impl.developerCommandItems.data), ok);
    switch (order.getLong()) {
    // Given in seconds, kept in milliseconds: 0.5 becomes 500. It is the time the search holds
    // each trial current.
    case 150: m_stepTime = static_cast<std::int32_t>(data * 1000.0); break;
    case 141:
        if (!m_regulatorParams.empty()) {
            m_regulatorParams[0]->gain = data;
        }
        break;
    case 142:
        if (!m_regulatorParams.empty()) {
            m_regulatorParams[0]->integrationTime = data;
        }
        break;
    case 151: m_verbose = data > 0.5; break;
    default: break;
    }
}

void AutoCalibrateFSM::setLong(std::int32_t item, std::int32_t value)
{
    m_db.setLong(DataBaseIdent::own(item), value);
}

void AutoCalibrateFSM::setFloat(std::int32_t item, double value)
{
    m_db.setFloat(DataBaseIdent::own(item), value);
}

void AutoCalibrateFSM::setBool(std::int32_t item, bool value)
{
    m_db.setBool(DataBaseIdent::own(item), value);
}

std::int32_t AutoCalibrateFSM::readLong(std::int32_t item, std::int32_t element)
{
    bool ok = false;
    return m_db.getLong(DataBaseIdent(item, -3, element), ok);
}

// A cylinder without data yields 0.0, so callers that divide by the result have to check it, as
// measure() does.
double AutoCalibrateFSM::maxVelocityOf(short cylinder) const
{
    const PosCylinderData* data = m_cylinders[cylinder];
    return data != nullptr ? data->getMaxVelocity() : 0.0;
}

const ZelVector<std::int32_t>& AutoCalibrateFSM::currentIdsOf(int direction) const
{
    return direction < 0 ? m_impl.cylinderCurrentIds.getNegativeIds() : m_impl.cylinderCurrentIds.getPositiveIds();
}

// Fetches the command and settles which cylinders take part: A is the requested one, B another
// flagged one or -1 if there is none. If several others are flagged, the last becomes B.
double AutoCalibrateFSM::readCommand()
{
    m_cylinderB = -1;
    double command = 0.0;
    m_chain.rigPosFunctions->getCalibrationCommand(m_requestedCylinder, m_cylinderFlags, command, m_moveRequest);
    for (long i = 0; i < m_cylinderFlags.getSize(); ++i) {
        if (m_cylinderFlags[i] && i != m_requestedCylinder) {
            m_cylinderB = static_cast<short>(i);
        }
    }
    m_cylinderA = m_requestedCylinder;
    return command;
}

void AutoCalibrateFSM::resetCalibration()
{
    setBool(m_impl.calibOutputItems.saveEnable, false);
    setBool(m_impl.calibOutputItems.undoEnable, false);
    m_data[0].clear(0);
    m_data[1].clear(0);
}

void AutoCalibrateFSM::writeCurrents(const ZelVector<long>& currents)
{
    m_chain.cylinderOutput->writeOutputs(currents);
}

// Also overwrites m_lastCurrents. The search repeats those while it waits, so without this the
// pause would put the former current out again.
void AutoCalibrateFSM::writeZeroCurrents()
{
    m_chain.currents.fill(0);
    m_lastCurrents = m_chain.currents;
    writeCurrents(m_chain.currents);
}

// Beyond writing 0 this stops the cylinder controls, which Move uses; m_lastCurrents stays as it
// was.
void AutoCalibrateFSM::stopOutputs()
{
    m_chain.currents.fill(0);
    writeCurrents(m_chain.currents);
    for (auto& control : m_chain.cylinderControls) {
        control->stop();
    }
}

bool AutoCalibrateFSM::isDataComplete(int i, int direction, int currentLimit)
{
    return m_data[i].isComplete(maxVelocityOf(cylinderOf(i)), currentLimit, direction);
}

// A missing partner counts as complete, so a single cylinder is judged on its own data.
bool AutoCalibrateFSM::isDirectionComplete(int direction, int currentLimit)
{
    return isDataComplete(0, direction, currentLimit) &&
           (m_cylinderB < 0 || isDataComplete(1, direction, currentLimit));
}

// Moves both ramps towards their targets and writes the currents. Ramps and targets are
// magnitudes; the sign comes in only with m_direction at the output.
void AutoCalibrateFSM::rampOutputs()
{
    const std::int32_t t = m_rampTimer.getTime();
    // One unit of current per 3 ms: 20 ms since the last call give a step of 6.
    const std::int32_t step = (t - m_lastRampTime) / 3;
    m_lastRampTime = t;
    for (int i = 0; i < partners(); ++i) {
        const std::int32_t start = m_data[i].getStartCurrent(m_direction);
        std::int32_t& ramp = rampOf(i);
        const std::int32_t target = targetOf(i);
        // The range below the start current moves nothing, so it is skipped upwards here and
        // downwards below. With a start of 300, a target of 0 and a step of 6, a ramp of 302 falls
        // to 296 and is put to 0.
        if (ramp < start) {
            ramp = start;
        }
        if (ramp < target) {
            ramp = std::min(target, ramp + step);
        } else if (ramp > target) {
            ramp = std::max(target, ramp - step);
        }
        if (ramp < start) {
            ramp = 0;
        }
    }
    for (long i = 0; i < m_chain.cylinderCount; ++i) {
        if (!m_cylinderFlags[i]) {
            m_chain.currents[i] = 0;
        } else if (i == m_cylinderA) {
            m_chain.currents[i] = m_direction * m_rampA;
            setLong(m_impl.calibOutputItems.outputCylCurr, m_direction * m_rampA);
            const double speed = m_chain.positionData->getCylinderSpeed(m_cylinderA);
            // Relative to the fine tuning reference. Measure calls measure() after this and
            // replaces both values by ones based on the maximum velocity; fineTuneStep() calls it
            // before, so there these remain.
            setFloat(m_impl.calibOutputItems.cylRelativeVelocity,
                     m_fineTuneReference != 0.0 ? speed / m_fineTuneReference : 0.0);
            setFloat(m_impl.calibOutputItems.cylReferenceVel, m_fineTuneReference);
        } else {
            // Reached by each flagged cylinder other than A, all of which get the partner's
            // current.
            m_chain.currents[i] = m_direction * m_rampB;
        }
    }
    m_lastCurrents = m_chain.currents;
    writeCurrents(m_chain.currents);
}

void AutoCalibrateFSM::measure()
{
    ZelVector<double> speeds(m_chain.cylinderCount, 0.0);
    m_chain.positionData->getCylinderSpeeds(speeds);
    const double speedA = speeds[m_cylinderA];
    // Speeds of exactly 0 are left out so they do not pull the mean down; the magnitude is stored,
    // as m_data keeps the directions apart.
    if (speedA != 0.0) {
        m_buffers[0].add(std::fabs(speedA));
    }
    if (m_cylinderB >= 0 && speeds[m_cylinderB] != 0.0) {
        m_buffers[1].add(std::fabs(speeds[m_cylinderB]));
    }
    const double maxVelocity = maxVelocityOf(m_cylinderA);
    setFloat(m_impl.calibOutputItems.cylReferenceVel, maxVelocity * m_direction);
    // Positive when the cylinder moves in the commanded direction.
    setFloat(m_impl.calibOutputItems.cylRelativeVelocity,
             maxVelocity != 0.0 ? speedA / maxVelocity * m_direction : 0.0);
    if (m_verbose) {
        ZelString text;
        text.format("%d\t%d\t%f\t%f", m_targetA, m_rampA, m_buffers[0].getMean(), m_buffers[0].getStdDev());
        writeDeveloperLogKind0(text, 0);
    }
}

// Tells whether one of the cylinders moves. The mean is taken over signed speeds, so jitter around
// standstill cancels out instead of adding up to a movement.
bool AutoCalibrateFSM::checkMovement()
{
    m_buffers[0].add(m_chain.positionData->getCylinderSpeed(m_cylinderA));
    if (std::fabs(m_buffers[0].getMean()) > m_cylinders[m_cylinderA]->getMovementThreshold()) {
        return true;
    }
    if (m_cylinderB >= 0) {
        m_buffers[1].add(m_chain.positionData->getCylinderSpeed(m_cylinderB));
        return std::fabs(m_buffers[1].getMean()) > m_cylinders[m_cylinderB]->getMovementThreshold();
    }
    return false;
}

bool AutoCalibrateFSM::isSearchFinished()
{
    return m_data[0].hasStartCurrent(m_direction) &&
           (m_cylinderB < 0 || m_data[1].hasStartCurrent(m_direction));
}

// One pass of the search: raise the current until something moves, go back one step, halve the
// step and try again, until a step of 1 finds the start current.
void AutoCalibrateFSM::searchStep()
{
    const int k = m_data[0].hasStartCurrent(m_direction) ? 1 : 0;
    std::int32_t& target = targetOf(k);
    // Sampled before the timer check, so the speeds seen during the waiting time are in the mean
    // when the decision is made.
    const bool moving = checkMovement();
    if (!m_rampTimer.isExpired()) {
        writeCurrents(m_lastCurrents);
        return;
    }
    if (moving) {
        if (m_searchStep > 1) {
            writeZeroCurrents();
            setLong(m_impl.calibOutputItems.outputCylCurr, 0);
            // Back to the last current without movement. If 396 moves with a step of 32, the
            // search returns to 364 and goes on with 16, so 380 is tried next.
            target -= m_searchStep;
            m_searchStep /= 2;
            m_rampTimer.startWithTimeout(kSearchPauseMs, true);
        } else {
            // With a step of 1 the target is the lowest current that moved, one above a current
            // that did not.
            m_data[k].setStartCurrent(m_direction, target);
        }
        // Speeds from the last trial would otherwise count as movement in the next one.
        m_buffers[0].reset();
        m_buffers[1].reset();
        return;
    }
    // Steps of 8 or less alternate with a pause at 0, so each fine trial starts from standstill;
    // the coarse steps of 32 and 16 follow each other directly.
    if (m_paused || m_searchStep > 8) {
        target += m_searchStep;
        for (long i = 0; i < m_chain.cylinderCount; ++i) {
            const bool driven = k == 0 ? i == m_cylinderA : (m_cylinderFlags[i] && i != m_cylinderA);
            m_chain.currents[i] = driven ? m_direction * target : 0;
            if (driven) {
                setLong(m_impl.calibOutputItems.outputCylCurr, m_direction * target);
            }
        }
        m_lastCurrents = m_chain.currents;
        writeCurrents(m_chain.currents);
        m_rampTimer.startWithTimeout(m_stepTime, true);
        m_paused = false;
    } else {
        writeZeroCurrents();
        setLong(m_impl.calibOutputItems.outputCylCurr, 0);
        m_rampTimer.startWithTimeout(kSearchPauseMs, true);
        m_buffers[0].reset();
        m_buffers[1].reset();
        m_paused = true;
    }
}

// Chooses the next step in a fixed order: missing start currents, then the end if both directions
// are complete, otherwise a measurement.
void AutoCalibrateFSM::findNext()
{
    if (!m_data[0].hasStartCurrent(m_direction) ||
        (m_cylinderB >= 0 && !m_data[1].hasStartCurrent(m_direction))) {
        m_machine.changeState(m_search.get());
        return;
    }
    if (isDirectionComplete(-1, kCompleteLimit) && isDirectionComplete(1, kCompleteLimit)) {
        m_machine.changeState(m_done.get());
        return;
    }
    std::int32_t status = kStatusNextPoint;
    if (isDirectionComplete(m_direction, kCompleteLimit)) {
        for (int i = 0; i < partners(); ++i) {
            // This direction is finished but the other is not: the cylinder runs on at the current
            // for its maximum velocity, and the done status shows that the direction can be
            // reversed.
            targetOf(i) = m_data[i].getCurrent(m_direction, maxVelocityOf(cylinderOf(i)));
        }
        status = kStatusDone;
    } else {
        for (int i = 0; i < partners(); ++i) {
            targetOf(i) = m_data[i].getNextCurrent(m_direction);
        }
    }
    setLong(m_impl.calibOutputItems.status, status);
    m_machine.changeState(m_measure.get());
}

void AutoCalibrateFSM::storeMeasurements()
{
    // Evaluated before the loop, so adding A's point cannot keep B's point of the same measurement
    // from being stored.
    const bool complete = isDirectionComplete(m_direction, kCompleteLimit);
    for (int i = 0; i < 2; ++i) {
        const double mean = m_buffers[i].getSize() > 0 ? m_buffers[i].getSum() / m_buffers[i].getSize() : 0.0;
        // A mean of 0 means no usable samples and gives no point. The target is stored instead of
        // the ramp, which relies on Measure's timeout letting the ramp arrive.
        if (mean != 0.0 && !complete) {
            m_data[i].addPoint(m_direction, targetOf(i), mean / m_velocityScale);
        }
    }
}

void AutoCalibrateFSM::fineTuneEntry()
{
    setLong(m_impl.calibOutputItems.status, kStatusFineTune);
    m_extraIndex = readLong(m_impl.calibOutputItems.selExtraCalibValue);
    // The item counts from the first current above the minimum, hence the offset of one: 0 selects
    // index 1.
    const long j = m_extraIndex + 1;
    if (m_verbose) {
        printText("Extra Calib Value=%ld\n", j);
    }
    const ZelVector<double>& fractions = m_impl.cylinderCurrentIds.getVelocityFractions();
    double factor = 0.0;
    if (j >= 0 && j < fractions.getSize()) {
        factor = fractions[j];
    } else {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    m_fineTuneReference = maxVelocityOf(m_cylinderA) * factor;
    m_rampTimer.startWithTimeout(kFineTuneRampInMs, true);
    m_tickTimer.startWithTimeout(m_tickTime, true);
    m_lastRampTime = m_rampTimer.getTime();
    for (int i = 0; i < partners(); ++i) {
        const short cylinder = cylinderOf(i);
        m_buffers[i].resize(5);
        m_velocityRegulators[cylinder]->reset();
        // Complete data from this calibration give the starting current; otherwise the stored
        // currents are used, the first id serving as the start current that rampOutputs() needs.
        if (isDataComplete(i, m_direction, kFineTuneCompleteLimit)) {
            m_fineTuneStart[i] = m_data[i].getCurrent(m_direction, m_fineTuneReference);
        } else {
            const ZelVector<std::int32_t>& ids = currentIdsOf(m_direction);
            m_fineTuneStart[i] = readLong(ids[j], cylinder);
            if (m_verbose) {
                printText("finetune current:%d\n", m_fineTuneStart[i]);
            }
            m_data[i].setStartCurrent(m_direction, readLong(ids[0], cylinder));
        }
        // The ramp begins at the start current, not at 0, as nothing moves below it.
        rampOf(i) = m_data[i].getStartCurrent(m_direction);
    }
}

void AutoCalibrateFSM::fineTuneStep()
{
    measure();
    const bool tick = m_tickTimer.isExpired();
    if (tick) {
        const std::int32_t elapsed = m_tickTimer.getTime();
        // The overrun is taken off the next period to hold the average: with a period of 100 and
        // 107 elapsed, the next timeout is 93.
        m_tickTimer.startWithTimeout(2 * m_tickTime - elapsed, true);
    }
    for (int i = 0; i < partners(); ++i) {
        const double mean = m_buffers[i].getMean();
        const double error = m_fineTuneReference - mean / m_velocityScale;
        if (m_verbose) {
            printTextXY(2, 3 + i, "Error = %f, RealVel = %f                                  ", error, mean);
        }
        std::int32_t& target = targetOf(i);
        // During the ramp-in the target stays at the starting current, so the regulator does not
        // integrate the error of the acceleration.
        if (!m_rampTimer.isExpired()) {
            target = m_fineTuneStart[i];
        } else if (tick) {
            const short cylinder = cylinderOf(i);
            // The regulator's output is a correction in thousandths on top of the starting
            // current: 500 with an output of 0.0257 gives 525. Between ticks the target is kept.
            target = m_fineTuneStart[i] +
                     static_cast<std::int32_t>(std::trunc(1000.0 * m_velocityRegulators[cylinder]->update(error)));
            // A target below the start current would make rampOutputs() switch the current to 0.
            target = std::max(target, static_cast<std::int32_t>(m_data[i].getStartCurrent(m_direction)));
        }
        m_fineTuneCurrent[i] = target;
    }
    rampOutputs();
    if (m_verbose) {
        for (int i = 0; i < partners(); ++i) {
            printTextXY(2, 5 + i, "Target = %d, Ramp=%d, dir=%d                  ", targetOf(i), rampOf(i),
                        m_direction);
        }
    }
}

void AutoCalibrateFSM::fineTuneExit()
{
    bool tuned = true;
    for (int i = 0; i < partners(); ++i) {
        m_data[i].addPoint(m_direction, m_fineTuneCurrent[i], m_fineTuneReference);
        // A direction counts as tuned only if no cylinder ended below the current it started from.
        tuned = tuned && !(m_fineTuneCurrent[i] < m_fineTuneStart[i]);
    }
    if (tuned) {
        (m_direction < 0 ? m_negativeTuned : m_positiveTuned) = true;
    }
    if (m_negativeTuned && m_positiveTuned) {
        const long n = m_impl.cylinderCurrentIds.getNegativeIds().getSize();
        if (n > 2) {
            // Steps down by one and wraps to the top. With n = 4 the value goes 2, 1, 0 and then 2
            // again; with two ids there is just one value, so nothing is changed.
            setLong(m_impl.calibOutputItems.selExtraCalibValue,
                    static_cast<std::int32_t>((m_extraIndex + n - 2) % (n - 1)));
        }
        m_negativeTuned = m_positiveTuned = false;
    }
}

void AutoCalibrateFSM::saveCalibration()
{
    if (m_fineTune) {
        // Uses the index read at entry, not the database item, which fineTuneExit() may already
        // have moved on to the next value.
        const long j = m_extraIndex + 1;
        const ZelVector<std::int32_t>& ids = currentIdsOf(m_direction);
        if (j < 0 || j >= ids.getSize()) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
            return;
        }
        for (int i = 0; i < partners(); ++i) {
            m_db.setLong(DataBaseIdent(ids[j], -3, cylinderOf(i)),
                         m_data[i].getCurrent(m_direction, m_fineTuneReference));
        }
        return;
    }
    const ZelVector<double>& fractions = m_impl.cylinderCurrentIds.getVelocityFractions();
    for (int direction : {-1, 1}) {
        for (int i = 0; i < partners(); ++i) {
            // An incomplete direction is skipped and keeps its stored currents.
            if (!isDataComplete(i, direction, kCompleteLimit)) {
                continue;
            }
            const short cylinder = cylinderOf(i);
            const ZelVector<std::int32_t>& ids = currentIdsOf(direction);
            for (long n = 0; n < ids.getSize(); ++n) {
                // Ids and fractions are matched by position, so the lists must be equally long.
                // For fractions 0.0 and 1.0 and a maximum velocity of 0.2, the currents at 0 and
                // at 0.2 are written.
                m_db.setLong(DataBaseIdent(ids[n], -3, cylinder),
                             m_data[i].getCurrent(direction, maxVelocityOf(cylinder) * fractions[n]));
            }
        }
    }
}

void AutoCalibrateFSM::manualMove()
{
    // The references have to be filled first, since regulate() works from them in the same pass.
    m_chain.rigPosFunctions->computeLinkVelocities(m_chain.referenceVelocities);
    m_chain.regulate();
}
