// ThrustLeverChangeSpeed: the percent by which one step of the thrust
// lever changes the feed pressure and the feed flow set-points. One step
// is two units of valve current: step = 100 / (maximum - minimum) x 2 of
// the valve's current range (0.6667 % for 300 .. 600), the fast step twice
// that. A range of 0 or less keeps the previous steps; every step is 0
// until both currents of its valve have been notified.
#ifndef MAINDRILLFSM_THRUSTLEVERCHANGESPEED_H
#define MAINDRILLFSM_THRUSTLEVERCHANGESPEED_H

#include "MainDrillFSM/FeedValveCurrents.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class IThrustLeverChangeSpeed {
public:
    virtual ~IThrustLeverChangeSpeed() = default;
    virtual double getFastPressureStep(bool reaming) const = 0;
    virtual double getPressureStep(bool reaming) const = 0;
    virtual double getFastFlowStep() const = 0;
    virtual double getFlowStep() const = 0;
};

class ThrustLeverChangeSpeed : public IThrustLeverChangeSpeed, public FeedValveCurrents {
public:
    // The datapoints of DBI_DRI_FEED_PRES_MIN_CURRENT, _PRES_MAX_, _FLOW_MIN_
    // and _FLOW_MAX_; not owned.
    ThrustLeverChangeSpeed(zel::datapoint::LongDatapoint& pressureMin, zel::datapoint::LongDatapoint& pressureMax,
                           zel::datapoint::LongDatapoint& flowMin, zel::datapoint::LongDatapoint& flowMax);

    double getFastPressureStep(bool reaming) const override { return 2.0 * getPressureStep(reaming); }
    double getPressureStep(bool reaming) const override { return reaming ? m_reamPressureStep : m_pilotPressureStep; }
    double getFastFlowStep() const override { return 2.0 * m_flowStep; }
    double getFlowStep() const override { return m_flowStep; }

protected:
    void rangeChanged(bool pressure) override;

private:
    double m_pilotPressureStep = 0.0;
    double m_reamPressureStep = 0.0;
    double m_flowStep = 0.0;
};

#endif
