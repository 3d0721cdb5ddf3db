// rb::drillControl::FastTraverseCurrent: the fast-traverse current limits
// from their items, with a maximum of its own upwards when configured.
// Each limit is 0 until its item first changes.
#ifndef DRILLCONTROL_FASTTRAVERSECURRENT_H
#define DRILLCONTROL_FASTTRAVERSECURRENT_H

#include "MainDrillFSM/IFastTraverseCurrent.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"

namespace rb::drillControl {

// Answers each limit from a cached member, so the getters never touch an item. One minimum serves
// both directions; the maximum differs by direction only when the upwards option is on.
class FastTraverseCurrent : public IFastTraverseCurrent, public zel::datapoint::IDatapointSubscriber {
public:
    FastTraverseCurrent(bool useUpwardsMax, zel::datapoint::IDatapointServer& server);
    FastTraverseCurrent(const FastTraverseCurrent&) = delete;
    FastTraverseCurrent& operator=(const FastTraverseCurrent&) = delete;

    long getMinCurrent(bool) const override { return m_minCurrent; }
    // With a maximum of 500 and 300 upwards, false gives 300 with the option on and 500 with it
    // off; true gives 500 either way.
    long getMaxCurrent(bool downwards) const override { return downwards ? m_maxCurrent : getMaxCurrentUpwards(); }
    long getMinCurrentUpwards() const override { return m_minCurrent; }
    long getMaxCurrentUpwards() const override { return m_useUpwardsMax ? m_maxCurrentUpwards : m_maxCurrent; }
    long getMinCurrentDownwards() const override { return m_minCurrent; }
    long getMaxCurrentDownwards() const override { return m_maxCurrent; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool m_useUpwardsMax;
    zel::datapoint::LongDatapoint& m_minDp;
    zel::datapoint::LongDatapoint& m_maxDp;
    // Starts null, while the two items above are references and must be bound at construction.
    zel::datapoint::LongDatapoint* m_maxUpwardsDp = nullptr;
    long m_minCurrent = 0;
    long m_maxCurrent = 0;
    long m_maxCurrentUpwards = 0;
    // Takes this object's address, which a copy would not share. Declared last, it is destroyed
    // before the cached limits.
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl

#endif
