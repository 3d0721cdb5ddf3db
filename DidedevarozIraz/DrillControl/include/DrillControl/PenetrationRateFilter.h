// rb::drillControl::PenetrationRateFilter and PenetrationRateLongTermFilter:
// the smoothing of a penetration rate.
//
// PenetrationRateFilter: an order-1 Butterworth low-pass whose cut-off is
// its item (DBI_PEN_RATE_PENRATE_FILTER), restarting from 0 on each change.
//
// PenetrationRateLongTermFilter: an order-2 low-pass on the same cut-off,
// followed by a moving mean over DBI_PEN_RATE_MEAN_TIME_REAMING minutes of
// one-second samples; its output changes once a second. A change of the
// mean time starts a new mean without history.
#ifndef DRILLCONTROL_PENETRATIONRATEFILTER_H
#define DRILLCONTROL_PENETRATIONRATEFILTER_H

#include <memory>

#include "DrillControl/CutoffLowPass.h"
#include "Hw/ZelStopWatch.h"
#include "Signal/FirFilter.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

class IPenetrationRateFilter {
public:
    virtual double filter(double x) = 0;
    virtual void reset() = 0;

protected:
    ~IPenetrationRateFilter() = default;
};

class PenetrationRateFilter final : public IPenetrationRateFilter {
public:
    // The cut-off datapoint is not owned.
    explicit PenetrationRateFilter(zel::datapoint::FloatDatapoint& cutoff) : m_lowPass(cutoff, 1) {}

    double filter(double x) override { return m_lowPass.filter(x); }
    void reset() override { m_lowPass.reset(); }

private:
    CutoffLowPass m_lowPass;
};

class PenetrationRateLongTermFilter : public IPenetrationRateFilter, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kSampleMs = 1000;
    // The item's maximum; a longer mean is a failed check and keeps the
    // mean there is.
    static constexpr std::int32_t kMaxMeanMinutes = 60;

    // Neither datapoint is owned; the one-second samples are timed on the
    // tick source (null: the OS tick count).
    PenetrationRateLongTermFilter(zel::datapoint::FloatDatapoint& cutoff, zel::datapoint::LongDatapoint& meanTime,
                                  ZelStopWatch::TickSource ticks = nullptr);
    PenetrationRateLongTermFilter(const PenetrationRateLongTermFilter&) = delete;
    PenetrationRateLongTermFilter& operator=(const PenetrationRateLongTermFilter&) = delete;

    double filter(double x) override;
    void reset() override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // The number of one-second samples of the mean (0 before a valid mean
    // time).
    std::uint32_t getMeanLength() const { return m_mean ? m_mean->length() : 0; }

private:
    void buildMean();

    CutoffLowPass m_lowPass;
    zel::datapoint::LongDatapoint& m_meanTime;
    std::unique_ptr<rigc::signal::FirFilter> m_mean;
    ZelStopWatch m_stopWatch;
    double m_longTermOutput = 0.0;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl

#endif
