// IGeneralDrive: how the motor control functions command a rotation drive:
// torque and speed references and ramps, the switch-on states of the drive
// motor control (1 switch on disabled, 2 ready to switch on, 3 switched on,
// 4 operation enabled), the stop position regulation and the flow
// percentage. GeneralDrive gives the optional operations do-nothing
// defaults.
#ifndef HYDDRIVE_IGENERALDRIVE_H
#define HYDDRIVE_IGENERALDRIVE_H

#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class IGeneralDrive {
public:
    virtual ~IGeneralDrive() = default;
    virtual void commandTorque(double torque, double second) = 0;
    virtual void updateMaxTorques() = 0;
    virtual double generalQuery1() = 0;
    virtual double generalQuery2() = 0;
    virtual void rampTorque(double rampTime, double target) = 0;
    virtual void rampRpm(double rampTime, double target) = 0;
    virtual void rampWithRate(double rate, double target) = 0;
    virtual void prepareDisableOperation() = 0;
    virtual void enterOperation() = 0;
    virtual int getState() const = 0;
    virtual void gotoReadyToSwitchOn() = 0;
    virtual void gotoSwitchedOn() = 0;
    virtual void abortToSwitchOnDisabled() = 0;
    virtual void returnToSwitchOnDisabled() = 0;
    virtual void returnToSwitchedOn() = 0;
    virtual void gotoOperationEnabled() = 0;
    virtual void execute() = 0;
    virtual void startTorqueRampUp(double rampTime, double target) = 0;
    virtual void startTorqueRampDown(double rampTime, double target) = 0;
    virtual void setRpm(double rpm) = 0;
    virtual void setTorque(double torque) = 0;
    virtual void startRpmRampUp(double rampTime, double target) = 0;
    virtual void startRpmRampDown(double rampTime, double target) = 0;
    virtual bool startStopPositionRegulation(double target) = 0;
    virtual void stopStopPositionRegulation() = 0;
    virtual bool isStopPositionRegulationActive() const = 0;
    virtual bool isStopPositionReached() const = 0;
    virtual void setFlowPercent(double percent) = 0;
};

class GeneralDrive : public IGeneralDrive {
public:
    void commandTorque(double, double) override {}
    void updateMaxTorques() override {}
    double generalQuery1() override { return 0.0; }
    double generalQuery2() override { return 0.0; }
    void rampTorque(double, double) override {}
    void rampRpm(double, double) override {}
    void rampWithRate(double, double) override {}
    void prepareDisableOperation() override {}
    void enterOperation() override {}
    int getState() const override { return 0; }
    void gotoReadyToSwitchOn() override {}
    void gotoSwitchedOn() override {}
    void abortToSwitchOnDisabled() override {}
    void returnToSwitchOnDisabled() override {}
    void returnToSwitchedOn() override {}
    void gotoOperationEnabled() override {}

    // The drive's parameter items reach it as change mails of the process.
    virtual void subscribeItems(const ProcessIdent& process) = 0;
    virtual void onItemChanged(const DbParamOrder& order) = 0;
};

#endif
