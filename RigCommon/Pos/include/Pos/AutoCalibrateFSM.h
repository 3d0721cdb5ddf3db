// AutoCalibrateFSM: learns the valve currents of one cylinder (A, with a
// partner B that the rig position functions move with it, or none),
// direction by direction, while the operator holds a calibration command
// of at least 0.9 in magnitude (its sign is the direction).
//
//     Root ── Idle          (initial)
//          ├─ StandBy       (waits for the command; zero outputs)
//          ├─ Move          (the levers move the rig, calibration paused)
//          └─ Active ── FindNext            (initial: choose the next step)
//                    ├─ SearchStartCurrent  (raise until it moves, halve back)
//                    ├─ Measure             (hold a current, average the speed)
//                    ├─ FineTune            (regulate one current point)
//                    └─ Done                (both directions learnt, saved)
//
// Currents ramp at 1 unit per 3 ms towards their targets and never stand
// between 0 and the start current; releasing or reversing the command, or
// stop, ramps them to 0 before Active is left. DBI_MOVE_CALIB_STATUS shows
// the phase: -207500 search, -207501 next point, -207502 direction complete
// or done, -207503 fine tune, -1 not calibrating. Developer commands: 150
// step time (s), 141 / 142 gain / integration time of the first cylinder's
// velocity regulator, 151 verbose (data > 0.5).
#ifndef POS_AUTOCALIBRATEFSM_H
#define POS_AUTOCALIBRATEFSM_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Hw/ZelStopWatch.h"
#include "Pos/CylinderCalibrationData.h"
#include "Pos/PosMoveChain.h"
#include "RigCommon/NestedState.h"
#include "ZelBasic/PIRegulator.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class AutoCalibrateFSM;
class DbParamOrder;
class IRigSpecificMoveImplementations;
class PosCylinderData;
class PosLinkData;

class AutoCalibrateFSMState : public NestedState<AutoCalibrateFSM, AutoCalibrateFSMState> {
public:
    using NestedState::NestedState;

    // A state that does not handle a signal passes it on to its active
    // child.
    virtual void onSync() { toChild(&AutoCalibrateFSMState::onSync); }
    virtual void onStop() { toChild(&AutoCalibrateFSMState::onStop); }
    virtual void onCylinderSelected() { toChild(&AutoCalibrateFSMState::onCylinderSelected); }
};

class AutoCalibrateFSM {
public:
    static constexpr std::int32_t kStatusSearch = -207500;
    static constexpr std::int32_t kStatusNextPoint = -207501;
    static constexpr std::int32_t kStatusDone = -207502;
    static constexpr std::int32_t kStatusFineTune = -207503;
    static constexpr std::int32_t kStatusNone = -1;

    // The components of the move implementations are not owned. A null tick
    // source is the system's tick count.
    AutoCalibrateFSM(IRigSpecificMoveImplementations& implementations, bool idleOutputStop,
                     ZelStopWatch::TickSource ticks = nullptr);
    ~AutoCalibrateFSM();
    AutoCalibrateFSM(const AutoCalibrateFSM&) = delete;
    AutoCalibrateFSM& operator=(const AutoCalibrateFSM&) = delete;

    void sync();
    void stop();
    void selectCylinder(short cylinder);
    void setFineTuneMode(bool on);
    void handleOrder(const DbParamOrder& order);

    const char* getStateName() const;
    const CylinderCalibrationData& getCalibrationData(int i) const { return m_data[i]; }
    std::int32_t getRampA() const { return m_rampA; }
    std::int32_t getTargetA() const { return m_targetA; }
    std::int32_t getStepTime() const { return m_stepTime; }
    bool isVerbose() const { return m_verbose; }
    bool isFineTuneMode() const { return m_fineTune; }
    const PIRegulatorParams& getRegulatorParams(int i) const { return *m_regulatorParams[i]; }

private:
    class Root;
    class Idle;
    class StandBy;
    class Move;
    class Active;
    class SearchStartCurrent;
    class Measure;
    class FindNext;
    class FineTune;
    class Done;

    double readCommand();
    void resetCalibration();
    void stopOutputs();
    bool isDirectionComplete(int direction, int currentLimit);
    bool isDataComplete(int i, int direction, int currentLimit);
    void rampOutputs();
    void measure();
    bool checkMovement();
    void searchStep();
    bool isSearchFinished();
    void findNext();
    void storeMeasurements();
    void fineTuneEntry();
    void fineTuneStep();
    void fineTuneExit();
    void saveCalibration();
    void manualMove();
    void writeZeroCurrents();
    void writeCurrents(const ZelVector<long>& currents);
    void setLong(std::int32_t item, std::int32_t value);
    void setFloat(std::int32_t item, double value);
    void setBool(std::int32_t item, bool value);
    std::int32_t readLong(std::int32_t item, std::int32_t element = 0);
    short cylinderOf(int i) const { return i == 0 ? m_cylinderA : m_cylinderB; }
    double maxVelocityOf(short cylinder) const;
    std::int32_t& rampOf(int i) { return i == 0 ? m_rampA : m_rampB; }
    std::int32_t& targetOf(int i) { return i == 0 ? m_targetA : m_targetB; }
    int partners() const { return m_cylinderB >= 0 ? 2 : 1; }
    const ZelVector<std::int32_t>& currentIdsOf(int direction) const;

    IRigSpecificMoveImplementations& m_impl;
    const ZelVector<PosLinkData*>& m_links;
    const ZelVector<PosCylinderData*>& m_cylinders;
    ZelStopWatch::TickSource m_ticks;
    PosMoveChain m_chain;
    std::vector<std::unique_ptr<PIRegulatorParams>> m_regulatorParams;
    std::vector<std::unique_ptr<PIRegulator>> m_velocityRegulators;
    CylinderCalibrationData m_data[2];
    ZelVector<MeasurementsBuffer> m_buffers;
    short m_requestedCylinder = -1;
    short m_cylinderA = -1;
    short m_cylinderB = -1;
    ZelVector<bool> m_cylinderFlags;
    bool m_moveRequest = false;
    int m_direction = 1;
    std::int32_t m_rampA = 0;
    std::int32_t m_rampB = 0;
    std::int32_t m_targetA = 0;
    std::int32_t m_targetB = 0;
    std::int32_t m_searchStep = 32;
    ZelStopWatch m_rampTimer;
    std::int32_t m_lastRampTime = 0;
    std::int32_t m_stepTime = 4500;
    bool m_paused = false;
    std::int32_t m_tickTime;
    ZelStopWatch m_tickTimer;
    bool m_fineTune = false;
    double m_fineTuneReference = 0.0;
    std::int32_t m_fineTuneStart[2] = {0, 0};
    std::int32_t m_fineTuneCurrent[2] = {0, 0};
    std::int32_t m_extraIndex = 0;
    bool m_negativeTuned = false;
    bool m_positiveTuned = false;
    double m_velocityScale = 1.0;
    bool m_verbose = false;
    bool m_idleOutputStop;
    ZelVector<long> m_lastCurrents;
    DataBaseAccess m_db;
    ZelFsm m_machine;
    std::unique_ptr<Root> m_root;
    std::unique_ptr<ZelState> m_idle;
    std::unique_ptr<ZelState> m_standBy;
    std::unique_ptr<ZelState> m_move;
    std::unique_ptr<ZelState> m_active;
    std::unique_ptr<ZelState> m_search;
    std::unique_ptr<ZelState> m_measure;
    std::unique_ptr<ZelState> m_findNext;
    std::unique_ptr<ZelState> m_fineTuneState;
    std::unique_ptr<ZelState> m_done;
};

#endif
