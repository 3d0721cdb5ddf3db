// A rotation drive for tests and benchmarks that does nothing and answers
// the switch-on state set in state; a fake derives from it and overrides
// only the operations it records or answers.
#ifndef HYDDRIVETEST_QUIETDRIVE_H
#define HYDDRIVETEST_QUIETDRIVE_H

#include "HydDrive/IGeneralDrive.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace hyddrivetest {

class QuietDrive : public GeneralDrive {
public:
    int getState() const override { return state; }
    void execute() override {}
    void startTorqueRampUp(double, double) override {}
    void startTorqueRampDown(double, double) override {}
    void setRpm(double) override {}
    void setTorque(double) override {}
    void startRpmRampUp(double, double) override {}
    void startRpmRampDown(double, double) override {}
    bool startStopPositionRegulation(double) override { return false; }
    void stopStopPositionRegulation() override {}
    bool isStopPositionRegulationActive() const override { return false; }
    bool isStopPositionReached() const override { return false; }
    void setFlowPercent(double) override {}
    void subscribeItems(const ProcessIdent&) override {}
    void onItemChanged(const DbParamOrder&) override {}

    // 1 switch on disabled until a test sets another.
    int state = 1;
};

} // namespace hyddrivetest

#endif
