// rb::drillControl::drillFeedControl::DrillFeedControlDataCollaringPenrate:
// the collaring (start of hole) bookkeeping of penetration-rate control in
// the pressure or the flow mode: the collaring rate, the actuation recorded
// while collaring, and the set-point kept at its end for a restart.
//
// finishCollaring (s, ref) keeps s, brought a quarter of the way back to
// ref when s exceeds 1.2 ref.
#ifndef DRILLCONTROL_DRILLFEEDCONTROLDATACOLLARINGPENRATE_H
#define DRILLCONTROL_DRILLFEEDCONTROLDATACOLLARINGPENRATE_H

#include "DrillControl/PenetrationRateControlFSM.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl::drillFeedControl {

class IDrillFeedControlDataCollaringPenrate {
public:
    virtual ~IDrillFeedControlDataCollaringPenrate() = default;
    virtual void startPressureCollaring(double penRate) = 0;
    virtual void startPressureCollaringNoFirstActuation(double penRate) = 0;
    virtual void restartPressureCollaring() = 0;
    virtual bool isPressureCollaringStarted() const = 0;
    virtual void startFlowCollaring(double penRate) = 0;
    virtual void restartFlowCollaring() = 0;
    virtual bool isFlowCollaringStarted() const = 0;
    virtual void finishCollaring(double setpoint, double reference) = 0;
    virtual bool isActive() const = 0;
    virtual bool isCollaringIndicated() const = 0;
    virtual void setPressureRegulation(bool on) = 0;
    virtual void reset() = 0;
    virtual void recordActuation(double actuation) = 0;
    // The recorded actuation of the mode while the first actuation is
    // pending (when above 0), offset + value once it is not, else fallback.
    virtual double getStartActuation(double value, double fallback, double offset) = 0;
    virtual double getCollaringPenRate() const = 0;
};

class DrillFeedControlDataCollaringPenrate : public IDrillFeedControlDataCollaringPenrate {
public:
    // Nothing is owned; activeDebug is DBI_DRI_DFC_IS_RESTART_LAST_ACTUATION_ACTIVE_DEBUG.
    DrillFeedControlDataCollaringPenrate(IPenetrationRateControlFSM& penRateControl,
                                         zel::datapoint::BoolDatapoint& activeDebug);

    void startPressureCollaring(double penRate) override;
    void startPressureCollaringNoFirstActuation(double penRate) override;
    void restartPressureCollaring() override;
    bool isPressureCollaringStarted() const override { return m_pressureCollaringStarted; }
    void startFlowCollaring(double penRate) override;
    void restartFlowCollaring() override;
    bool isFlowCollaringStarted() const override { return m_flowCollaringStarted; }
    void finishCollaring(double setpoint, double reference) override;
    bool isActive() const override { return m_active; }
    bool isCollaringIndicated() const override { return m_indicated; }
    void setPressureRegulation(bool on) override;
    void reset() override;
    void recordActuation(double actuation) override;
    double getStartActuation(double value, double fallback, double offset) override;
    double getCollaringPenRate() const override { return m_collaringPenRate; }

private:
    void set(bool active, bool firstPending);
    // Collaring on one valve at the rate.
    void begin(bool pressureMode, double penRate, bool firstPending);

    IPenetrationRateControlFSM& m_penRateControl;
    zel::datapoint::BoolDatapoint& m_activeDebug;
    double m_collaringPenRate = 0.0;
    double m_pressureActuation = 0.0;
    double m_flowActuation = 0.0;
    double m_pressureSetpoint = 0.0;
    double m_flowSetpoint = 0.0;
    bool m_pressureMode = true;
    bool m_active = false;
    bool m_indicated = false;
    bool m_firstPending = false;
    bool m_pressureRegulation = false;
    bool m_pressureCollaringStarted = false;
    bool m_flowCollaringStarted = false;
};

} // namespace rb::drillControl::drillFeedControl

#endif
