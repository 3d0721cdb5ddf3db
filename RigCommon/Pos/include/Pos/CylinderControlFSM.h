// CylinderControlFSM: turns the velocity wanted from one cylinder into its
// valve current through the cylinder's output transformation, and holds
// the current at 0 while the cylinder is not driven.
//
//     Root ── Idle      (initial; entry: output 0, wanted velocity 0)
//          └─ Manual    (each update: output = toCurrent (velocity))
//
// startManual moves Idle to Manual unless the cylinder is the placeholder
// -16001; stop returns to Idle. The machine is entered by its first
// transition; until then update answers 0.
#ifndef POS_CYLINDERCONTROLFSM_H
#define POS_CYLINDERCONTROLFSM_H

#include <cstdint>
#include <memory>

#include "RigCommon/NestedState.h"
#include "ZelBasic/ZelFsm.h"

class CylinderControlFSM;
class IPositionData;
class OutputTransformation;
class PosCylinderData;

class CylinderControlFSMState : public NestedState<CylinderControlFSM, CylinderControlFSMState> {
public:
    using NestedState::NestedState;

    // A state that does not handle a signal passes it on to its active
    // child.
    virtual void onManual() { toChild(&CylinderControlFSMState::onManual); }
    virtual void onSync() { toChild(&CylinderControlFSMState::onSync); }
    virtual void onStop() { toChild(&CylinderControlFSMState::onStop); }
};

class CylinderControlFSM {
public:
    // Neither is owned; the position data may be null.
    CylinderControlFSM(PosCylinderData& cylinder, IPositionData* positionData);
    ~CylinderControlFSM();
    CylinderControlFSM(const CylinderControlFSM&) = delete;
    CylinderControlFSM& operator=(const CylinderControlFSM&) = delete;

    void startManual();
    void stop();
    // Answers the current, also written into current.
    int update(double velocity, int& current);

    bool isManual() const;
    double getWantedVelocity() const { return m_wantedVelocity; }
    int getOutput() const { return m_output; }

private:
    class Root;
    class Idle;
    class Manual;

    double m_wantedVelocity = 0.0;
    int m_output = 0;
    PosCylinderData& m_cylinder;
    std::unique_ptr<OutputTransformation> m_transformation;
    ZelFsm m_machine;
    std::unique_ptr<ZelState> m_manual;
    std::unique_ptr<ZelState> m_idle;
    std::unique_ptr<Root> m_root;
};

#endif
