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

#include "DrillControl/CutoffLowPass.h"
#include "PeripheralDevices/IChuckRotationMeasurement.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

class IPenetrationRateMmPerRev {
public:
    virtual void reset() = 0;
    virtual double compute(double positionAdvance, double rateMh) = 0;

protected:
    ~IPenetrationRateMmPerRev() = default;
};

class PenetrationRateMmPerRevDoublePulseSensor final : public IPenetrationRateMmPerRev {
public:
    // Neither is owned; the chuck measurement must not be null
    // (zel::assert::AssertNotNullFailure).
    PenetrationRateMmPerRevDoublePulseSensor(IChuckRotationMeasurement* pChuckRotation,
                                             zel::datapoint::FloatDatapoint& cutoff);

    void reset() override;
    double compute(double positionAdvance, double rateMh) override;

private:
    IChuckRotationMeasurement* m_pChuckRotation;
    double m_revolutions = 0.0;
    CutoffLowPass m_lowPass;
};

class PenetrationRateMmPerRevSinglePulseSensor : public IPenetrationRateMmPerRev {
public:
    // The rotation speed (rpm) and the cut-off datapoints, not owned.
    PenetrationRateMmPerRevSinglePulseSensor(zel::datapoint::FloatDatapoint& rpm,
                                             zel::datapoint::FloatDatapoint& cutoff);

    void reset() override { m_lowPass.reset(); }
    double compute(double positionAdvance, double rateMh) override;

private:
    zel::datapoint::FloatDatapoint& m_rpm;
    CutoffLowPass m_lowPass;
};

} // namespace rb::drillControl

#endif
