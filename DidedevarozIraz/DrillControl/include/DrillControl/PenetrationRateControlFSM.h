// rb::drillControl::drillFeedControl::PenetrationRateControlFSM: keeps the
// penetration rate at the ordered value by moving one feed valve's
// actuation through the regulator in use (the pressure, the flow or the
// collaring flow valve pair).
//
// The deviation d = ordered - measured with the tolerance t falls into
//
//     0 below outside (d > t): plain regulator steps
//     1 below near (0 <= d <= t): output held
//     2 above near (-t <= d < 0): output held
//     3 above outside (d < -t): boosted steps, boost K (1 - e^(-K (m - r) / r))
//
// t = measured x minimum error percent / 100, at least the absolute minimum
// (no minimum while collaring). Crossing from above outside to below
// outside and back shifts the output by the valve's hysteresis once.
//
//     idle --start--> the band's state;  a band state --stop--> idle
//     a band state --check band--> the state of the new band
#ifndef DRILLCONTROL_PENETRATIONRATECONTROLFSM_H
#define DRILLCONTROL_PENETRATIONRATECONTROLFSM_H

#include "DrillControl/BandRegulator.h"
#include "DrillControl/RBPidRegulator.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

namespace rb::drillControl::drillFeedControl {

class IPenetrationRateControlFSM {
public:
    virtual ~IPenetrationRateControlFSM() = default;
    virtual void stopControl(double output) = 0;
    virtual double regulate() = 0;
    virtual void startControl(double output) = 0;
    virtual void stop() = 0;
    virtual double getFlowMinActuation() const = 0;
    virtual double getFlowMaxActuation() const = 0;
    virtual bool setValues(double ordered, double measured) = 0;
    // 0 pressure valve, 1 flow valve, 2 collaring flow valve.
    virtual void selectController(int type) = 0;
    virtual void log(IDeveloperLogStoreBase* sink) = 0;
    virtual double getTolerance() const = 0;
    virtual void setCollaring(bool on) = 0;
};

class PenetrationRateControlFSM : public IPenetrationRateControlFSM,
                                  public BandRegulator<PenetrationRateControlFSM, 6> {
public:
    enum StateIndex { kRoot, kIdle, kBelowNear, kAboveNear, kBelowOutside, kAboveOutside, kStateCount };
    static_assert(kStateCount == 6, "the regulator base holds one slot a state");

    // Nothing is owned. The vectors (elements 0 pilot drilling, 1 reaming)
    // and the reaming item are subscribed with their present values
    // delivered at once.
    PenetrationRateControlFSM(FeedPilotReamRegulator& pressureValve, FeedPilotReamRegulator& flowValve,
                              FeedPilotReamRegulator& collaringFlowValve, ruDedu::tools::IDebugLogger& debugLogger,
                              zel::datapoint::FloatVectorDatapoint& minErrorAbsolute,
                              zel::datapoint::FloatVectorDatapoint& minErrorPercent,
                              zel::datapoint::FloatVectorDatapoint& deadbandPercent,
                              zel::datapoint::FloatVectorDatapoint& boostFactor,
                              zel::datapoint::FloatVectorDatapoint& collaringBoostFactor,
                              zel::datapoint::FloatVectorDatapoint& pressureValveHysteresis,
                              zel::datapoint::FloatVectorDatapoint& flowValveHysteresis,
                              zel::datapoint::LongDatapoint& reamingOn);

    void stopControl(double output) override;
    double regulate() override;
    void startControl(double output) override;
    void stop() override;
    double getFlowMinActuation() const override { return m_pFlowValveController->getMinOutput(); }
    double getFlowMaxActuation() const override { return m_pFlowValveController->getMaxOutput(); }
    bool setValues(double ordered, double measured) override;
    void selectController(int type) override;
    void log(IDeveloperLogStoreBase* sink) override;
    double getTolerance() const override { return m_tolerance; }
    void setCollaring(bool on) override { m_collaring = on; }

    int getBand() const { return m_band; }
    double getOutput() const { return m_output; }

    // For the states.
    void classifyBand();
    StateIndex stateOfBand() const;
    void plainStep();
    void boostedStep();
    // Shifts the output by the hysteresis, up (+1) or down (-1).
    void hysteresisStep(int sign);

private:
    FeedPilotReamRegulator* m_pCollaringFlowValveController;
    double m_minErrorAbsolute[2] = {0.15, 0.15};
    double m_minErrorPercent[2] = {5.0, 5.0};
    double m_deadbandPercent[2] = {1.0, 1.0};
    double m_boostFactor[2] = {1.0, 1.0};
    double m_collaringBoostFactor[2] = {1.0, 1.0};
    int m_band = 3;
    bool m_collaring = false;
    double m_ordered = 0.0;
    double m_measured = 0.0;
    double m_tolerance = 0.15;
    double m_deadband = 0.0;
    bool m_onTarget = false;
};

} // namespace rb::drillControl::drillFeedControl

#endif
