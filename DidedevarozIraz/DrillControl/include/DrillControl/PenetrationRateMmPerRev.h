// rb::drillControl::IPenetrationRateMmPerRev and its kinds: the advance of
// the drill per revolution, in mm/rev, limited to 500.
//
// PenetrationRateMmPerRevDoublePulseSensor: the position advance over the
// filtered chuck revolutions counted since the last step. A step without a
// counted revolution feeds 0 to the revolution filter and keeps the count
// running, so the next step sees the revolutions of both.
//
// PenetrationRateMmPerRevSinglePulseSensor: the rate in m/h over the
// filtered rotation speed.
//
// Both filters are order-2 low-passes on DBI_PEN_RATE_ROTATED_LAPS_FILTER.
#ifndef DRILLCONTROL_PENETRATIONRATEMMPERREV_H
#define DRILLCONTROL_PENETRATIONRATEMMPERREV_H

#include "PeripheralDevices/IChuckRotationMeasurement.h"
#include "Signal/ButterworthLowPass.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb {
namespace drillControl {

class IPenetrationRateMmPerRev {
public:
    virtual void reset() = 0;
    virtual double compute(double positionAdvance, double rateMh) = 0;

protected:
    ~IPenetrationRateMmPerRev() = default;
};

class PenetrationRateMmPerRevDoublePulseSensor : public IPenetrationRateMmPerRev,
                                                 public zel::datapoint::IDatapointSubscriber {
public:
    // Neither is owned; the chuck measurement must not be null
    // (zel::assert::AssertNotNullFailure).
    PenetrationRateMmPerRevDoublePulseSensor(IChuckRotationMeasurement* pChuckRotation,
                                             zel::datapoint::FloatDatapoint& cutoff);
    ~PenetrationRateMmPerRevDoublePulseSensor() override;
    PenetrationRateMmPerRevDoublePulseSensor(const PenetrationRateMmPerRevDoublePulseSensor&) = delete;
    PenetrationRateMmPerRevDoublePulseSensor& operator=(const PenetrationRateMmPerRevDoublePulseSensor&) = delete;

    void reset() override;
    double compute(double positionAdvance, double rateMh) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void applyCutoff();

    IChuckRotationMeasurement* m_pChuckRotation;
    zel::datapoint::FloatDatapoint& m_cutoff;
    double m_revolutions = 0.0;
    rigc::signal::ButterworthLowPass m_lowPass{2};
};

class PenetrationRateMmPerRevSinglePulseSensor : public IPenetrationRateMmPerRev,
                                                 public zel::datapoint::IDatapointSubscriber {
public:
    // The rotation speed (rpm) and the cut-off datapoints, not owned.
    PenetrationRateMmPerRevSinglePulseSensor(zel::datapoint::FloatDatapoint& rpm,
                                             zel::datapoint::FloatDatapoint& cutoff);
    ~PenetrationRateMmPerRevSinglePulseSensor() override;
    PenetrationRateMmPerRevSinglePulseSensor(const PenetrationRateMmPerRevSinglePulseSensor&) = delete;
    PenetrationRateMmPerRevSinglePulseSensor& operator=(const PenetrationRateMmPerRevSinglePulseSensor&) = delete;

    void reset() override { m_lowPass.preset(0.0); }
    double compute(double positionAdvance, double rateMh) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void applyCutoff();

    zel::datapoint::FloatDatapoint& m_rpm;
    zel::datapoint::FloatDatapoint& m_cutoff;
    rigc::signal::ButterworthLowPass m_lowPass{2};
};

} // namespace drillControl
} // namespace rb

#endif
