// ManualPosFSM: moves the positioning mechanism from the operator's levers
// while the move process is in manual positioning, and runs the two manual
// calibrations: driving one cylinder directly to calibrate its output
// currents (by hand or, with the automatic method, by the AutoCalibrateFSM
// it owns), and regulating the links in closed loop to calibrate the link
// regulators.
//
//     Root ── Idle                      (initial; entry: everything stopped)
//          └─ Positioning ── NonParallell          (initial at every entry)
//                         ├─ Parallell
//                         ├─ CalibrateOutput
//                         └─ CalibrateRegulators
//
// Each positioning cycle the rig position functions give the link
// references, every link is regulated, the geometry gives the cylinder
// velocities, the cylinder controls the currents, and the currents are
// written. A calibration requested while idle is refused: the request item
// is written back false and EV_POS_NOT_ALLOCATED reported.
#ifndef POS_MANUALPOSFSM_H
#define POS_MANUALPOSFSM_H

#include <cstdint>
#include <memory>

#include "Hw/ZelStopWatch.h"
#include "Pos/PosMoveChain.h"
#include "RigCommon/NestedState.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class AutoCalibrateFSM;
class DbParamOrder;
class IRigSpecificMoveImplementations;
class ManualPosFSM;

class ManualPosFSMState : public NestedState<ManualPosFSM, ManualPosFSMState> {
public:
    using NestedState::NestedState;

    // A state that does not handle a signal passes it on to its active
    // child.
    virtual void onParallel() { toChild(&ManualPosFSMState::onParallel); }
    virtual void onNonParallel() { toChild(&ManualPosFSMState::onNonParallel); }
    virtual void onCalibrateRegulator() { toChild(&ManualPosFSMState::onCalibrateRegulator); }
    virtual void onCalibrateOutput() { toChild(&ManualPosFSMState::onCalibrateOutput); }
    virtual void onCalibrateRegulatorOff() { toChild(&ManualPosFSMState::onCalibrateRegulatorOff); }
    virtual void onCalibrateOutputOff() { toChild(&ManualPosFSMState::onCalibrateOutputOff); }
    virtual void onSync() { toChild(&ManualPosFSMState::onSync); }
    virtual void onManualStart() { toChild(&ManualPosFSMState::onManualStart); }
    virtual void onManualEnd() { toChild(&ManualPosFSMState::onManualEnd); }
    virtual void onStop() { toChild(&ManualPosFSMState::onStop); }

protected:
    void selectInitial(ZelState* initial) { setActiveChild(initial); }
};

class ManualPosFSM {
public:
    // The components of the move implementations are not owned. A null tick
    // source is the system's tick count.
    explicit ManualPosFSM(IRigSpecificMoveImplementations& implementations, ZelStopWatch::TickSource ticks = nullptr);
    ~ManualPosFSM();
    ManualPosFSM(const ManualPosFSM&) = delete;
    ManualPosFSM& operator=(const ManualPosFSM&) = delete;

    void onMoveSync();
    void startManual();
    void stopManual();
    void stop();
    void selectLink(short link);
    void selectCylinder(short cylinder);
    void handleOrder(const DbParamOrder& order);

    const char* getStateName() const;
    AutoCalibrateFSM& getAutoCalibration() { return *m_autoCalibration; }
    bool isAutomaticMethod() const { return m_automaticMethod; }
    short getSelectedLink() const { return m_selectedLink; }
    short getSelectedCylinder() const { return m_selectedCylinder; }

private:
    class Root;
    class Idle;
    class Positioning;
    class CommonPosFunctions;
    class NonParallell;
    class Parallell;
    class CalibrateOutput;
    class CalibrateRegulators;

    void logData(bool withReferences, bool cylinderVelocities);
    void refuseWhileIdle(std::int32_t requestItem);
    void calibrateOutputManually();
    void calibrateRegulators();
    bool readBool(std::int32_t item);
    std::int32_t readLong(std::int32_t item);
    void writeFloat(std::int32_t item, double value);

    IRigSpecificMoveImplementations& m_impl;
    ProcessIdent m_process;
    PosMoveChain m_chain;
    short m_selectedLink = 0;
    short m_selectedCylinder = 0;
    bool m_automaticMethod = false;
    std::unique_ptr<AutoCalibrateFSM> m_autoCalibration;
    DataBaseAccess m_db;
    ZelFsm m_machine;
    std::unique_ptr<Root> m_root;
    std::unique_ptr<ZelState> m_idle;
    std::unique_ptr<ZelState> m_positioning;
    std::unique_ptr<ZelState> m_nonParallell;
    std::unique_ptr<ZelState> m_parallell;
    std::unique_ptr<ZelState> m_calibrateOutput;
    std::unique_ptr<ZelState> m_calibrateRegulators;
};

#endif
