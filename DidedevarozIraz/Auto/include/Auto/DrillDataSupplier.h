// DrillDataSupplier: the automatic drilling and automatic shutdown
// sequences' view of the manual drilling objects (IDrillDataSupplier). The
// main drill state machine initialises it once its states are set; before
// init every operation files an assert report and does nothing (the
// getters answer 0).
//
//     supplier.init(&drillInput, &bitForceParam, &rotationMotor, &thrustLever);
//     supplier.setFeedPressure(120.0);   // the thrust lever's 100 %
#ifndef AUTO_DRILLDATASUPPLIER_H
#define AUTO_DRILLDATASUPPLIER_H

#include "MainDrillFSM/IDrillDataSupplier.h"

class RBDrillInput;
class RBThrustLeverFSM;
class RotationParameters;

namespace rb {
namespace drillControl::drillFeedControl {
class BitForceControlParam;
} // namespace drillControl::drillFeedControl
namespace application::rotmotor {
class RMFSM;
} // namespace application::rotmotor
} // namespace rb

class DrillDataSupplier : public IDrillDataSupplier {
public:
    DrillDataSupplier() = default;
    virtual ~DrillDataSupplier() = default;
    DrillDataSupplier(const DrillDataSupplier&) = delete;
    DrillDataSupplier& operator=(const DrillDataSupplier&) = delete;

    // Stores the references (not owned, not checked) and takes the rotation
    // parameters from the rotation motor.
    void init(RBDrillInput* drillInput, rb::drillControl::drillFeedControl::BitForceControlParam* bitForceParam,
              rb::application::rotmotor::RMFSM* rotationMotor, RBThrustLeverFSM* thrustLever);
    bool isInitialised() const { return m_initialised; }
    // Kept for the automatic sequences; no operation here uses it.
    rb::drillControl::drillFeedControl::BitForceControlParam* getBitForceControlParam() const
    {
        return m_pBitForceParam;
    }

    double getBitForce() override;
    double getDrillStartRampTime() override;
    double getDrillStopRampTime() override;
    void setFeedPressure(double percent) override;
    void setFeedFlow(double percent) override;
    double getFeedPressure() override;
    double getFeedFlow() override;
    void changeRPM(double newRpm, double rampTime) override;

private:
    // False, with an assert report on the given line, before init.
    bool checkInitialised(int line) const;

    bool m_initialised = false;
    RBDrillInput* m_pDrillInput = nullptr;
    rb::drillControl::drillFeedControl::BitForceControlParam* m_pBitForceParam = nullptr;
    rb::application::rotmotor::RMFSM* m_pRotationMotor = nullptr;
    RBThrustLeverFSM* m_pThrustLever = nullptr;
    RotationParameters* m_pRotationParameters = nullptr;
};

#endif
