// FeedValveCurrents: the current ranges of the feed pressure and the feed
// flow valve from DBI_DRI_FEED_PRES_MIN_CURRENT / _PRES_MAX_ and
// DBI_DRI_FEED_FLOW_MIN_CURRENT / _FLOW_MAX_, kept current by the items'
// change notifications (subscribed with their present values delivered at
// once). A class that follows the ranges overrides rangeChanged; the
// notifications during construction come before it is built, so it takes
// the first ranges in its own constructor.
#ifndef MAINDRILLFSM_FEEDVALVECURRENTS_H
#define MAINDRILLFSM_FEEDVALVECURRENTS_H

#include <cstdint>

#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class FeedValveCurrents : public zel::datapoint::IDatapointSubscriber {
public:
    struct Range {
        std::int32_t minimum;
        std::int32_t maximum;
    };

    // The datapoints are not owned; both ranges hold initial until notified.
    FeedValveCurrents(zel::datapoint::LongDatapoint& pressureMin, zel::datapoint::LongDatapoint& pressureMax,
                      zel::datapoint::LongDatapoint& flowMin, zel::datapoint::LongDatapoint& flowMax, Range initial);
    FeedValveCurrents(const FeedValveCurrents&) = delete;
    FeedValveCurrents& operator=(const FeedValveCurrents&) = delete;

    const Range& pressureRange() const { return m_pressure; }
    const Range& flowRange() const { return m_flow; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

protected:
    // After a notified change of the pressure (true) or the flow valve's
    // range.
    virtual void rangeChanged(bool /*pressure*/) {}

private:
    zel::datapoint::LongDatapoint& m_dpPressureMin;
    zel::datapoint::LongDatapoint& m_dpPressureMax;
    zel::datapoint::LongDatapoint& m_dpFlowMin;
    zel::datapoint::LongDatapoint& m_dpFlowMax;
    Range m_pressure;
    Range m_flow;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

#endif
