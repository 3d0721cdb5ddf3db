// rb::drillControl::drillFeedControl::BitForceControlFSM: keeps the force
// on the bit at the ordered value by moving one feed valve's actuation (the
// pressure or the flow valve pair). The ordered force becomes a thrust
// cylinder pressure set-point and the regulator works on the pressure
// error; the force error d = ordered - F (F the filtered net force) picks
// the band with the below band B, the above band A and the on-target band T:
//
//     0 below the ramp set-point  d > B x ramp band factor (ramp in use)
//     1 below outside             d > B
//     2 below near                0 <= d <= B (regulates while approaching)
//     3 above near                -A <= d < 0 (output held)
//     4 above outside             d < -A (boosted steps)
//
// Far below the order the set-point ramps up from F + B / 2 at the ramp
// rate; the ramp value is published while it limits the set-point. Once in
// the ramp state only a near or above band leaves it. Between the below and
// the above outside bands the output shifts once by the valve's hysteresis.
#ifndef DRILLCONTROL_BITFORCECONTROLFSM_H
#define DRILLCONTROL_BITFORCECONTROLFSM_H

#include "DrillControl/BandRegulator.h"
#include "DrillControl/BitForceControlParam.h"
#include "DrillControl/RBPidRegulator.h"
#include "DrillControl/SetpointRamp.h"
#include "Hw/ZelStopWatch.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "MainDrillFSM/IThrustCylinderCalculations.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/DeveloperLog.h"

namespace rb::drillControl::drillFeedControl {

class IBitForceControlFSM {
public:
    virtual ~IBitForceControlFSM() = default;
    virtual void regulate(double orderedForce) = 0;
    virtual void stopControl(double output) = 0;
    virtual void startControl(double output) = 0;
    virtual double getOutput() const = 0;
    virtual void usePressureValve() = 0;
    virtual void useFlowValve() = 0;
    virtual void log(IDeveloperLogStoreBase* sink) = 0;
    virtual double getPressureMinActuation() const = 0;
    virtual void limitPressureActuation(double value) = 0;
    virtual void restorePressureActuation() = 0;
    virtual double getAboveTolerance() const = 0;
    virtual void setRestartWithLastActuation(bool on) = 0;
};

// The items of the machine (vectors: element 0 pilot drilling, 1 reaming).
struct BitForceControlItems {
    zel::datapoint::FloatVectorDatapoint& boostFactor;
    zel::datapoint::FloatVectorDatapoint& pressureValveHysteresis;
    zel::datapoint::FloatVectorDatapoint& flowValveHysteresis;
    zel::datapoint::FloatVectorDatapoint& rampRate;
    zel::datapoint::FloatVectorDatapoint& rampBandFactor;
    zel::datapoint::BoolVectorDatapoint& useRampSetpoint;
    zel::datapoint::LongDatapoint& reamingOn;
    zel::datapoint::FloatDatapoint& rampSetpointDisplay;
};

class BitForceControlFSM : public IBitForceControlFSM,
                           public BandRegulator<BitForceControlFSM, 7> {
public:
    enum StateIndex { kRoot, kIdle, kBelowRampSetpoint, kBelowNear, kAboveNear, kBelowOutside, kAboveOutside, kStateCount };
    static_assert(kStateCount == 7, "the regulator base holds one slot a state");

    // Nothing is owned; the items are subscribed with their present values
    // delivered at once. The ramp runs on the tick source (the OS tick when
    // none).
    BitForceControlFSM(FeedPilotReamRegulator& pressureValve, FeedPilotReamRegulator& flowValve,
                       IBitForceControlParam& param, IDrillDirection& drillDirection,
                       IThrustCylinderCalculations& calculations, ruDedu::tools::IDebugLogger& debugLogger,
                       IRBDrillInput& drillInput, const BitForceControlItems& items,
                       ZelStopWatch::TickSource ticks = nullptr);
    ~BitForceControlFSM() override;

    void regulate(double orderedForce) override;
    void stopControl(double output) override;
    void startControl(double output) override;
    double getOutput() const override { return m_output; }
    void usePressureValve() override;
    void useFlowValve() override;
    void log(IDeveloperLogStoreBase* sink) override;
    double getPressureMinActuation() const override { return m_pPressureValveController->getMinOutput(); }
    void limitPressureActuation(double value) override { m_pPressureValveController->limitMaxOutput(value); }
    void restorePressureActuation() override { m_pPressureValveController->restoreMaxOutput(); }
    double getAboveTolerance() const override { return m_param.getAboveBand(); }
    void setRestartWithLastActuation(bool on) override { m_rampAllowed = !on; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    int getBand() const { return m_band; }
    int getStateCode() const { return m_stateCode; }
    bool isOnTarget() const { return m_onTarget; }
    double getEffectiveSetpoint() const { return m_effectiveSetpoint; }
    double getPressureSetpoint() const { return m_pressureSetpoint; }

    // For the states.
    void classifyBand();
    void step(double timeFactor);
    double boostFactor() const;
    void hysteresisStep(int sign);
    void startRamp();
    void followRamp();
    void stopRamp() { m_ramp.stop(); }
    void setStateCode(int code) { m_stateCode = code; }
    void setApproach(bool on) { m_approach = on; }
    bool isApproaching() const { return m_approach; }

private:
    double forceToPressure(double force) const;

    IBitForceControlParam& m_param;
    IDrillDirection& m_drillDirection;
    IThrustCylinderCalculations& m_calculations;
    IRBDrillInput& m_drillInput;
    BitForceControlItems m_items;
    int m_band = 4;
    SetpointRamp m_ramp;
    double m_measuredPressure = 0.0;
    bool m_approach = false;
    bool m_onTarget = false;
    bool m_rampAllowed = true;
    double m_rampRate[2] = {0.0, 0.0};
    double m_boostFactor[2] = {5.0, 5.0};
    double m_rampBandFactor[2] = {0.0, 0.0};
    int m_stateCode = 0;
    bool m_useRampSetpoint[2] = {false, false};
    double m_effectiveSetpoint = 0.0;
    double m_pressureSetpoint = 0.0;
    double m_orderedForce = 0.0;
};

} // namespace rb::drillControl::drillFeedControl

#endif
