/*
 * Runs manual positioning of the rig and the two calibration modes belonging to it. Start, stop
 * and selection calls, and database orders through handleOrder, are passed to the root state and
 * acted on by the state concerned, while onMoveSync drives the cyclic work. All states share
 * m_chain, whose vectors carry references, positions, output velocities and currents from one step
 * to the next. Idle stops the chain, Positioning starts the cylinders, and its sub-states start
 * the set of links they need. The calibration states also publish measured values to the database
 * and clean them up on exit.
 */
#include "Pos/ManualPosFSM.h"

#include "Base/eventreport/EventReporting.h"
#include "Pos/AutoCalibrateFSM.h"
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
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DbParamOrder.h"

class ManualPosFSM::Root : public ManualPosFSMState {
public:
    using ManualPosFSMState::ManualPosFSMState;
    void setup() override { link(nullptr, fsm().m_idle.get()); }
};

// Resting state, entered on stop or manual end; its entry stops the whole chain. A calibration
// request is turned back here, because the cylinders are started only by Positioning.
class ManualPosFSM::Idle : public ManualPosFSMState {
public:
    using ManualPosFSMState::ManualPosFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void entry() override { fsm().m_chain.stop(); }
    void onManualStart() override { fsm().m_machine.changeState(fsm().m_positioning.get()); }
    void onCalibrateRegulator() override { fsm().refuseWhileIdle(fsm().m_impl.calibRegulatorItems.calibrateRegulator); }
    void onCalibrateOutput() override { fsm().refuseWhileIdle(fsm().m_impl.calibOutputItems.calibrateOutput); }
};

// Parent of the four working states. It starts the cylinders, and the sub-states below it start
// their own links.
class ManualPosFSM::Positioning : public ManualPosFSMState {
public:
    using ManualPosFSMState::ManualPosFSMState;
    void setup() override;
    void entry() override;
};

// The handlers the four positioning sub-states share.
class ManualPosFSM::CommonPosFunctions : public ManualPosFSMState {
public:
    using ManualPosFSMState::ManualPosFSMState;
    void setup() override { link(fsm().m_positioning.get(), nullptr); }
    // Manual end and stop have the same effect in all four sub-states: back to Idle, whose entry
    // stops the chain.
    void onManualEnd() override { fsm().m_machine.changeState(fsm().m_idle.get()); }
    void onStop() override { fsm().m_machine.changeState(fsm().m_idle.get()); }
    void onCalibrateOutput() override;
    void onCalibrateRegulator() override;
};

// Moves the links independently by velocity. Only the velocity references are computed here, so
// startLinks gets false and the log call leaves the references out.
class ManualPosFSM::NonParallell : public CommonPosFunctions {
public:
    using CommonPosFunctions::CommonPosFunctions;
    void entry() override { fsm().m_chain.startLinks(fsm().m_chain.rigPosFunctions->getPresentLinks(), false); }
    void onParallel() override;
    void onSync() override
    {
        ManualPosFSM& f = fsm();
        f.m_chain.rigPosFunctions->computeLinkVelocities(f.m_chain.referenceVelocities);
        f.m_chain.regulate();
        f.logData(false, false);
    }
};

// Moves the selected links together, with both velocity and position references computed every
// cycle.
class ManualPosFSM::Parallell : public CommonPosFunctions {
public:
    using CommonPosFunctions::CommonPosFunctions;
    void entry() override
    {
        // The selection has to come first, because getParallelLinks then supplies the links to
        // start.
        fsm().m_chain.rigPosFunctions->selectParallelLinks();
        fsm().m_chain.startLinks(fsm().m_chain.rigPosFunctions->getParallelLinks(), true);
    }
    void onNonParallel() override { fsm().m_machine.changeState(fsm().m_nonParallell.get()); }
    void onSync() override
    {
        ManualPosFSM& f = fsm();
        PosMoveChain& chain = f.m_chain;
        chain.rigPosFunctions->computeParallelReferences(chain.referenceVelocities, chain.referencePositions);
        chain.regulate();
        f.logData(true, false);
    }
};

// Calibrates the output of one cylinder, either by hand or through m_autoCalibration, depending on
// the method chosen in the database.
class ManualPosFSM::CalibrateOutput : public CommonPosFunctions {
public:
    using CommonPosFunctions::CommonPosFunctions;
    void entry() override { fsm().m_chain.startLinks(fsm().m_chain.rigPosFunctions->getPresentLinks(), false); }
    void exit() override
    {
        ManualPosFSM& f = fsm();
        // Automatic calibration is stopped on every way out, whether by an off order, a stop, a
        // manual end or a change to regulator calibration.
        f.m_autoCalibration->stop();
        const PosCalibOutputItems& items = f.m_impl.calibOutputItems;
        // Without a configured request item the group counts as absent, and none of its display
        // items is written.
        if (items.calibrateOutput != DataBaseIdent::kNoId) {
            f.m_db.setLong(DataBaseIdent::own(items.outputCylCurr), 0);
            f.writeFloat(items.cylReferenceVel, 0.0);
            f.writeFloat(items.cylRelativeVelocity, 0.0);
            // Leaving by stop or manual end can find the request still set. Clearing it makes the
            // database agree with the state; a request already false is not written again.
            if (f.readBool(items.calibrateOutput)) {
                f.m_db.setBool(DataBaseIdent::own(items.calibrateOutput), false);
            }
        }
    }
    // Already calibrating, so a new request only hands over the cylinder number. The shared
    // handler would change to this same state once more.
    void onCalibrateOutput() override { fsm().m_autoCalibration->selectCylinder(fsm().m_selectedCylinder); }
    void onCalibrateRegulator() override { fsm().m_machine.changeState(fsm().m_calibrateRegulators.get()); }
    void onCalibrateOutputOff() override { fsm().m_machine.changeState(fsm().m_nonParallell.get()); }
    void onSync() override
    {
        // Checked every cycle, so a change of method takes effect on the next sync without leaving
        // the state.
        if (fsm().m_automaticMethod) {
            fsm().m_autoCalibration->sync();
        } else {
            fsm().calibrateOutputManually();
        }
    }
};

// Calibrates link regulators by running the closed loop links against generated references and
// publishing the values of the selected link.
class ManualPosFSM::CalibrateRegulators : public CommonPosFunctions {
public:
    using CommonPosFunctions::CommonPosFunctions;
    void entry() override
    {
        fsm().m_chain.startLinks(fsm().m_chain.rigPosFunctions->getClosedLoopLinks(), true);
        fsm().m_chain.rigPosFunctions->initCalibrationReferences();
    }
    void exit() override
    {
        ManualPosFSM& f = fsm();
        // Starts the present links again without position references, so the closed loop setting
        // from entry does not carry over into the next state.
        f.m_chain.startLinks(f.m_chain.rigPosFunctions->getPresentLinks(), false);
        const PosCalibRegulatorItems& items = f.m_impl.calibRegulatorItems;
        if (items.calibrateRegulator != DataBaseIdent::kNoId) {
            for (std::int32_t item :
                 {items.refPos, items.posError, items.relVelocity, items.refVelocity, items.outpVelocity}) {
                f.writeFloat(item, 0.0);
            }
            if (f.readBool(items.calibrateRegulator)) {
                f.m_db.setBool(DataBaseIdent::own(items.calibrateRegulator), false);
            }
        }
    }
    // Deliberately empty, overriding the shared handler. Choosing another link during calibration
    // only changes m_selectedLink, which calibrateRegulators reads in its next cycle, and the
    // running references are not started afresh.
    void onCalibrateRegulator() override {}
    void onCalibrateRegulatorOff() override { fsm().m_machine.changeState(fsm().m_nonParallell.get()); }
    void onSync() override { fsm().calibrateRegulators(); }
};

void ManualPosFSM::Positioning::setup()
{
    link(fsm().m_root.get(), fsm().m_nonParallell.get());
}

void ManualPosFSM::Positioning::entry()
{
    // The cylinders are started here, once for all sub-states, since their own entries start links
    // only. NonParallell is then chosen as the sub-state to begin with.
    fsm().m_chain.startCylinders();
    selectInitial(fsm().m_nonParallell.get());
}

void ManualPosFSM::CommonPosFunctions::onCalibrateOutput()
{
    fsm().m_machine.changeState(fsm().m_calibrateOutput.get());
}

void ManualPosFSM::CommonPosFunctions::onCalibrateRegulator()
{
    fsm().m_machine.changeState(fsm().m_calibrateRegulators.get());
}

void ManualPosFSM::NonParallell::onParallel()
{
    fsm().m_machine.changeState(fsm().m_parallell.get());
}

ManualPosFSM::ManualPosFSM(IRigSpecificMoveImplementations& implementations, ZelStopWatch::TickSource ticks)
    : m_impl(implementations),
      m_process(implementations.getProcessIdent()),
      m_chain("ManualPosFSM", implementations, ticks)
{
    m_chain.stop();
    m_autoCalibration.reset(new AutoCalibrateFSM(implementations, true, ticks));
    m_root.reset(new Root(*this));
    m_idle.reset(new Idle(*this));
    m_positioning.reset(new Positioning(*this));
    m_nonParallell.reset(new NonParallell(*this));
    m_parallell.reset(new Parallell(*this));
    m_calibrateOutput.reset(new CalibrateOutput(*this));
    m_calibrateRegulators.reset(new CalibrateRegulators(*this));
    // The setup methods link states to each other through the members filled above, so this loop
    // must come after the last reset call.
    for (ZelState* state : std::initializer_list<ZelState*>{
             m_root.get(), m_idle.get(), m_positioning.get(), m_nonParallell.get(), m_parallell.get(),
             m_calibrateOutput.get(), m_calibrateRegulators.get()}) {
        state->setup();
    }
    // The request item decides for its whole group: if it is kNoId, neither the selection nor the
    // method is subscribed. The regulator group below works the same way.
    const std::int32_t calibrateOutput = implementations.calibOutputItems.calibrateOutput;
    if (calibrateOutput != DataBaseIdent::kNoId) {
        m_db.subscribe(DataBaseIdent::own(calibrateOutput), m_process, false, true);
        m_db.subscribe(DataBaseIdent::own(implementations.calibOutputItems.selectedCylinder), m_process, false,
                       true);
        m_db.subscribe(DataBaseIdent::own(implementations.calibOutputItems.method), m_process, false, true);
    }
    const std::int32_t calibrateRegulator = implementations.calibRegulatorItems.calibrateRegulator;
    if (calibrateRegulator != DataBaseIdent::kNoId) {
        m_db.subscribe(DataBaseIdent::own(calibrateRegulator), m_process, false, true);
        m_db.subscribe(DataBaseIdent::own(implementations.calibRegulatorItems.selectedLink), m_process, false,
                       true);
    }
}

ManualPosFSM::~ManualPosFSM() = default;

const char* ManualPosFSM::getStateName() const
{
    return stateNameOf(m_machine.getCurrentState(),
                       {{m_nonParallell.get(), "NonParallell"},
                        {m_parallell.get(), "Parallell"},
                        {m_calibrateOutput.get(), "CalibrateOutput"},
                        {m_calibrateRegulators.get(), "CalibrateRegulators"}},
                       "Idle");
}

// Cyclic entry point. The parallel request is turned into an event before the sync, so a switch
// already governs this cycle's movement. NonParallell handles onParallel and Parallell handles
// onNonParallel; the calibration states define neither, so the request does not pull them out of
// calibration.
void ManualPosFSM::onMoveSync()
{
    bool parallel = false;
    if (m_chain.rigPosFunctions->isParallelRequested(parallel)) {
        m_root->onParallel();
    } else {
        m_root->onNonParallel();
    }
    m_root->onSync();
}

void ManualPosFSM::startManual()
{
    m_root->onManualStart();
}

void ManualPosFSM::stopManual()
{
    m_root->onManualEnd();
}

void ManualPosFSM::stop()
{
    m_root->onStop();
}

void ManualPosFSM::selectLink(short link)
{
    // The number is stored before the event, so a state entered by it already finds the new link.
    // From NonParallell or Parallell this starts regulator calibration, during calibration it only
    // changes the link, and in Idle the request is refused.
    m_selectedLink = link;
    m_root->onCalibrateRegulator();
}

void ManualPosFSM::selectCylinder(short cylinder)
{
    // Stored first for the same reason as in selectLink; CalibrateOutput reads it when it handles
    // the event.
    m_selectedCylinder = cylinder;
    m_root->onCalibrateOutput();
}

bool ManualPosFSM::readBool(std::int32_t item)
{
    bool ok = false;
    // An unconfigured item reads as false, and the short circuit keeps kNoId away from the
    // database.
    return item != DataBaseIdent::kNoId && m_db.getBool(DataBaseIdent::own(item), ok);
}

std::int32_t ManualPosFSM::readLong(std::int32_t item)
{
    bool ok = false;
    // Has no kNoId test like readBool, so the caller must pass a configured item.
    return m_db.getLong(DataBaseIdent::own(item), ok);
}

void ManualPosFSM::writeFloat(std::int32_t item, double value)
{
    m_db.setFloat(DataBaseIdent::own(item), value);
}

// Translates database orders into state events. Selections count only while the matching request
// is set; otherwise they stay in the database until the request arrives.
void ManualPosFSM::handleOrder(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    const PosCalibOutputItems& output = m_impl.calibOutputItems;
    const PosCalibRegulatorItems& regulator = m_impl.calibRegulatorItems;
    if (id == output.method) {
        // Value 0 means by hand, 1 automatic and 2 automatic with fine tuning. Other values fall
        // back to by hand and leave the fine tune mode as it was.
        switch (order.getLong()) {
        case 0:
            m_automaticMethod = false;
            m_autoCalibration->setFineTuneMode(false);
            break;
        case 1:
            m_automaticMethod = true;
            m_autoCalibration->setFineTuneMode(false);
            break;
        case 2:
            m_automaticMethod = true;
            m_autoCalibration->setFineTuneMode(true);
            break;
        default: m_automaticMethod = false; break;
        }
        // With calibration already requested, the new method is applied at once: automatic begins
        // with the present cylinder, by hand stops the automatic run.
        if (output.calibrateOutput != DataBaseIdent::kNoId && readBool(output.calibrateOutput)) {
            if (m_automaticMethod) {
                m_autoCalibration->selectCylinder(m_selectedCylinder);
            } else {
                m_autoCalibration->stop();
            }
        }
    } else if (id == output.calibrateOutput) {
        if (order.getBool()) {
            // The selection is read again because orders for it are ignored while the request is
            // off. If cylinder 3 was chosen beforehand, this is where the 3 is picked up. It must
            // be stored before the event that enters the state.
            m_selectedCylinder = static_cast<short>(readLong(output.selectedCylinder));
            m_root->onCalibrateOutput();
            if (m_automaticMethod) {
                m_autoCalibration->selectCylinder(m_selectedCylinder);
            }
        } else {
            m_root->onCalibrateOutputOff();
        }
    } else if (id == output.selectedCylinder) {
        // Without this test, merely choosing a cylinder would send the calibration event and start
        // calibration.
        if (output.calibrateOutput != DataBaseIdent::kNoId && readBool(output.calibrateOutput)) {
            selectCylinder(static_cast<short>(order.getLong()));
        }
    } else if (id == regulator.selectedLink) {
        if (regulator.calibrateRegulator != DataBaseIdent::kNoId && readBool(regulator.calibrateRegulator)) {
            selectLink(static_cast<short>(order.getLong()));
        }
    } else if (id == regulator.calibrateRegulator) {
        if (order.getBool()) {
            selectLink(static_cast<short>(readLong(regulator.selectedLink)));
        } else {
            m_root->onCalibrateRegulatorOff();
        }
    }
    // Passed on whichever branch ran, since the automatic calibration evaluates orders of its own.
    m_autoCalibration->handleOrder(order);
}

void ManualPosFSM::logData(bool withReferences, bool cylinderVelocities)
{
    // Null pointers tell the receiver that this mode has no references to log. Velocities are
    // those of the cylinders in output calibration and those of the links otherwise.
    m_chain.rigPosFunctions->setLogData(m_chain.positions,
                                        cylinderVelocities ? m_chain.cylinderVelocities : m_chain.outputVelocities,
                                        withReferences ? &m_chain.referencePositions : nullptr,
                                        withReferences ? &m_chain.referenceVelocities : nullptr, &m_chain.currents);
}

// Takes a request back by writing false to its item and reports notAllocated. An unconfigured item
// produces neither a write nor an event.
void ManualPosFSM::refuseWhileIdle(std::int32_t requestItem)
{
    if (requestItem == DataBaseIdent::kNoId) {
        return;
    }
    m_db.setBool(DataBaseIdent::own(requestItem), false);
    zel::eventreport::reportBoomEvent(m_impl.events.notAllocated, currentModuleIndex());
}

// One cycle of output calibration by hand. Velocities go straight to the cylinders without link
// regulation, then the selected cylinder's values are published.
void ManualPosFSM::calibrateOutputManually()
{
    m_chain.rigPosFunctions->computeCylinderVelocities(m_chain.cylinderVelocities);
    m_chain.controlCylinders();
    // This path does not call regulate, so the positions are fetched explicitly for the log.
    m_chain.positionData->getPositions(m_chain.positions);
    logData(false, true);
    const short s = m_selectedCylinder;
    const double reference = m_chain.cylinderVelocities[s];
    // Share of the commanded speed really reached: 0.45 measured for 0.5 commanded gives 0.9. A
    // zero reference shows 0 instead of dividing.
    const double relative = reference != 0.0 ? m_chain.positionData->getCylinderSpeed(s) / reference : 0.0;
    const PosCalibOutputItems& items = m_impl.calibOutputItems;
    m_db.setLong(DataBaseIdent::own(items.outputCylCurr), static_cast<std::int32_t>(m_chain.currents[s]));
    writeFloat(items.cylReferenceVel, reference);
    writeFloat(items.cylRelativeVelocity, relative);
}

// One cycle of regulator calibration. The references must be computed before regulate uses them,
// and the published output velocity is read only afterwards.
void ManualPosFSM::calibrateRegulators()
{
    m_chain.rigPosFunctions->computeCalibrationReferences(m_chain.referenceVelocities, m_chain.referencePositions);
    m_chain.regulate();
    const short l = m_selectedLink;
    const double reference = m_chain.referenceVelocities[l];
    const double relative = reference != 0.0 ? m_chain.positionData->getSpeed(l) / reference : 0.0;
    const PosCalibRegulatorItems& items = m_impl.calibRegulatorItems;
    writeFloat(items.refPos, m_chain.referencePositions[l]);
    // Actual minus reference, so position 1.2 for reference 1.0 shows 0.2. The regulator's own
    // error in LinkRegulatorFSM::controlStep has the opposite sign.
    writeFloat(items.posError, m_chain.positionData->getPosition(l) - m_chain.referencePositions[l]);
    writeFloat(items.relVelocity, relative);
    writeFloat(items.refVelocity, reference);
    writeFloat(items.outpVelocity, m_chain.outputVelocities[l]);
    logData(true, false);
}
