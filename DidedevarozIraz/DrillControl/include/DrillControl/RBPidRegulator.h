// The feed valve regulators of the drill feed control.
//
// RBPidRegulator: an incremental PI regulator with dead band, output limits
// and a derivative term, stepped once per control cycle (percent output):
//
//     |e(k)| <= dead band: nothing changes
//     h = T x timeFactor
//     u += Kp (e(k) - e(k-1) + h / Ti e(k) + Td / h (e(k) - 2 e(k-1) + e(k-2)))
//     u clamped to [minimum, maximum]
//
// The derivative part is 0 in the first two steps after reset. The clamp is
// the only anti-windup. The time factor above 1 (a boost) stretches the
// integration step.
//
// FeedPilotReamRegulator: a pilot and a ream RBPidRegulator whose gain,
// integral and derivative times and output limits follow two-element items
// (element 0 pilot drilling, 1 reaming); DBI_DRI_REAMING_ON picks the active
// one and resets it to 0. A minimum not below the present maximum (or a
// maximum not above the present minimum) is never applied: the item element
// is written back one percent inside the other limit instead.
#ifndef DRILLCONTROL_RBPIDREGULATOR_H
#define DRILLCONTROL_RBPIDREGULATOR_H

#include <cstdint>

#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

namespace rb::drillControl {

class IRBPidRegulator {
public:
    virtual double calculate(double timeFactor) = 0;
    virtual void setControlError(double error) = 0;
    virtual void setActualValue(double value) = 0;
    // Clears the error history and the sample count; output = value.
    virtual void reset(double output) = 0;
    // Ignored unless ms > 0.
    virtual void setSampleTimeMs(double ms) = 0;
    // Ignored unless ti > 0.
    virtual void setIntegralTime(double ti) = 0;
    virtual void setGain(double kp) = 0;
    virtual void setDerivativeTime(double td) = 0;
    virtual void setMaxOutput(double value) = 0;
    virtual void setMinOutput(double value) = 0;
    // Ignored when negative.
    virtual void setDeadband(double value) = 0;
    // The output, clamped to the limits.
    virtual void setOutput(double value) = 0;
    virtual double getMaxOutput() const = 0;
    virtual double getMinOutput() const = 0;

protected:
    ~IRBPidRegulator() = default;
};

namespace drillFeedControl {

class RBPidRegulator : public IRBPidRegulator {
public:
    explicit RBPidRegulator(double cycleTimeMs);

    double calculate(double timeFactor) override;
    void setControlError(double error) override { m_error = error; }
    void setActualValue(double) override {}
    void reset(double output) override;
    void setSampleTimeMs(double ms) override;
    void setIntegralTime(double ti) override;
    void setGain(double kp) override { m_gain = kp; }
    void setDerivativeTime(double td) override { m_derivativeTime = td; }
    void setMaxOutput(double value) override { m_maxOutput = value; }
    void setMinOutput(double value) override { m_minOutput = value; }
    void setDeadband(double value) override;
    void setOutput(double value) override;
    double getMaxOutput() const override { return m_maxOutput; }
    double getMinOutput() const override { return m_minOutput; }

    double getOutput() const { return m_output; }
    double getSampleTime() const { return m_sampleTime; }
    double getGain() const { return m_gain; }
    double getIntegralTime() const { return m_integralTime; }
    double getDerivativeTime() const { return m_derivativeTime; }

private:
    double m_error = 0.0;
    double m_previousError = 0.0;
    double m_errorBefore = 0.0;
    double m_output = 0.0;
    double m_deadband = 0.0;
    double m_sampleTime = 0.1;
    double m_maxOutput = 100.0;
    double m_minOutput = 0.0;
    double m_integralTime = 0.1;
    double m_gain = 0.1;
    double m_derivativeTime = 0.0;
    int m_sampleCount = 0;
};

class FeedPilotReamRegulator : public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned. Every datapoint element is subscribed with its
    // present value delivered at once.
    FeedPilotReamRegulator(RBPidRegulator& pilot, RBPidRegulator& ream, zel::datapoint::LongDatapoint& reamingOn,
                           zel::datapoint::FloatVectorDatapoint& maxActuation,
                           zel::datapoint::FloatVectorDatapoint& minActuation,
                           zel::datapoint::FloatVectorDatapoint& gain,
                           zel::datapoint::FloatVectorDatapoint& integralTime,
                           zel::datapoint::FloatVectorDatapoint& derivativeTime);
    FeedPilotReamRegulator(const FeedPilotReamRegulator&) = delete;
    FeedPilotReamRegulator& operator=(const FeedPilotReamRegulator&) = delete;

    void setActualValue(double value) { m_pActive->setActualValue(value); }
    double calculate(double timeFactor) { return m_pActive->calculate(timeFactor); }
    void reset(double value) { m_pActive->reset(value); }
    void setDeadband(double value) { m_pActive->setDeadband(value); }
    void setControlError(double error) { m_pActive->setControlError(error); }
    double getMinOutput() const { return m_pActive->getMinOutput(); }
    double getMaxOutput() const { return m_pActive->getMaxOutput(); }
    // Clamps v to the active regulator's limits, resets it to that output
    // and answers it.
    double resetTo(double value);
    // Lowers the active maximum to v unless the mode's maximum item is below v.
    void limitMaxOutput(double value);
    void restoreMaxOutput();

    RBPidRegulator& active() { return *m_pActive; }
    int getModeIndex() const { return m_modeIndex; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool isElementOf(zel::datapoint::Datapoint& datapoint, zel::datapoint::FloatVectorDatapoint& vector);
    double element(zel::datapoint::FloatVectorDatapoint& vector, std::int32_t index);

    RBPidRegulator& m_pilot;
    RBPidRegulator& m_ream;
    RBPidRegulator* m_pActive;
    zel::datapoint::FloatVectorDatapoint& m_dpGain;
    zel::datapoint::FloatVectorDatapoint& m_dpIntegralTime;
    zel::datapoint::FloatVectorDatapoint& m_dpDerivativeTime;
    zel::datapoint::FloatVectorDatapoint& m_dpMinActuation;
    zel::datapoint::FloatVectorDatapoint& m_dpMaxActuation;
    zel::datapoint::LongDatapoint& m_dpReamingOn;
    int m_modeIndex = 0;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace drillFeedControl
} // namespace rb::drillControl

#endif
