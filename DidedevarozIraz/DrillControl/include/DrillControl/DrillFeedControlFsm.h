// rb::drillControl::drillFeedControl::DrillFeedControlFsm: the states of the
// automatic drill feed control. While active it regulates the bit force or
// the penetration rate on the pressure valve (the flow valve following) or on
// the flow valve (the pressure valve held); the context object
// (DrillFeedControlFsmData) holds the actuations and the steps.
//
//     STop
//      +- SIdle                               0
//      +- SActiveControl                      length-sensor check (level 3)
//          +- SPressureRegControl             to the flow valve at the minimum (level 2)
//          |   +- SPressureBitForce           1
//          |   +- SPressurePenRate            2
//          +- SFlowRegControl                 back to the pressure valve (level 2)
//              +- SAboveDecFlowActuation      3  flow ramp, then SFlowBitForce
//              +- SFlowBitForce               4
//              +- SFlowPenRate                5
//
// execute dispatches EvExecute_Level3, EvExecute_Level2 and EvExecute in this
// order, each processed to the end before the next.
#ifndef DRILLCONTROL_DRILLFEEDCONTROLFSM_H
#define DRILLCONTROL_DRILLFEEDCONTROLFSM_H

#include "DrillControl/DrillFeedControlFsmData.h"
#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/util/NoLock.h"

namespace rb::drillControl::drillFeedControl {

class IDrillFeedControlFsm {
public:
    virtual ~IDrillFeedControlFsm() = default;
    virtual void initialize(DrillFeedControlFsmData* data) = 0;
    virtual void execute() = 0;
    virtual void startBitForceControl(double pressureActuation, double flowActuation) = 0;
    virtual void restartBitForceControl(double pressureActuation, double flowActuation) = 0;
    virtual void activateLastActuationRestart() = 0;
    virtual bool hasLastActuation() = 0;
    virtual void startCollaringControl(double pressureActuation, double flowActuation) = 0;
    virtual void enterCollaring(double pressureActuation) = 0;
    virtual void restartCollaringControl() = 0;
    virtual bool hasCollaringRestartValues() = 0;
    virtual void startSecondCollaringControl(double pressureActuation, double flowActuation) = 0;
    virtual void restartSecondCollaringControl() = 0;
    virtual bool hasSecondCollaringRestartValues() = 0;
    virtual void storeCollaringActuations() = 0;
    virtual void stop() = 0;
    virtual void setOrderedBitForce(double force) = 0;
    virtual void setOrderedPenetrationRate(double rate) = 0;
    virtual void setFlowFollowOffset(double percent) = 0;
    virtual void setControlType(int type) = 0;
    virtual void setUseFlowDecreaseAtStart(bool on) = 0;
    virtual bool isActive() = 0;
    virtual double getPressureActuation() = 0;
    virtual double getFlowActuation() = 0;
    virtual void clearStoredActuations() = 0;
    virtual void setDeveloperLogOn(bool on) = 0;
};

class DrillFeedControlFsm : public zel::fsm::Fsm<zel::fsm::IFsm, zel::thread::NoLock>, public IDrillFeedControlFsm {
public:
    enum StateIndex {
        kTop,
        kIdle,
        kActiveControl,
        kPressureRegControl,
        kPressureBitForce,
        kPressurePenRate,
        kAboveDecFlowActuation,
        kFlowRegControl,
        kFlowBitForce,
        kFlowPenRate,
        kStateCount
    };

    DrillFeedControlFsm();

    // Builds the states and transitions over the context and enters SIdle.
    void initialize(DrillFeedControlFsmData* data) override;
    void execute() override;
    void startBitForceControl(double pressureActuation, double flowActuation) override;
    void restartBitForceControl(double pressureActuation, double flowActuation) override;
    void activateLastActuationRestart() override;
    bool hasLastActuation() override;
    void startCollaringControl(double pressureActuation, double flowActuation) override;
    void enterCollaring(double pressureActuation) override;
    void restartCollaringControl() override;
    bool hasCollaringRestartValues() override;
    void startSecondCollaringControl(double pressureActuation, double flowActuation) override;
    void restartSecondCollaringControl() override;
    bool hasSecondCollaringRestartValues() override;
    void storeCollaringActuations() override;
    void stop() override;
    void setOrderedBitForce(double force) override;
    void setOrderedPenetrationRate(double rate) override;
    void setFlowFollowOffset(double percent) override;
    void setControlType(int type) override;
    void setUseFlowDecreaseAtStart(bool on) override;
    bool isActive() override;
    double getPressureActuation() override;
    double getFlowActuation() override;
    void clearStoredActuations() override;
    void setDeveloperLogOn(bool on) override;

    // Null before initialize.
    zel::fsm::IState* state(StateIndex index) const { return m_states[index]; }

private:
    DrillFeedControlFsmData* m_pData = nullptr;
    zel::fsm::IState* m_states[kStateCount] = {};
};

} // namespace rb::drillControl::drillFeedControl

#endif
