// zel::datapoint::FollowedDatapoints: the datapoints one subscriber follows.
// Each is subscribed for its change mails (DatapointSubscription(subscriber))
// when it is followed, and all are unsubscribed together, last first, when
// this object goes: a subscriber that keeps one as its last member leaves
// no subscription behind, not even when its constructor throws.
//
// A followed datapoint may carry a refresh, which refresh() runs when that
// datapoint has changed; copy() keeps a field equal to the datapoint's
// value, and add() follows datapoints that the subscriber reads itself:
//
//     m_followed.copy(*m_items.reamingOn, m_reamingOn);        // constructor
//     m_followed.add({m_items.pressure, m_items.flow});
//     void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override
//     {
//         m_followed.refresh(datapoint);
//     }
#ifndef ZELGENERAL_DATAPOINT_FOLLOWEDDATAPOINTS_H
#define ZELGENERAL_DATAPOINT_FOLLOWEDDATAPOINTS_H

#include <functional>
#include <initializer_list>
#include <vector>

#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"

namespace zel::datapoint {

class FollowedDatapoints {
public:
    explicit FollowedDatapoints(IDatapointSubscriber* subscriber) : m_subscriber(subscriber) {}
    ~FollowedDatapoints();
    FollowedDatapoints(const FollowedDatapoints&) = delete;
    FollowedDatapoints& operator=(const FollowedDatapoints&) = delete;

    // Subscribes the subscriber to datapoint now; refresh, when given, is
    // what refresh(datapoint) runs. When subscribe throws, datapoint is not
    // followed.
    void follow(Datapoint& datapoint, std::function<void()> refresh = nullptr);

    // Follows each datapoint in turn, without a refresh; those followed
    // before one whose subscribe throws stay followed.
    void add(std::initializer_list<Datapoint*> datapoints);

    // Follows datapoint, its refresh writing its value to target.
    template <class D, class T>
    void copy(D& datapoint, T& target)
    {
        follow(datapoint, [&datapoint, &target]() { target = static_cast<T>(datapoint.get()); });
    }

    // Runs the refresh of datapoint; false when datapoint is not followed.
    bool refresh(const Datapoint& datapoint) const;

private:
    struct Followed {
        Datapoint* datapoint;
        std::function<void()> refresh;
    };

    IDatapointSubscriber* m_subscriber;
    std::vector<Followed> m_followed;
};

} // namespace zel::datapoint

#endif
