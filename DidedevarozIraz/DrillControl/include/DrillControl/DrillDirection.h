// rb::drillControl::DrillDirection: the drill direction from the reaming,
// upwards-drilling and downreaming items:
//
//     downreaming                  downwards, hole length increasing
//     upwards drilling             upwards (strict), increasing
//     neither, reaming off         downwards, increasing
//     neither, reaming on          upwards (strict), decreasing
#ifndef DRILLCONTROL_DRILLDIRECTION_H
#define DRILLCONTROL_DRILLDIRECTION_H

#include "MainDrillFSM/IDrillDirection.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

// Answers queries about feed and drilling direction by combining a feed direction set by the
// caller with three followed items. The upwards and not-upwards answers are derived from
// isDrillingDownwards, so they can't contradict it; the strict upwards query is a separate
// override.
class DrillDirection : public IDrillDirection, public zel::datapoint::IDatapointSubscriber {
public:
    // The items are kept as references, so they must outlive this object.
    DrillDirection(zel::datapoint::LongDatapoint& reamingOn, zel::datapoint::BoolDatapoint& upwards,
                   zel::datapoint::BoolDatapoint& downreaming);
    DrillDirection(const DrillDirection&) = delete;
    DrillDirection& operator=(const DrillDirection&) = delete;

    // Only zero versus non-zero matters to isFeedMoving; 0 means standing still, which is also the
    // state before the first call.
    void setFeedDirection(int direction) override { m_feedDirection = direction; }
    bool isFeedMoving() const override { return m_feedDirection != 0; }
    bool isFeedAdvancing() const override;
    // The moving test comes first so that a standing feed (0) is never backing, whatever
    // isFeedAdvancing answers.
    bool isFeedBacking() const override { return isFeedMoving() && !isFeedAdvancing(); }
    bool isDrillingDownwards() const override;
    bool isDrillingUpwards() const override { return !isDrillingDownwards(); }
    bool isNotDownwards() const override { return !isDrillingDownwards(); }
    // Two negations cancel out: this equals isDrillingDownwards.
    bool isNotUpwards() const override { return !isDrillingUpwards(); }
    bool isDrillingUpwardsStrict() const override;
    bool isHoleLengthIncreasing() const override;
    bool isDrillStringGrowing() const override { return isHoleLengthIncreasing(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    zel::datapoint::LongDatapoint& m_reamingOnDp;
    zel::datapoint::BoolDatapoint& m_upwardsDp;
    zel::datapoint::BoolDatapoint& m_downreamingDp;
    // This and the next two flags have no initializer here, so the constructor must set them.
    std::int32_t m_reamingOn;
    bool m_upwards;
    bool m_downreaming;
    int m_feedDirection = 0;
    // Declared last, hence built after the flags and destroyed before them.
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl

#endif
