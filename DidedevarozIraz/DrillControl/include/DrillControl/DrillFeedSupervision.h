// DrillFeedSupervision: a limit supervision with a dwell time, fed one
// value per cycle:
//
//     1 --value above the limit--> 2 (dwell watch started)
//     2 --at or below--> 1;  2 --dwell passed--> 3 tripped
//     3 --strictly below--> 1
//
// Its parameter object gives the limit and the dwell time:
// DFUserMaxWeightOnBitSupervision the operator's maximum weight on bit of
// the present mode with 100 ms, DFUserMaxPenetrationRateSupervision the
// operator's maximum penetration rate (DBI_DRI_PRC_USER_MAX_PEN_RATE_MHOUR)
// with DBI_DRI_PRC_TIME_OVER_MAX_PEN_RATE_MS.
#ifndef DRILLCONTROL_DRILLFEEDSUPERVISION_H
#define DRILLCONTROL_DRILLFEEDSUPERVISION_H

#include <cstdint>
#include <memory>

#include "DrillControl/BitForceControlParam.h"
#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

class IDrillFeedSupervisionParam {
public:
    virtual ~IDrillFeedSupervisionParam() = default;
    virtual double getLimit() = 0;
    virtual std::int32_t getDwellTimeMs() = 0;
};

class IDrillFeedSupervision {
public:
    virtual ~IDrillFeedSupervision() = default;
    virtual void supervise(double value) = 0;
    virtual void reset() = 0;
    virtual bool isTripped() const = 0;
};

class DrillFeedSupervision : public IDrillFeedSupervision {
public:
    // The parameter object is owned; the watch runs on the tick source (the
    // OS tick when none).
    explicit DrillFeedSupervision(std::unique_ptr<IDrillFeedSupervisionParam> param,
                                  ZelStopWatch::TickSource ticks = nullptr);

    void supervise(double value) override;
    void reset() override { m_state = 1; }
    bool isTripped() const override { return m_state == 3; }
    int getState() const { return m_state; }

private:
    std::unique_ptr<IDrillFeedSupervisionParam> m_pParam;
    int m_state = 0;
    ZelStopWatch m_watch;
};

class DFUserMaxWeightOnBitSupervision : public IDrillFeedSupervisionParam {
public:
    explicit DFUserMaxWeightOnBitSupervision(const rb::drillControl::drillFeedControl::IBitForceControlParam& param)
        : m_param(param)
    {
    }
    double getLimit() override { return m_param.getUserMaxWob(); }
    std::int32_t getDwellTimeMs() override { return 100; }

private:
    const rb::drillControl::drillFeedControl::IBitForceControlParam& m_param;
};

class DFUserMaxPenetrationRateSupervision : public IDrillFeedSupervisionParam,
                                            public zel::datapoint::IDatapointSubscriber {
public:
    // Not owned; subscribed with their present values delivered at once.
    DFUserMaxPenetrationRateSupervision(zel::datapoint::FloatVectorDatapoint& maxRate,
                                        zel::datapoint::LongVectorDatapoint& timeOverMax,
                                        zel::datapoint::LongDatapoint& reamingOn);
    DFUserMaxPenetrationRateSupervision(const DFUserMaxPenetrationRateSupervision&) = delete;
    DFUserMaxPenetrationRateSupervision& operator=(const DFUserMaxPenetrationRateSupervision&) = delete;

    double getLimit() override { return m_maxRate[mode()]; }
    std::int32_t getDwellTimeMs() override { return m_timeOverMax[mode()]; }
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    int mode() const { return m_modeIndex == 1 ? 1 : 0; }

    zel::datapoint::FloatVectorDatapoint& m_dpMaxRate;
    zel::datapoint::LongVectorDatapoint& m_dpTimeOverMax;
    zel::datapoint::LongDatapoint& m_dpReamingOn;
    double m_maxRate[3] = {2.0, 2.0, 2.0};
    std::int32_t m_timeOverMax[3] = {2000, 2000, 2000};
    std::int32_t m_modeIndex = 0;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

#endif
